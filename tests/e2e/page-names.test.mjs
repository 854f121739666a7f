// Pages whose names a URL path cannot hold as they stand ("#", "%", a
// blank, "&", letters beyond ASCII): the site structure gives the gallery
// their addresses encoded, and a picture linked to each opens that page.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { host } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { waitForPictures } from './support/gallery.mjs';

const pages = [
  { name: 'Fish & Chips', title: 'Fish and chips' },
  { name: 'a#b', title: 'Hash' },
  { name: 'c%41d', title: 'Percent' },
  { name: 'sp ace', folder: 'my#folder', title: 'Blank in a folder' },
  { name: 'Çà et là', title: 'Beyond ASCII' },
];

let ws;
let listed;

before(async () => {
  ws = await openWorkspace('page-names');
  const project = ws.file('names.swp');
  await host('new', project);
  for (const page of pages)
    await host('page', project, 'add', page.name, '--title', page.title, ...(page.folder ? ['--folder', page.folder] : []));
  listed = JSON.parse(await host('page', project, 'list', '--object', '1'));
  const pictures = await makePictures(ws.folder, pages.length);
  const entries = pages.map((page, i) => {
    const url = listed.find((p) => p.name === page.name).url;
    return `${pictures[i]}|${page.title}||${url}|_self`;
  });
  ws.writeJson('linked.json', { lightbox: '(none)', imagesPerPage: 0, images: entries });
  await host('page', project, 'gallery', 'index', '--gallery', ws.file('linked.json'));
  await host('publish', project, ws.file('site'));
});
after(() => ws?.close());

test('the pages are listed by their names as typed, at encoded addresses', () => {
  const urls = Object.fromEntries(listed.map((p) => [p.name, p.url]));
  assert.deepEqual(urls, {
    index: './index.html',
    'Fish & Chips': './Fish%20&%20Chips.html',
    'a#b': './a%23b.html',
    'c%41d': './c%2541d.html',
    'sp ace': './my%23folder/sp%20ace.html',
    'Çà et là': './%C3%87%C3%A0%20et%20l%C3%A0.html',
  });
});

test('a picture linked to each page opens that page', () =>
  ws.withPage('encoded page links', async (page) => {
    for (const [i, linked] of pages.entries()) {
      await page.goto(ws.url('site/index.html'));
      await waitForPictures(page, 'montage2', pages.length);
      await Promise.all([
        page.waitForURL((url) => !url.pathname.endsWith('/site/index.html')),
        page.locator('#montage2 img').nth(i).click(),
      ]);
      assert.equal(await page.title(), linked.title, linked.name);
    }
  }));
