// Keyboard use of a gallery: links that fill their wrappers, a focus ring on
// keyboard focus only, hover captions shown on keyboard focus, and the focus
// moving to the first new picture after a "load more" control was used.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_OPTIONS, galleryPage, linkMarkup, mixedPictures } from './helpers/fixture.mjs';
import { readGallery } from './helpers/geometry.mjs';
import { layoutsOf, waitForLayouts } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

// The published page's hover captions.
const HOVER_CAPTIONS = `#g .caption { opacity: 0; transition: opacity 0.2s; }
#g a:hover .caption { opacity: 1; }`;

async function openGallery(page, { captions = false, count = 12 } = {}) {
  await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures: mixedPictures(count), captions }] }));
  await waitForLayouts(page);
  if (captions) await page.addStyleTag({ content: HOVER_CAPTIONS });
}

const focused = (page) =>
  page.evaluate(() => {
    const el = document.activeElement;
    return { href: el.getAttribute('href'), visible: el.matches(':focus-visible') };
  });

/** The wrapper of link `n` (from 1) as the screen shows it, as PNG bytes. */
async function wrapperPixels(page, n) {
  const { x, y, w, h } = (await readGallery(page)).boxes[n - 1];
  return page.screenshot({ clip: { x, y, width: w, height: h } });
}

describe('keyboard', { concurrency: true }, () => {
  test('every link fills its wrapper', () =>
    suite.withPage('links fill wrappers', async (page) => {
      await openGallery(page);
      const mismatches = await page.evaluate(() =>
        Array.from(document.querySelectorAll('#g .am-wrapper')).filter((wrapper) => {
          const a = wrapper.firstElementChild.getBoundingClientRect();
          const w = wrapper.getBoundingClientRect();
          return a.left !== w.left || a.top !== w.top || a.width !== w.width || a.height !== w.height;
        }).length);
      assert.equal(mismatches, 0);
    }));

  test('Tab shows a focus ring on the picture; a mouse click focuses it without one', () =>
    suite.withPage('focus ring', async (page) => {
      await openGallery(page);
      const ring = () => page.evaluate(() => getComputedStyle(document.activeElement, '::after').outlineStyle);
      const plain = await wrapperPixels(page, 1);

      await page.keyboard.press('Tab');
      assert.deepEqual(await focused(page), { href: '#p0', visible: true });
      assert.equal(await ring(), 'solid');
      assert.ok(!plain.equals(await wrapperPixels(page, 1)), 'the ring is not on the screen');

      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => location.hash), '#p0', 'Enter follows the link');

      const second = (await readGallery(page)).boxes[1];
      const plainSecond = await wrapperPixels(page, 2);
      await page.mouse.click(second.x + 3, second.y + 3);
      assert.deepEqual(await focused(page), { href: '#p1', visible: false });
      assert.equal(await ring(), 'none');
      assert.ok(plainSecond.equals(await wrapperPixels(page, 2)), 'a ring after a mouse click');
    }));

  test('a hover caption shows on keyboard focus, not after a mouse click once the pointer leaves', () =>
    suite.withPage('caption on focus', async (page) => {
      await openGallery(page, { captions: true });
      const opacity = (n) => page.evaluate((n) => getComputedStyle(document.querySelectorAll('#g .caption')[n]).opacity, n);
      const settledAt = (n, value) =>
        page.waitForFunction(([n, value]) => getComputedStyle(document.querySelectorAll('#g .caption')[n]).opacity === value, [n, value]);

      await page.keyboard.press('Tab');
      await page.keyboard.press('Tab');
      assert.equal((await focused(page)).href, '#p1');
      await settledAt(1, '1');
      await settledAt(0, '0');
      assert.equal(await opacity(3), '0');

      const third = (await readGallery(page)).boxes[2];
      await page.mouse.click(third.x + 5, third.y + 5);
      await page.mouse.move(1, 1);
      assert.equal((await focused(page)).href, '#p2');
      await settledAt(2, '0');
      await settledAt(1, '0');
    }));
});

// A "load more" button as the published page writes it after the gallery:
// it names the gallery in aria-controls, appends the next pages of links
// once their pictures have loaded, and hides when none are left.
function addLoadMore(page, { controls = 'g', pages }) {
  return page.evaluate(
    ([controls, pages]) => {
      const block = $(`<div id="g-loadmore"><button aria-controls="${controls}">Load More</button></div>`).insertAfter('#g');
      let next = 0;
      block.bind('click', () => {
        const $newimages = $(pages[next++]);
        if (next >= pages.length) block.hide();
        $newimages.imagesLoaded(() => $('#g').append($newimages).montage('add', $newimages));
      });
    },
    [controls, pages],
  );
}

