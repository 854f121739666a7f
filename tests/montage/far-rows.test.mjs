// A gallery longer than the window: the rows near the window are placed by
// the call itself, the others right after it, hidden until then; scrolling,
// 'add', new options and a new width in the meantime give the layout a
// gallery placed all at once would have.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_OPTIONS, galleryPage, linkMarkup, mixedPictures } from './helpers/fixture.mjs';
import { checkGallery, readGallery } from './helpers/geometry.mjs';
import { layoutsOf, waitForLayouts, waitForQuiet } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

const COUNT = 300;
const OTHER_OPTIONS = { margin: 6, minw: 90, minh: 60, maxh: 180, fillLastRow: true };

async function openLongGallery(page) {
  await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures: mixedPictures(COUNT), captions: true, startup: 'manual' }] }));
}

const geometry = ({ href, x, y, w, h, img }) => ({ href, x, y, w, h, img: { x: img.x, y: img.y, w: img.w, h: img.h } });

/** Every box as laid out now, and again after `$('#g').montage(options)` has laid out every picture in one call. */
async function againAtOnce(page, options) {
  const now = (await readGallery(page)).boxes.map(geometry);
  await page.evaluate((options) => $('#g').montage(options), options);
  return { now, atOnce: (await readGallery(page)).boxes.map(geometry) };
}

