// Every installed lightbox package opens the clicked picture in its overlay,
// on the gallery's first page and on a picture Load More added.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { buildDir, host } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { overlayShows, waitForPictures } from './support/gallery.mjs';

const ID = 'montage1';
const PACKAGES = ['magnificpopup', 'stripjs', 'colorbox', 'featherlight', 'lightbox2'];
let ws;
let pictures;

before(async () => {
  ws = await openWorkspace('lightbox');
  mkdirSync(ws.file('pictures'));
  pictures = await makePictures(ws.file('pictures'), 3);
});
after(() => ws?.close());

test('the installation holds exactly the five packages', () => {
  const installed = readdirSync(path.join(buildDir, 'bin', 'lightbox')).sort();
  assert.deepEqual(installed, [...PACKAGES].sort());
});

for (const name of PACKAGES) {
  describe(`the ${name} package`, { concurrency: true }, () => {
    let url;
    before(async () => {
      const project = ws.file(`${name}.swp`);
      ws.writeJson(`${name}.json`, { imagesPerPage: 2 });
      await host('new', project, '--gallery', ws.file(`${name}.json`), '--images', ...pictures);
      await host('set', project, `lightbox=${name}`);
      await host('publish', project, ws.file(name));
      url = ws.url(`${name}/index.html`);
    });

    test('opens the clicked picture in its overlay', () =>
      ws.withPage(`${name} first page`, async (page) => {
        await page.goto(url);
        await waitForPictures(page, ID, 2);
        await page.click(`#${ID} .am-wrapper:nth-child(2) img`);
        await page.waitForFunction(overlayShows, 'p1.jpg');
      }));

    test('opens a picture that Load More added', () =>
      ws.withPage(`${name} load more`, async (page) => {
        await page.goto(url);
        await waitForPictures(page, ID, 2);
        await page.click(`#${ID}-loadmore button`);
        await waitForPictures(page, ID, 3);
        await page.click(`#${ID} .am-wrapper:nth-child(3) img`);
        await page.waitForFunction(overlayShows, 'p2.jpg');
      }));
  });
}
