// Rows, bounds, gaps and picture placement in the browser, across container
// widths, option sets and both jQuery versions.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_OPTIONS, galleryPage, mixedPictures } from './helpers/fixture.mjs';
import { checkGallery, readGallery } from './helpers/geometry.mjs';
import { waitForLayouts } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

const OPTION_SETS = {
  'page options': PAGE_OPTIONS,
  'margin 6, tight bounds, filled last row': { margin: 6, minw: 90, minh: 60, maxh: 180, fillLastRow: true },
};

describe('a gallery laid out by the page', { concurrency: true }, () => {
  for (const jquery of [1, 3]) {
    for (const [setName, options] of Object.entries(OPTION_SETS)) {
      for (const width of [320, 800, 1280]) {
        const name = `jQuery ${jquery}, ${setName}, ${width}px`;
        test(name, () =>
          suite.withPage(name, async (page) => {
            const pictures = mixedPictures(40, width);
            await suite.open(page, galleryPage({ jquery, galleries: [{ width, pictures, options, captions: true }] }));
            await waitForLayouts(page);
            const gallery = await readGallery(page);
            assert.equal(gallery.boxes.length, pictures.length);
            assert.deepEqual(
              gallery.boxes.map((b) => b.href),
              pictures.map((_, i) => `#p${i}`),
              'the links keep their order',
            );
            checkGallery(gallery, { ...PAGE_OPTIONS, ...options });
          }));
      }
    }
  }

  test('a container narrower than minw gets one full-width picture per row', () =>
    suite.withPage('narrow container', async (page) => {
      const options = { ...PAGE_OPTIONS, minw: 120 };
      await suite.open(page, galleryPage({ galleries: [{ width: 100, pictures: mixedPictures(6), options }] }));
      await waitForLayouts(page);
      const rows = checkGallery(await readGallery(page), options, { lastRowFlush: true });
      assert.deepEqual(rows.map((row) => row.length), [1, 1, 1, 1, 1, 1]);
    }));

  // The wrappers are out of the flow, so the container's height is set by
  // the plug-in, and must count padding and borders where it sizes the border box.
  const BOX_CASES = [
    { name: 'content-box sizing', style: 'padding: 7px 11px; border: 3px solid #000;' },
    { name: 'border-box sizing', style: 'box-sizing: border-box; padding: 7px 11px; border: 3px solid #000;' },
  ];
  for (const { name, style } of BOX_CASES) {
    test(`a container with padding and borders, ${name}, holds its rows exactly`, () =>
      suite.withPage(name, async (page) => {
        await suite.open(page, galleryPage({ galleries: [{ width: 640, pictures: mixedPictures(18), startup: 'manual' }] }));
        await page.evaluate(([style, options]) => {
          document.getElementById('g').style.cssText += style;
          $('#g').montage(options);
        }, [style, PAGE_OPTIONS]);
        await waitForLayouts(page);
        checkGallery(await readGallery(page), PAGE_OPTIONS);
      }));
  }

  test("the page's own image rules and inline styles, however specific, leave the pictures covering their boxes", () =>
    suite.withPage('page image rules', async (page) => {
      await suite.open(page, galleryPage({ galleries: [{ width: 640, pictures: mixedPictures(18), startup: 'manual' }] }));
      await page.evaluate((options) => {
        const rules = document.createElement('style');
        rules.textContent = '#g a img { position: relative; max-width: 30%; max-height: 20px; }';
        document.head.appendChild(rules);
        document.querySelectorAll('#g img').forEach((img, i) => {
          if (i % 3 === 0) img.setAttribute('style', 'position: static; max-width: 12px; max-height: 9px');
        });
        $('#g').montage(options);
      }, PAGE_OPTIONS);
      await waitForLayouts(page);
      checkGallery(await readGallery(page), PAGE_OPTIONS);
    }));
});

test('the links are wrapped in place: the same elements, their handlers, and the text and comments between them kept', () =>
  suite.withPage('wrapped in place', async (page) => {
    await suite.open(page, galleryPage({ galleries: [{ width: 640, pictures: mixedPictures(6), startup: 'manual' }] }));
    const result = await page.evaluate((options) => {
      const el = document.getElementById('g');
      el.insertBefore(document.createComment('first'), el.firstChild);
      el.insertBefore(document.createTextNode('between'), el.children[3]);
      const links = Array.from(el.children);
      let clicks = 0;
      $(links[2]).on('click', (e) => { e.preventDefault(); clicks++; });
      const others = Array.from(el.childNodes).filter((n) => n.nodeType !== 1).map((n) => n.nodeValue);
      $('#g').montage(options);
      el.querySelectorAll('a')[2].click();
      return {
        same: Array.from(el.querySelectorAll('a')).every((a, i) => a === links[i] && a.parentNode.matches('#g > .am-wrapper')),
        clicks,
        others: Array.from(el.childNodes).filter((n) => n.nodeType !== 1).map((n) => n.nodeValue),
        expectedOthers: others,
        wrappersLast: Array.from(el.childNodes).slice(others.length).every((n) => n.className === 'am-wrapper'),
      };
    }, PAGE_OPTIONS);
    assert.ok(result.same, 'every link is the element it was, inside a wrapper of the container');
    assert.equal(result.clicks, 1, 'a handler bound before the layout still runs');
    assert.deepEqual(result.others, result.expectedOthers, 'text and comments stay, in order');
    assert.ok(result.expectedOthers.includes('first') && result.expectedOthers.includes('between'));
    assert.ok(result.wrappersLast, 'the wrappers follow them');
    checkGallery(await readGallery(page), PAGE_OPTIONS);
  }));
