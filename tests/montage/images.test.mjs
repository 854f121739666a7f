// Pictures that fail, pictures that arrive late, and waiting for pictures
// with $(elements).imagesLoaded().

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_OPTIONS, galleryPage, linkMarkup, mixedPictures } from './helpers/fixture.mjs';
import { checkGallery, readGallery } from './helpers/geometry.mjs';
import { layoutsOf, waitForLayouts, waitForQuiet } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

const boxRatio = async (page, index) => {
  const { boxes } = await readGallery(page);
  return boxes[index].w / boxes[index].h;
};

describe('pictures', { concurrency: true }, () => {
  test('a picture that fails to load is laid out at 4:3 and the rows stay intact', () =>
    suite.withPage('failed picture', async (page) => {
      const pictures = mixedPictures(14);
      pictures[5] = { src: '/missing.png' };
      await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures, startup: 'imagesLoaded' }] }));
      await waitForLayouts(page);
      const gallery = await readGallery(page);
      assert.equal(gallery.boxes[5].img.naturalWidth, 0, 'the picture failed');
      checkGallery(gallery, PAGE_OPTIONS);
      const { w, h } = gallery.boxes[5];
      assert.ok(Math.abs(w - (h * 4) / 3) <= 1.5, `box ${w}x${h} is 4:3`);
    }));

  const LATE_CASES = [
    { name: 'without a declared size it stands at 4:3 until it loads', hold: 'late-undeclared', declare: false, early: 4 / 3 },
    { name: 'with width and height attributes it takes the declared shape until it loads', hold: 'late-declared', declare: true, early: 1 },
  ];
  for (const { name, hold, declare, early } of LATE_CASES) {
    test(`a picture still loading: ${name}`, () =>
      suite.withPage(name, async (page) => {
        const pictures = mixedPictures(14);
        // A 4:1 panorama, declared as a square where it declares a size.
        pictures[3] = declare ? { width: 800, height: 800, src: `/img/3200x800.svg?hold=${hold}`, declare } : { width: 3200, height: 800, hold };
        await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures, startup: 'manual' }] }), { waitUntil: 'domcontentloaded' });
        await page.evaluate(() => $('#g').montage({ margin: 0, minw: 70, minh: 20, maxh: 250, alternateHeight: true }));
        await page.waitForFunction(() => Array.from(document.images).filter((img) => !img.complete).length === 1);
        await waitForQuiet(page);
        assert.ok(Math.abs((await boxRatio(page, 3)) / early - 1) < 0.03, 'shape before loading');

        const layouts = (await layoutsOf(page)).length;
        suite.server.release(hold);
        await waitForLayouts(page, layouts + 1);
        await waitForQuiet(page);
        assert.ok(Math.abs((await boxRatio(page, 3)) / 4 - 1) < 0.03, 'shape after loading');
        checkGallery(await readGallery(page), PAGE_OPTIONS);
      }));
  }

  // A resized copy of the declared picture, its width rounded: laying the
  // rows out again for it would move them by a pixel.
  test('a picture that arrives in its declared shape but for rounding is not laid out again', () =>
    suite.withPage('rounded copy', async (page) => {
      const pictures = mixedPictures(14);
      pictures[3] = { width: 1500, height: 1000, src: '/img/301x200.svg?hold=rounded', declare: true };
      await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures, startup: 'manual' }] }), { waitUntil: 'domcontentloaded' });
      await page.evaluate(() => $('#g').montage({ margin: 0, minw: 70, minh: 20, maxh: 250, alternateHeight: true }));
      await page.waitForFunction(() => Array.from(document.images).filter((img) => !img.complete).length === 1);
      await waitForQuiet(page);
      const layouts = (await layoutsOf(page)).length;
      suite.server.release('rounded');
      await page.waitForFunction(() => Array.from(document.images).every((img) => img.complete && img.naturalWidth > 0));
      await waitForQuiet(page);
      assert.equal((await layoutsOf(page)).length, layouts, 'no layout after the picture arrived');
      assert.ok(Math.abs((await boxRatio(page, 3)) / 1.5 - 1) < 0.03, 'the declared shape');
    }));

  for (const jquery of [1, 3]) {
    test(`jQuery ${jquery}: imagesLoaded waits for every picture of detached links, loaded or failed`, () =>
      suite.withPage(`imagesLoaded jQuery ${jquery}`, async (page) => {
        const key = `wait${jquery}`;
        const pictures = [...mixedPictures(3), { src: '/missing.png' }, { width: 600, height: 900, hold: key }];
        const markup = pictures.map((p, i) => linkMarkup(p, i, false)).join(' ');
        await suite.open(page, galleryPage({ jquery, galleries: [{ pictures: [], startup: 'manual' }] }));
        await page.evaluate((markup) => {
          window.__links = $(markup);
          window.__calls = 0;
          window.__settled = 0;
          window.__links
            .imagesLoaded(() => {
              window.__calls++;
              window.__allDone = window.__links.find('img').get().every((img) => img.complete);
            })
            .progress(() => window.__settled++);
        }, markup);
        await page.waitForFunction(() => window.__settled === 4);
        assert.equal(await page.evaluate(() => window.__calls), 0, 'called back while a picture was loading');
        suite.server.release(key);
        await page.waitForFunction(() => window.__calls > 0);
        assert.deepEqual(await page.evaluate(() => [window.__calls, window.__allDone]), [1, true]);
      }));
  }
});
