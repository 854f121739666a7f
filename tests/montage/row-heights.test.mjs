// Row heights in the browser: alternate targets, the last row.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { KINDS, PAGE_OPTIONS, galleryPage, mixedPictures } from './helpers/fixture.mjs';
import { checkGallery, readGallery } from './helpers/geometry.mjs';
import { layoutsOf, waitForLayouts, waitForQuiet } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

const heights = (rows) => rows.map((row) => row[0].h);

async function setWidth(page, width) {
  const before = (await layoutsOf(page)).length;
  await page.evaluate((width) => (document.getElementById('g').style.width = `${width}px`), width);
  await waitForLayouts(page, before + 1);
  await waitForQuiet(page);
  return readGallery(page);
}

describe('row heights', { concurrency: true }, () => {
  test('alternate heights vary from row to row, stay in bounds and come back after a relayout', () =>
    suite.withPage('alternate heights', async (page) => {
      await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures: mixedPictures(60) }] }));
      await waitForLayouts(page);
      const first = checkGallery(await readGallery(page), PAGE_OPTIONS);
      assert.ok(new Set(heights(first)).size >= 5, `heights vary: ${heights(first)}`);
      const last = first[first.length - 1][0].h;
      assert.ok(last >= 100 && last <= 250, `the unjustified last row stands at its target (${last}), inside the range clipped to maxh`);

      checkGallery(await setWidth(page, 1280), PAGE_OPTIONS);
      const again = checkGallery(await setWidth(page, 800), PAGE_OPTIONS);
      assert.deepEqual(heights(again), heights(first));
    }));

  const LAST_ROW_CASES = [
    {
      name: 'not filled: the last row keeps the target height, left-aligned',
      options: { margin: 3, maxh: 200, fillLastRow: false },
      pictures: mixedPictures(23),
      flush: false,
    },
    {
      name: 'filled: the last row is justified too',
      options: { margin: 3, maxh: 200, fillLastRow: true },
      pictures: mixedPictures(23),
      flush: true,
    },
    {
      name: 'filled, but one portrait cannot fill 800px within maxh: it keeps the target height',
      options: { margin: 3, maxh: 200, fillLastRow: true },
      pictures: [{ width: KINDS.portrait[0], height: KINDS.portrait[1] }],
      flush: false,
    },
  ];
  for (const { name, options, pictures, flush } of LAST_ROW_CASES) {
    test(name, () =>
      suite.withPage(name, async (page) => {
        await suite.open(page, galleryPage({ galleries: [{ width: 800, pictures, options }] }));
        await waitForLayouts(page);
        const gallery = await readGallery(page);
        const rows = checkGallery(gallery, { ...PAGE_OPTIONS, ...options }, { lastRowFlush: flush });
        const last = rows[rows.length - 1];
        const end = last[last.length - 1].x + last[last.length - 1].w;
        if (!flush) {
          assert.equal(last[0].h, options.maxh, 'without alternate heights the target is maxh');
          assert.ok(end < gallery.content.x + gallery.content.w - 1, 'the last row leaves room on the right');
        }
      }));
  }
});
