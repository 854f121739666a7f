// Two galleries on a phone-sized screen: a gallery grows taller than the
// rectangle the editor gave it (more rows at 375 px, more pictures after
// Load More) and pushes the object below down instead of covering it.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { host } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { loadMoreVisible, readPictures, waitForPictures } from './support/gallery.mjs';

let ws;

before(async () => {
  ws = await openWorkspace('narrow');
  mkdirSync(ws.file('a'));
  mkdirSync(ws.file('b'));
  const first = await makePictures(ws.file('a'), 12);
  const second = await makePictures(ws.file('b'), 8, { prefix: 'q' });
  const project = ws.file('narrow.swp');
  ws.writeJson('first.json', { imagesPerPage: 6, images: first.map((f) => `${f}||||`) });
  ws.writeJson('second.json', { imagesPerPage: 4, images: second.map((f) => `${f}||||`) });
  await host('new', project, '--gallery', ws.file('first.json'));
  await host('page', project, 'gallery', 'index', '--gallery', ws.file('second.json'));
  await host('publish', project, ws.file('site'));
});
after(() => ws?.close());

// The box of the gallery with its load-more block.
const galleryBox = (page, id) =>
  page.evaluate((id) => {
    const boxes = [document.getElementById(id), document.getElementById(`${id}-loadmore`)]
      .filter((e) => e && getComputedStyle(e).display !== 'none')
      .map((e) => e.getBoundingClientRect());
    return {
      left: Math.min(...boxes.map((b) => b.left)), right: Math.max(...boxes.map((b) => b.right)),
      top: Math.min(...boxes.map((b) => b.top)), bottom: Math.max(...boxes.map((b) => b.bottom)),
    };
  }, id);

async function expectApart(page, width) {
  const first = await galleryBox(page, 'montage1');
  const second = await galleryBox(page, 'montage2');
  assert.ok(first.bottom <= second.top + 0.5, `the first ends at ${first.bottom}, the second starts at ${second.top}`);
  for (const box of [first, second]) assert.ok(box.left >= -0.5 && box.right <= width + 0.5, `within the screen`);
  const pictures = [...(await readPictures(page, 'montage1')), ...(await readPictures(page, 'montage2'))];
  for (const picture of pictures) assert.ok(picture.right <= width + 0.5, `a picture ends at ${picture.right}`);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= width, 'no sideways scrolling');
}

test('at 375 px both galleries show completely and both Load More buttons work', () =>
  ws.withPage('narrow', async (page) => {
    await page.setViewportSize({ width: 375, height: 812 });
    await page.goto(ws.url('site/index.html'));
    await waitForPictures(page, 'montage1', 6);
    await waitForPictures(page, 'montage2', 4);
    const grown = await galleryBox(page, 'montage1');
    assert.ok(grown.bottom - grown.top > 600, `the first gallery outgrows its 600 px (${grown.bottom - grown.top})`);
    await expectApart(page, 375);

    // A click lands only where the button is not covered by another gallery.
    await page.click('#montage1-loadmore button');
    await waitForPictures(page, 'montage1', 12);
    assert.equal(await loadMoreVisible(page, 'montage1'), false);
    await expectApart(page, 375);
    await page.click('#montage2-loadmore button');
    await waitForPictures(page, 'montage2', 8);
    await expectApart(page, 375);
  }));
