// 'add': pictures appended by the page's "load more" are laid out without
// moving or even touching the rows above the last one.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_OPTIONS, galleryPage, linkMarkup, mixedPictures } from './helpers/fixture.mjs';
import { checkGallery, readGallery, rowsOf } from './helpers/geometry.mjs';
import { layoutsOf, touchedWrappers, waitForLayouts, watchTouches } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

const CASES = [
  { name: 'jQuery 1, page options', jquery: 1, options: PAGE_OPTIONS },
  { name: 'jQuery 3, page options', jquery: 3, options: PAGE_OPTIONS },
  { name: 'jQuery 1, margin 4, filled last row', jquery: 1, options: { margin: 4, minh: 80, maxh: 200, fillLastRow: true } },
];

const geometry = ({ x, y, w, h, img }) => ({ x, y, w, h, img: { x: img.x, y: img.y, w: img.w, h: img.h } });

describe("'add' after the page loads more pictures", { concurrency: true }, () => {
  for (const { name, jquery, options } of CASES) {
    test(`${name}: earlier rows stay pixel-identical and untouched`, () =>
      suite.withPage(name, async (page) => {
        const checked = { ...PAGE_OPTIONS, ...options };
        await suite.open(page, galleryPage({ jquery, galleries: [{ width: 800, pictures: mixedPictures(25), options }] }));
        await waitForLayouts(page);
        let total = 25;
        for (const [round, count] of [[1, 9], [2, 1], [3, 14]]) {
          const before = await readGallery(page);
          const rows = rowsOf(before.boxes);
          const kept = before.boxes.length - rows[rows.length - 1].length;
          await watchTouches(page);
          const layouts = (await layoutsOf(page)).length;
          const markup = mixedPictures(count, 100 + round).map((p, i) => linkMarkup(p, total + i, false)).join('\n');
          await page.evaluate((markup) => window.loadMore.g(markup), markup);
          await waitForLayouts(page, layouts + 1);
          total += count;

          const after = await readGallery(page);
          assert.equal(after.boxes.length, total);
          checkGallery(after, checked);
          assert.deepEqual(after.boxes.slice(0, kept).map(geometry), before.boxes.slice(0, kept).map(geometry),
            `round ${round}: the ${rows.length - 1} rows above the last one moved`);
          const touched = await touchedWrappers(page);
          assert.ok(touched.every((i) => i >= kept), `round ${round}: wrappers ${touched.filter((i) => i < kept)} of earlier rows were restyled`);
          const [layout, ...more] = (await layoutsOf(page)).slice(layouts);
          assert.equal(more.length, 0, 'one layout per add');
          assert.equal(layout.fromRow, rows.length - 1, 'the layout starts at the former last row');
        }
      }));
  }
});
