// The demo: the bundled photographs published as one gallery with their
// credits. Needs the photographs the build fetches; skipped without them.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { buildDir, host, wineRun } from './support/host.mjs';
import { openWorkspace } from './support/site.mjs';
import { checkJustifiedRows, readContainer, readPictures, waitForPictures } from './support/gallery.mjs';

const ID = 'montage1';
const photos = path.join(buildDir, 'bin', 'demo', 'photos');
const installed = existsSync(photos);
const described = JSON.parse(readFileSync(path.join(buildDir, 'bin', 'demo', 'photos.json'), 'utf8')).photos;
let ws;

before(async () => (ws = await openWorkspace('demo')));
after(() => ws?.close());

// The program's folder may be Program Files, which a user cannot write to.
test('swhost demo publishes into "Tilora demo" in the documents folder and prints the page', {
  skip: !installed && 'the build could not fetch the demo photographs',
}, async () => {
  const documents = ws.file('documents');
  mkdirSync(documents);
  const shellFolders = 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders';
  const reg = (...args) => execFileSync(wineRun, ['reg', ...args], { encoding: 'latin1', stdio: ['ignore', 'pipe', 'ignore'] });
  const setFolder = (value) => reg('add', shellFolders, '/v', 'Personal', '/t', 'REG_EXPAND_SZ', '/d', value, '/f');
  let previous;
  try {
    previous = /Personal\s+REG_\w+\s+(.*\S)/.exec(reg('query', shellFolders, '/v', 'Personal'))?.[1];
  } catch {
    // The prefix has no such value yet.
  }
  setFolder(`Z:${documents.replaceAll('/', '\\')}`);
  try {
    const printed = await host('demo');
    assert.equal(printed, `${path.join(documents, 'Tilora demo', 'index.html')}\n`);
  } finally {
    if (previous) setFolder(previous);
    else reg('delete', shellFolders, '/v', 'Personal', '/f');
  }
});

test('the demo page pages its photographs twelve at a time, with captions and credits', {
  skip: !installed && 'the build could not fetch the demo photographs',
}, async () => {
  const printed = (await host('demo', ws.file('site'))).trim();
  assert.equal(printed, ws.file('site', 'index.html'));
  await ws.withPage('demo', async (page) => {
    await page.goto(ws.url('site/index.html'));
    await waitForPictures(page, ID, 12);
    // The page's title stands above the gallery as its heading, inside the main landmark.
    const heading = page.locator('main h1');
    assert.equal(await heading.textContent(), await page.title());
    const headingBox = await heading.boundingBox();
    assert.ok(headingBox.y + headingBox.height <= (await readContainer(page, ID)).top, 'the heading above the gallery');
    await page.click(`#${ID}-loadmore button`);
    await waitForPictures(page, ID, described.length);
    const boxes = await readPictures(page, ID);
    assert.ok(boxes.every((box) => box.loaded));
    assert.ok(boxes.some((box) => box.height > box.width), 'portraits among the photographs');
    checkJustifiedRows(boxes, await readContainer(page, ID), 2);

    await page.hover(`#${ID} .am-wrapper:nth-child(4)`);
    await page.waitForFunction((id) =>
      getComputedStyle(document.querySelector(`#${id} .am-wrapper:nth-child(4) .caption`)).opacity === '1', ID);
    assert.equal(await page.$eval(`#${ID} .am-wrapper:nth-child(4) .title`, (t) => t.textContent), described[3].title);

    // The licences ask for visible attribution: the page links its credits below the gallery.
    const credits = page.locator('a[href="credits.html"]');
    assert.equal(await credits.textContent(), 'Photographs: authors and licences');
    const gallery = await readContainer(page, ID);
    assert.ok((await credits.boundingBox()).y >= gallery.bottom, 'the link stands below the gallery');
    await Promise.all([page.waitForURL(/credits\.html$/), credits.click()]);
    const rows = await page.$$eval('tr', (all) => all.slice(1).map((row) => [...row.cells].map((c) => c.textContent)));
    assert.deepEqual(rows.map((row) => [row[0], row[1]]), described.map((photo) => [photo.title, photo.author]));
  });
});
