// Several galleries on one page keep their own options, rows and resizing.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_OPTIONS, galleryPage, linkMarkup, mixedPictures } from './helpers/fixture.mjs';
import { checkGallery, readGallery } from './helpers/geometry.mjs';
import { layoutsOf, touchedWrappers, waitForLayouts, waitForQuiet, watchTouches } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

const OTHER = { margin: 8, minw: 100, minh: 60, maxh: 160, fillLastRow: true };

test('two galleries on one page are laid out, added to and resized independently', () =>
  suite.withPage('two galleries', async (page) => {
    await suite.open(page, galleryPage({
      galleries: [
        { id: 'a', width: 800, pictures: mixedPictures(20) },
        { id: 'b', width: 500, pictures: mixedPictures(15, 7), options: OTHER },
      ],
    }));
    await waitForLayouts(page, 1, 'a');
    await waitForLayouts(page, 1, 'b');
    checkGallery(await readGallery(page, 'a'), PAGE_OPTIONS);
    checkGallery(await readGallery(page, 'b'), { ...PAGE_OPTIONS, ...OTHER }, { lastRowFlush: true });

    await watchTouches(page, 'b');
    const markup = mixedPictures(5, 3).map((p, i) => linkMarkup(p, 20 + i, false)).join('');
    await page.evaluate((markup) => window.loadMore.a(markup), markup);
    await waitForLayouts(page, 2, 'a');
    assert.equal((await readGallery(page, 'a')).boxes.length, 25);
    assert.equal((await readGallery(page, 'b')).boxes.length, 15, 'the new pictures went to their own gallery');
    assert.deepEqual(await touchedWrappers(page, 'b'), [], "adding to a touched b's wrappers");
    assert.equal((await layoutsOf(page, 'b')).length, 1, "adding to a laid b out");

    await page.evaluate(() => (document.getElementById('b').style.width = '600px'));
    await waitForLayouts(page, 2, 'b');
    await waitForQuiet(page);
    assert.deepEqual((await layoutsOf(page, 'a')).map((l) => l.width), [800, 800], "resizing b laid a out");
    assert.deepEqual((await layoutsOf(page, 'b')).map((l) => l.width), [500, 600]);
    checkGallery(await readGallery(page, 'b'), { ...PAGE_OPTIONS, ...OTHER }, { lastRowFlush: true });
    checkGallery(await readGallery(page, 'a'), PAGE_OPTIONS);
  }));