describe('a gallery longer than the window', { concurrency: true }, () => {
  const CASES = [
    { name: 'at the top of the page', scroll: 0 },
    { name: 'scrolled to its middle', scroll: 6000 },
  ];
  for (const { name, scroll } of CASES) {
    test(`${name}: the rows in and near the window are placed by the call, the rest hidden, then placed as at once`, () =>
      suite.withPage(name, async (page) => {
        await openLongGallery(page);
        const call = await page.evaluate(([options, scroll]) => {
          window.scrollTo(0, scroll);
          const el = document.getElementById('g');
          const links = Array.from(el.querySelectorAll('a'));
          $('#g').montage(options);
          const page = (r) => ({ x: r.left, y: r.top + window.scrollY, w: r.width, h: r.height });
          // Wrapped and shown: in the container itself or in a layer it shows.
          const wrapped = (a) => a.parentNode.matches('#g > .am-wrapper, #g > .am-layer > .am-wrapper');
          return {
            view: { top: window.scrollY, bottom: window.scrollY + window.innerHeight },
            placed: links.map((a) => (wrapped(a) ? page(a.parentNode.getBoundingClientRect()) : null)),
            // The order focus and the page's scripts find the links in.
            inOrder: Array.from(el.querySelectorAll('a')).every((a, i) => a === links[i]),
            waitingHidden: links.every((a) => wrapped(a) || (el.contains(a) && !a.getClientRects().length)),
            height: el.offsetHeight,
            reported: window.__layouts.length,
          };
        }, [PAGE_OPTIONS, scroll]);
        const waiting = call.placed.filter((box) => !box).length;
        assert.ok(waiting > 0 && waiting < COUNT, `${waiting} of ${COUNT} pictures left for later`);
        assert.ok(call.waitingHidden, 'a picture left for later is out of the container or shows');
        assert.ok(call.inOrder, 'the links are not in the order of the pictures in the container');
        assert.equal(call.reported, 0, 'the layout was reported before every picture was placed');

        await waitForLayouts(page);
        const final = await page.evaluate(() => ({
          boxes: Array.from(document.querySelectorAll('#g a')).map((a) => {
            const r = a.parentNode.getBoundingClientRect();
            return { x: r.left, y: r.top + window.scrollY, w: r.width, h: r.height };
          }),
          height: document.getElementById('g').offsetHeight,
        }));
        // The rows below the window are searched after the first frame; until
        // then the container is about as high as they will make it.
        assert.ok(Math.abs(call.height - final.height) < 0.15 * final.height, `height ${call.height} at once, ${final.height} in the end`);
        final.boxes.forEach((box, i) => {
          if (call.placed[i]) assert.deepEqual(call.placed[i], box, `picture ${i} moved after the call`);
          else assert.ok(box.y + box.h <= call.view.top || box.y >= call.view.bottom, `picture ${i}, in the window, was left for later`);
        });
        const gallery = await readGallery(page);
        assert.deepEqual(gallery.boxes.map((b) => b.href), final.boxes.map((_, i) => `#p${i}`), 'every link, wrapped, in order');
        const rows = checkGallery(gallery, PAGE_OPTIONS);
        assert.deepEqual((await layoutsOf(page)).map((l) => [l.width, l.fromRow, l.rows]), [[800, 0, rows.length]]);
        const { now, atOnce } = await againAtOnce(page, PAGE_OPTIONS);
        assert.deepEqual(now, atOnce);
      }));
  }

  // What the call itself places: the first frame draws every picture placed
  // by then, so in a gallery reaching below the window that is the rows in
  // the window alone, however little it reaches past it.
  const FIRST_CASES = [
    { name: 'reaching less than a window height below the window', count: 24 },
    { name: 'reaching far below the window', count: COUNT },
  ];
  for (const { name, count } of FIRST_CASES) {
    test(`a gallery ${name}: the call places the rows in the window and none below it`, () =>
      suite.withPage(`first ${count}`, async (page) => {
        await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures: mixedPictures(count), startup: 'manual' }] }));
        const call = await page.evaluate((options) => {
          const el = document.getElementById('g');
          const links = Array.from(el.querySelectorAll('a'));
          $('#g').montage(options);
          const top = el.getBoundingClientRect().top;
          return {
            window: window.innerHeight,
            height: el.offsetHeight,
            tops: links.map((a) => (a.parentNode.getClientRects().length ? a.parentNode.getBoundingClientRect().top - top : null)),
          };
        }, PAGE_OPTIONS);
        assert.ok(call.height > call.window, `the gallery, ${call.height}px high, fits in the window`);
        const wrapped = call.tops.filter((t) => t !== null);
        assert.ok(wrapped.length > 0, 'no picture was placed by the call');
        assert.ok(wrapped.every((t) => t < call.window), 'a picture below the window was placed before the first frame');
        await waitForLayouts(page);
        checkGallery(await readGallery(page), PAGE_OPTIONS);
      }));
  }

  test('a scroll before the rest is placed places the rows it brings into the window before the frame is drawn', () =>
    suite.withPage('scroll while waiting', async (page) => {
      await openLongGallery(page);
      const seen = await page.evaluate((options) => new Promise((done) => {
        const el = document.getElementById('g');
        $('#g').montage(options);
        window.scrollTo(0, el.offsetTop + 8000);
        requestAnimationFrame(() => {
          const r = el.getBoundingClientRect();
          const holes = [];
          for (let y = 10; y < window.innerHeight; y += 50) {
            for (let x = r.left + 5; x < r.right; x += 50) {
              const hit = document.elementFromPoint(x, y);
              const wrapper = hit && hit.closest('.am-wrapper');
              if (!wrapper || !el.contains(wrapper)) holes.push([x, y]);
            }
          }
          done({ holes, waiting: window.__layouts.length === 0 });
        });
      }), PAGE_OPTIONS);
      assert.ok(seen.waiting, 'every picture was placed already: nothing was left to bring in');
      assert.deepEqual(seen.holes, [], 'points of the window showing no picture');
      await waitForLayouts(page);
      checkGallery(await readGallery(page), PAGE_OPTIONS);
    }));

  test('a gallery hidden when the call comes (a closed panel) is wrapped at once and laid out once shown', () =>
    suite.withPage('hidden at first', async (page) => {
      await openLongGallery(page);
      const call = await page.evaluate((options) => {
        const el = document.getElementById('g');
        el.style.display = 'none';
        $('#g').montage(options);
        const wrapped = Array.from(el.querySelectorAll('a')).every((a) => a.parentNode.matches('#g > .am-wrapper, #g > .am-layer > .am-wrapper'));
        el.style.display = '';
        return { wrapped, reported: window.__layouts.length };
      }, PAGE_OPTIONS);
      assert.ok(call.wrapped, 'a link was left unwrapped in a gallery that cannot be laid out yet');
      assert.equal(call.reported, 0, 'a layout was reported for a gallery with no width');
      await waitForLayouts(page);
      assert.deepEqual((await layoutsOf(page)).map((l) => [l.width, l.fromRow]), [[800, 0]]);
      checkGallery(await readGallery(page), PAGE_OPTIONS);
    }));

  // Each runs in the same task as the call, before anything else is placed.
  const INTERRUPTIONS = [
    {
      name: "'add'",
      run: (markup) => {
        const $new = $(markup);
        $('#g').append($new).montage('add', $new);
      },
      count: COUNT + 10,
      width: 800,
      options: PAGE_OPTIONS,
      layouts: (rows) => [[800, 0], [800, rows - 1]],
    },
    {
      name: 'new options',
      run: (markup, options) => $('#g').montage(options),
      count: COUNT,
      width: 800,
      options: OTHER_OPTIONS,
      layouts: () => [[800, 0], [800, 0]],
    },
    {
      name: 'a new width',
      run: () => (document.getElementById('g').style.width = '600px'),
      count: COUNT,
      width: 600,
      options: PAGE_OPTIONS,
      layouts: () => [[800, 0], [600, 0]],
    },
  ];
  for (const { name, run, count, width, options, layouts } of INTERRUPTIONS) {
    test(`${name} before the rest is placed gives the layout of a gallery placed at once`, () =>
      suite.withPage(name, async (page) => {
        await openLongGallery(page);
        // The rows the first layout has before the interruption.
        const rows = await page.evaluate(([run, markup, options]) => {
          let rows = 0;
          $('#g').one('montagelayout', (e, info) => (rows = info.rows));
          $('#g').montage(options.first);
          new Function('markup', 'options', `(${run})(markup, options)`)(markup, options.then);
          return rows;
        }, [run.toString(), mixedPictures(10, 5).map((p, i) => linkMarkup(p, COUNT + i, false)).join(''), { first: PAGE_OPTIONS, then: options }]);
        await waitForLayouts(page, 2);
        await waitForQuiet(page);
        assert.deepEqual((await layoutsOf(page)).map((l) => [l.width, l.fromRow]), layouts(rows));
        const gallery = await readGallery(page);
        assert.deepEqual(gallery.boxes.map((b) => b.href), Array.from({ length: count }, (_, i) => `#p${i}`));
        checkGallery(gallery, options);
        const { now, atOnce } = await againAtOnce(page, options);
        assert.deepEqual(now, atOnce);
      }));
  }
});