const pageOfLinks = (first, count) =>
  mixedPictures(count, first)
    .map((p, i) => linkMarkup(p, first + i, false))
    .join('');

describe('after "load more"', { concurrency: true }, () => {
  const CASES = [
    {
      name: 'Enter on the button',
      use: async (page) => {
        await page.focus('#g-loadmore button');
        await page.keyboard.press('Enter');
      },
      visible: true,
    },
    { name: 'a mouse click on the button', use: (page) => page.click('#g-loadmore button'), visible: false },
  ];
  for (const { name, use, visible } of CASES) {
    test(`${name} moves the focus to the first new picture, also when the button hides`, () =>
      suite.withPage(name, async (page) => {
        await openGallery(page);
        await addLoadMore(page, { pages: [pageOfLinks(12, 4), pageOfLinks(16, 3)] });
        for (const [round, first] of [[1, 12], [2, 16]]) {
          await use(page);
          await waitForLayouts(page, 1 + round);
          assert.deepEqual(await focused(page), { href: `#p${first}`, visible }, `round ${round}`);
        }
        assert.equal(await page.isVisible('#g-loadmore button'), false, 'the button hid after the last page');
      }));
  }

  test('pictures added without the gallery\'s control leave the focus alone', () =>
    suite.withPage('focus stays', async (page) => {
      await openGallery(page);
      await addLoadMore(page, { controls: 'other', pages: [pageOfLinks(12, 3), pageOfLinks(15, 2)] });
      await page.focus('#g-loadmore button');
      await page.keyboard.press('Enter');
      await waitForLayouts(page, 2);
      const onButton = () => page.evaluate(() => document.activeElement.textContent === 'Load More');
      assert.ok(await onButton(), 'moved by a control of another gallery');

      await page.evaluate((markup) => window.loadMore.g(markup), pageOfLinks(15, 2));
      await waitForLayouts(page, 3);
      assert.equal((await layoutsOf(page)).length, 3);
      assert.ok(await onButton(), 'moved by a script adding pictures');
    }));
});

// A long gallery shows the pictures placed after its first frame in layers
// of their own among the container's wrappers: Tab and the page's delegated
// handlers must still find every link in the gallery's order, whether the
// page starts at the top or scrolled to the gallery's middle.
describe('a long gallery', { concurrency: true }, () => {
  const COUNT = 300;
  const CASES = [
    { name: 'at the top of the page', scroll: 0 },
    { name: 'scrolled to its middle', scroll: 6000 },
  ];
  for (const { name, scroll } of CASES) {
    test(`${name}: Tab goes from picture to picture across the pictures placed later, and a click on one reaches the page's handler`, () =>
      suite.withPage(`long ${name}`, async (page) => {
        await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures: mixedPictures(COUNT), startup: 'manual' }] }));
        const placedByCall = await page.evaluate(([options, scroll]) => {
          window.scrollTo(0, scroll);
          const el = document.getElementById('g');
          window.__clicked = [];
          // As a lightbox binds itself: one handler on the container for its links.
          $(el).on('click', 'a', function (e) {
            e.preventDefault();
            window.__clicked.push(this.getAttribute('href'));
          });
          $(el).montage(options);
          const links = Array.from(el.querySelectorAll('a'));
          return links.map((a, i) => (a.parentNode.parentNode === el ? i : -1)).filter((i) => i >= 0);
        }, [PAGE_OPTIONS, scroll]);
        await waitForLayouts(page);
        const first = placedByCall[0];
        const end = placedByCall[placedByCall.length - 1] + 1;
        assert.ok(end < COUNT && (scroll === 0 || first > 0), `pictures ${first}..${end} placed by the call`);
        // Across each boundary between the call's wrappers and a layer, and from the last layer to a picture added.
        const steps = [[end - 1, end], [COUNT - 1, COUNT]];
        if (first > 0) steps.push([first - 1, first]);
        await page.evaluate((markup) => {
          const $links = $(markup);
          $('#g').append($links).montage('add', $links);
        }, pageOfLinks(COUNT, 2));
        await waitForLayouts(page, 2);
        for (const [from, to] of steps) {
          await page.focus(`#g a[href="#p${from}"]`);
          await page.keyboard.press('Tab');
          assert.equal((await focused(page)).href, `#p${to}`, `Tab from picture ${from}`);
        }
        await page.click(`#g a[href="#p${end + 3}"]`);
        assert.deepEqual(await page.evaluate(() => window.__clicked), [`#p${end + 3}`]);
      }));
  }
});
