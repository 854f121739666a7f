// Two galleries on one page, the second copied from the first through the
// object's archive: each keeps its own identifier, layout, paging, captions
// and lightbox group. Their pictures share file names (p0.jpg, ...) from
// two folders, and each gallery shows its own.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { host } from './support/host.mjs';
import { SIZES, makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import {
  checkJustifiedRows, fileName, loadMoreVisible, overlayShows, readContainer, readPictures, waitForPictures,
} from './support/gallery.mjs';

let ws;
let url;
const SECOND_SIZES = [[900, 600], [600, 900], [800, 800]];

before(async () => {
  ws = await openWorkspace('two');
  mkdirSync(ws.file('a'));
  mkdirSync(ws.file('b'));
  const first = await makePictures(ws.file('a'), 4);
  const second = await makePictures(ws.file('b'), 3, { sizes: SECOND_SIZES });
  const project = ws.file('two.swp');
  ws.writeJson('first.json', { imagesPerPage: 2, images: first.map((f, i) => `${f}|First ${i}|||`) });
  await host('new', project, '--gallery', ws.file('first.json'));
  await host('archive', 'export', project, '--object', '1', ws.file('first.bin'));
  await host('archive', 'import', project, '--object', '2', ws.file('first.bin'));
  await host('images', project, '--object', '2', 'clear');
  await host('images', project, '--object', '2', 'add', ...second);
  await host('set', project, '--object', '2', 'imagesPerPage=0');
  // Captions on the titled pictures of the first only.
  await host('set', project, '--object', '1', 'captionDisplay=1');
  // Exit code 0: every picture reached the site.
  await host('publish', project, ws.file('site'));
  url = ws.url('site/index.html');
});
after(() => ws?.close());

test('the project holds two galleries with their own identifiers', async () => {
  const shown = JSON.parse(await host('show', ws.file('two.swp')));
  const objects = shown.pages[0].objects;
  assert.deepEqual(objects.map((o) => o.htmlId), ['montage1', 'montage2']);
  assert.deepEqual(objects.map((o) => o.gallery.imagesPerPage), [2, 0]);
  assert.ok(objects[1].rect[1] >= objects[0].rect[3], 'the second stands below the first');
});

test('each gallery lays out, pages and opens its own pictures', () =>
  ws.withPage('two galleries', async (page) => {
    await page.goto(url);
    await waitForPictures(page, 'montage1', 2);
    await waitForPictures(page, 'montage2', 3);
    assert.equal(await loadMoreVisible(page, 'montage1'), true);
    assert.equal(await loadMoreVisible(page, 'montage2'), false);

    await page.click('#montage1-loadmore button');
    await waitForPictures(page, 'montage1', 4);
    assert.equal((await readPictures(page, 'montage2')).length, 3, 'Load More of the first leaves the second alone');

    const first = await readPictures(page, 'montage1');
    const second = await readPictures(page, 'montage2');
    checkJustifiedRows(second, await readContainer(page, 'montage2'));
    assert.ok(second[0].top >= Math.max(...first.map((b) => b.bottom)), 'the galleries do not overlap');
    assert.equal(await page.$$eval('#montage1 .caption', (c) => c.length), 4);
    assert.equal(await page.$$eval('#montage2 .caption', (c) => c.length), 0, 'captions only where asked for');

    // The second gallery's lightbox group holds its own pictures only.
    await page.click('#montage2 .am-wrapper:nth-child(3) img');
    await page.waitForFunction(overlayShows, fileName(second[2].src));
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(overlayShows, fileName(second[0].src));
  }));

// The pictures' own shapes tell them apart (the tiles show resized copies of
// them): a gallery showing the other's picture of the same name would show
// the other's shape.
test('each gallery shows its own pictures where their file names are the same', () =>
  ws.withPage('same names', async (page) => {
    await page.goto(url);
    await waitForPictures(page, 'montage1', 2);
    await waitForPictures(page, 'montage2', 3);
    await page.click('#montage1-loadmore button');
    await waitForPictures(page, 'montage1', 4);
    const shape = (width, height) => (width / height).toFixed(2);
    const shapes = (id) =>
      page.$$eval(`#${id} img`, (images) => images.map((img) => [img.naturalWidth, img.naturalHeight]));
    const shown = async (id) => (await shapes(id)).map(([width, height]) => shape(width, height));
    assert.deepEqual(await shown('montage1'), SIZES.slice(0, 4).map(([w, h]) => shape(w, h)));
    assert.deepEqual(await shown('montage2'), SECOND_SIZES.map(([w, h]) => shape(w, h)));
    const first = (await readPictures(page, 'montage1')).map((p) => p.src);
    const second = (await readPictures(page, 'montage2')).map((p) => p.src);
    assert.deepEqual(first.map(fileName), ['p0.jpg', 'p1.jpg', 'p2.jpg', 'p3.jpg'], 'the first keeps its names');
    assert.equal(second.filter((src) => first.includes(src)).length, 0, second.join(', '));
  }));
