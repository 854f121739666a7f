// Pictures that follow their own links, without a lightbox: those behind
// Load More carry the same addresses and targets as the first page's, a
// local file's link rewritten to the published page's folder.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { host } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { waitForPictures } from './support/gallery.mjs';

let ws;

before(async () => {
  ws = await openWorkspace('links');
  const pictures = await makePictures(ws.folder, 3);
  const links = ['file://C:\\docs\\report.pdf', 'https://example.invalid/a', 'file://C:\\docs\\notes.txt'];
  ws.writeJson('links.json', {
    lightbox: '(none)',
    imagesPerPage: 1,
    images: pictures.map((file, i) => `${file}|P${i}||${links[i]}|${i === 1 ? '_self' : '_blank'}`),
  });
  const project = ws.file('links.swp');
  await host('new', project, '--gallery', ws.file('links.json'));
  await host('publish', project, ws.file('site'));
});
after(() => ws?.close());

test('pictures behind Load More link as those of the first page', () =>
  ws.withPage('own links', async (page) => {
    await page.goto(ws.url('site/index.html'));
    await waitForPictures(page, 'montage1', 1);
    for (const shown of [2, 3]) {
      await page.click('#montage1-loadmore button');
      await waitForPictures(page, 'montage1', shown);
    }
    const links = await page.$$eval('#montage1 a', (anchors) =>
      anchors.map((a) => [a.getAttribute('href'), a.getAttribute('target')]));
    assert.deepEqual(links, [
      ['./report.pdf', '_blank'],
      ['https://example.invalid/a', '_self'],
      ['./notes.txt', '_blank'],
    ]);
  }));
