// Following the container's width: one layout per animation frame at most,
// and no endless loop when the gallery's own height toggles the scrollbar.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_OPTIONS, galleryPage, mixedPictures } from './helpers/fixture.mjs';
import { checkGallery, readGallery, rowsOf } from './helpers/geometry.mjs';
import { layoutsOf, waitForLayouts, waitForQuiet } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

// With a ResizeObserver the container's own size change is noticed; without
// one, the plug-in listens to the window, so the tests also fire the resize
// events a window resize would (three, to show they are coalesced).
const WATCHERS = [
  { name: 'ResizeObserver', resizeObserver: true },
  { name: 'window resize events', resizeObserver: false },
];

async function openGallery(page, resizeObserver) {
  await suite.open(page, galleryPage({ resizeObserver, galleries: [{ width: 800, pictures: mixedPictures(40) }] }));
  await waitForLayouts(page);
  await waitForQuiet(page);
  await page.evaluate(() => {
    window.setGalleryWidth = (width) => {
      document.getElementById('g').style.width = `${width}px`;
      for (let i = 0; i < 3; i++) window.dispatchEvent(new Event('resize'));
    };
  });
  return (await layoutsOf(page)).length;
}

describe('width changes', { concurrency: true }, () => {
  for (const { name, resizeObserver } of WATCHERS) {
    test(`${name}: a width change is laid out once, in the next frame`, () =>
      suite.withPage(`one change, ${name}`, async (page) => {
        const start = await openGallery(page, resizeObserver);
        const sync = await page.evaluate(() => {
          window.setGalleryWidth(1000);
          document.body.offsetWidth; // style and layout flushed: still nothing laid out synchronously
          window.setGalleryWidth(1100);
          return window.__layouts.length;
        });
        assert.equal(sync, start, 'laid out synchronously');
        await waitForLayouts(page, start + 1);
        await waitForQuiet(page);
        const layouts = (await layoutsOf(page)).slice(start);
        assert.deepEqual(layouts.map((l) => [l.width, l.fromRow]), [[1100, 0]]);
        checkGallery(await readGallery(page), PAGE_OPTIONS);
      }));

    test(`${name}: a width changing every frame is laid out at most once per frame, then stops`, () =>
      suite.withPage(`every frame, ${name}`, async (page) => {
        const start = await openGallery(page, resizeObserver);
        await page.evaluate(() => new Promise((done) => {
          let step = 0;
          (function next() {
            window.setGalleryWidth(500 + 40 * step);
            if (++step < 12) requestAnimationFrame(next);
            else done();
          })();
        }));
        await waitForQuiet(page);
        const layouts = (await layoutsOf(page)).slice(start);
        const perFrame = new Map();
        for (const { frame } of layouts) perFrame.set(frame, (perFrame.get(frame) || 0) + 1);
        assert.ok(layouts.length >= 6, `followed the width (${layouts.length} layouts)`);
        assert.ok([...perFrame.values()].every((n) => n === 1), `layouts per frame: ${[...perFrame.values()]}`);
        assert.equal(layouts[layouts.length - 1].width, 500 + 40 * 11, 'the last layout has the final width');
        checkGallery(await readGallery(page), PAGE_OPTIONS);
      }));
  }

  // Three panoramas of 4:1, one per row, 2px apart: 604px high at 800px
  // wide, more than the 600px viewport, so the scrollbar appears; at 785px
  // they are 592px high, so it goes away again.
  test('a scrollbar that the layout itself toggles does not start a loop', () =>
    suite.withPage('scrollbar toggle', async (page) => {
      const pictures = [1, 2, 3].map(() => ({ width: 3200, height: 800 }));
      const options = { margin: 2, minw: 70, minh: 20, maxh: 250 };
      await suite.open(page, galleryPage({ scrollbar: false, galleries: [{ width: 'auto', pictures, options }] }));
      await waitForLayouts(page);
      await waitForQuiet(page);
      const settled = await layoutsOf(page);
      // It tries both widths at most, and keeps the narrower one.
      const widths = settled.map((l) => l.width);
      assert.ok(widths.length <= 3 && widths.every((w) => w === 785 || w === 800), `layouts at ${widths}`);
      assert.equal(widths[widths.length - 1], 785);
      const gallery = await readGallery(page);
      const rows = rowsOf(gallery.boxes);
      assert.deepEqual(rows.map((row) => row.length), [1, 1, 1], 'no row wrapped');
      for (const [box] of rows) assert.ok(box.x + box.w <= gallery.content.x + gallery.content.w, 'every row fits');

      // A real change of the window is followed again.
      await page.setViewportSize({ width: 1000, height: 600 });
      await waitForLayouts(page, settled.length + 1);
      await waitForQuiet(page);
      checkGallery(await readGallery(page), { ...PAGE_OPTIONS, ...options });
    }, { viewport: { width: 800, height: 600 } }));
});
