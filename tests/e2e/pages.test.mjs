// A site of three pages in two folders: each page is published in its
// folder, and a page link taken from the site structure that a sub-folder
// page's gallery is handed opens the right page.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { host } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { waitForPictures } from './support/gallery.mjs';

let ws;
let linked;

before(async () => {
  ws = await openWorkspace('pages');
  const [picture, other] = await makePictures(ws.folder, 2);
  const project = ws.file('pages.swp');
  await host('new', project);
  await host('page', project, 'add', 'north', '--folder', 'travel/far', '--title', 'Up north');
  ws.writeJson('plain.json', { lightbox: '(none)', images: [`${other}|Other|||`] });
  await host('page', project, 'add', 'summer', '--folder', 'albums', '--title', 'Summer', '--gallery',
    ws.file('plain.json'));
  // The addresses as the gallery on the summer page (object 2: objects are counted in page order) is given them.
  const pages = JSON.parse(await host('page', project, 'list', '--object', '2'));
  linked = pages.find((p) => p.name === 'north').url;
  ws.writeJson('linked.json', { lightbox: '(none)', images: [`${picture}|To the north||${linked}|_self`] });
  await host('page', project, 'gallery', 'summer', '--folder', 'albums', '--gallery', ws.file('linked.json'));
  await host('publish', project, ws.file('site'));
});
after(() => ws?.close());

test('every page is published in its own folder', () => {
  for (const page of ['index.html', 'albums/summer.html', 'travel/far/north.html'])
    assert.ok(existsSync(ws.file('site', page)), page);
  assert.equal(linked, '../travel/far/north.html');
});

test('a picture linked to a page of another folder opens that page', () =>
  ws.withPage('page link', async (page) => {
    await page.goto(ws.url('site/albums/summer.html'));
    await waitForPictures(page, 'montage3', 1);
    await Promise.all([page.waitForURL(/\/site\/travel\/far\/north\.html$/), page.click('#montage3 img')]);
    assert.equal(await page.title(), 'Up north');
  }));
