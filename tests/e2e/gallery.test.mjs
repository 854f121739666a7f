// Pages that swhost publishes, in Chromium: layout, Load More, captions,
// texts as typed, and a picture whose file is missing.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync } from 'node:fs';
import { host, runHost } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import {
  checkJustifiedRows, fileName, loadMoreVisible, overlayShows, readContainer, readPictures, waitForPictures,
} from './support/gallery.mjs';

const ID = 'montage1';
let ws;
let pictures;

// Publishes a new project made from the gallery JSON and returns the page's address.
async function publishGallery(name, gallery, ...options) {
  ws.writeJson(`${name}.json`, gallery);
  await host('new', ws.file(`${name}.swp`), '--gallery', ws.file(`${name}.json`), ...options);
  await host('publish', ws.file(`${name}.swp`), ws.file(name));
  return ws.url(`${name}/index.html`);
}

const entries = (files) => files.map((file, i) => `${file}|Title ${i}|Description ${i}||`);

before(async () => {
  ws = await openWorkspace('gallery');
  mkdirSync(ws.file('pictures'));
  pictures = await makePictures(ws.file('pictures'), 14);
});
after(() => ws?.close());

describe('a published gallery', { concurrency: true }, () => {
  let paged;
  before(async () => {
    paged = await publishGallery('paged', { spacing: 4, imagesPerPage: 5, captionDisplay: 2, images: entries(pictures) });
  });

  test('shows its first page in justified rows, and Load More appends the rest page by page', () =>
    ws.withPage('load more', async (page) => {
      await page.goto(paged);
      await waitForPictures(page, ID, 5);
      assert.equal(await loadMoreVisible(page, ID), true);
      for (const shown of [10, 14]) {
        await page.click(`#${ID}-loadmore button`);
        await waitForPictures(page, ID, shown);
      }
      await page.waitForFunction((id) => getComputedStyle(document.querySelector(`#${id}-loadmore`)).display === 'none', ID);

      const boxes = await readPictures(page, ID);
      assert.deepEqual(boxes.map((b) => fileName(b.src)), pictures.map((p) => fileName(p)), 'every picture once, in order');
      assert.ok(boxes.every((b) => b.loaded && b.width > 20 && b.height > 20), 'every picture visible');
      const rows = checkJustifiedRows(boxes, await readContainer(page, ID), 4);
      assert.ok(rows.length >= 3, `${rows.length} rows`);
    }));

  test('shows captions while the pointer is over a picture', () =>
    ws.withPage('captions on hover', async (page) => {
      await page.goto(paged);
      await waitForPictures(page, ID, 5);
      const opacity = (n) => page.$eval(`#${ID} .am-wrapper:nth-child(${n}) .caption`, (c) => getComputedStyle(c).opacity);
      assert.equal(await opacity(2), '0');
      await page.hover(`#${ID} .am-wrapper:nth-child(2) img`);
      await page.waitForFunction((id) => getComputedStyle(document.querySelector(`#${id} .am-wrapper:nth-child(2) .caption`)).opacity === '1', ID);
      assert.equal(await opacity(1), '0', 'the other captions stay hidden');
      assert.equal(await page.$eval(`#${ID} .am-wrapper:nth-child(2) .caption .title`, (t) => t.textContent), 'Title 1');
    }));
});

test('captions "always" show without the pointer, also on pictures Load More adds', async () => {
  const url = await publishGallery('always', {
    captionDisplay: 1, imagesPerPage: 2, images: entries(pictures.slice(0, 3)),
  });
  await ws.withPage('captions always', async (page) => {
    await page.goto(url);
    await waitForPictures(page, ID, 2);
    await page.click(`#${ID}-loadmore button`);
    await waitForPictures(page, ID, 3);
    const captions = await page.$$eval(`#${ID} .caption`, (all) =>
      all.map((c) => ({ opacity: getComputedStyle(c).opacity, height: c.getBoundingClientRect().height, text: c.innerText })));
    assert.equal(captions.length, 3);
    captions.forEach((caption, i) => {
      assert.equal(caption.opacity, '1');
      assert.ok(caption.height > 0);
      assert.equal(caption.text, `Title ${i}\nDescription ${i}`);
    });
  });
});

test('a title with quotes and a description with a line break render as typed', async () => {
  const title = 'The "quoted" title & \'apostrophes\'';
  const typed = (file) => `${file}|${title}|First line\r\nSecond line||`;
  // One picture in the body, one added by Load More from the script.
  const url = await publishGallery('texts', {
    captionDisplay: 1, imagesPerPage: 1, images: [typed(pictures[0]), typed(pictures[1])],
  });
  await ws.withPage('texts as typed', async (page) => {
    await page.goto(url);
    await waitForPictures(page, ID, 1);
    await page.click(`#${ID}-loadmore button`);
    await waitForPictures(page, ID, 2);
    const shown = await page.$$eval(`#${ID} .am-wrapper`, (wrappers) =>
      wrappers.map((w) => ({
        title: w.querySelector('.caption .title').textContent,
        description: w.querySelector('.caption .description').innerText,
      })));
    for (const picture of shown) assert.deepEqual(picture, { title, description: 'First line\nSecond line' });
    assert.equal(await page.$eval(`#${ID} img`, (img) => img.alt), title);
  });
});

test('a picture whose file is missing does not hide the gallery', async () => {
  const missing = ws.file('pictures', 'gone.jpg');
  ws.writeJson('missing.json', {
    images: [pictures[0], missing, pictures[2], pictures[3]].map((file) => `${file}||||`),
  });
  await host('new', ws.file('missing.swp'), '--gallery', ws.file('missing.json'));
  const published = await runHost('publish', ws.file('missing.swp'), ws.file('missing'));
  assert.equal(published.code, 2, 'the site is published, incomplete');
  const url = ws.url('missing/index.html');
  await ws.withPage('missing picture', async (page) => {
    await page.goto(url);
    await waitForPictures(page, ID, 4);
    const boxes = await readPictures(page, ID);
    assert.deepEqual(boxes.filter((b) => b.loaded).map((b) => fileName(b.src)), ['p0.jpg', 'p2.jpg', 'p3.jpg']);
    assert.ok(boxes.every((b) => b.width > 20 && b.height > 20), 'every picture has its place');
    checkJustifiedRows(boxes, await readContainer(page, ID));
  });
});

test('no picture gets an empty caption bar, and every picture has its title as alt text', async () => {
  // Title and description, title only, neither, description only: on the
  // first page and among the pictures Load More adds.
  const texts = [['T0', 'D0'], ['T1', ''], ['', ''], ['', 'D3'], ['', ''], ['T5', 'D5']];
  const url = await publishGallery('caption-bars', {
    captionDisplay: 1, imagesPerPage: 3,
    images: texts.map(([title, description], i) => `${pictures[i]}|${title}|${description}||`),
  });
  await ws.withPage('caption bars', async (page) => {
    await page.goto(url);
    await waitForPictures(page, ID, 3);
    await page.click(`#${ID}-loadmore button`);
    await waitForPictures(page, ID, 6);
    const shown = await page.$$eval(`#${ID} .am-wrapper`, (wrappers) =>
      wrappers.map((w) => ({
        alt: w.querySelector('img').getAttribute('alt'),
        title: w.querySelector('.caption .title')?.textContent ?? '',
        description: w.querySelector('.caption .description')?.textContent ?? '',
        captions: w.querySelectorAll('.caption').length,
        emptyParts: [...w.querySelectorAll('.caption, .caption div')].filter((c) => !c.textContent).length,
      })));
    assert.deepEqual(shown, texts.map(([title, description]) => ({
      alt: title, title, description, captions: title || description ? 1 : 0, emptyParts: 0,
    })));
  });
});

test('without a lightbox a picture without a link is no link to the page itself', async () => {
  const url = await publishGallery('no-links', {
    lightbox: '(none)', imagesPerPage: 2,
    images: [`${pictures[0]}|A|||`, `${pictures[1]}|B||page.html|_self`, `${pictures[2]}|C|||`],
  });
  await ws.withPage('no links', async (page) => {
    await page.goto(url);
    await waitForPictures(page, ID, 2);
    await page.click(`#${ID}-loadmore button`);
    await waitForPictures(page, ID, 3);
    const links = await page.$$eval(`#${ID} .am-wrapper a`, (all) => all.map((a) => a.getAttribute('href')));
    assert.deepEqual(links, [null, 'page.html', null]);
  });
});

// Texts that hold the host's tokens or would swallow the page's script, and
// a caption font that would leave the style sheet.
test('titles, picture names and a font that look like markup or tokens stay as typed', async () => {
  const named = async (name, from) => {
    const file = ws.file('pictures', name);
    copyFileSync(from, file);
    return file;
  };
  const images = [
    `${await named('$ID$.jpg', pictures[0])}|$SETTINGS$|Costs $ID$||`,
    `${await named('Tom & Jerry.jpg', pictures[1])}|Tom & Jerry|||`,
    `${await named('$SETTINGS$.jpg', pictures[2])}|$SETTINGS$|$ID$||`,
    `${pictures[3]}|<!--<script>|||`,
  ];
  const url = await publishGallery('tokens', {
    captionDisplay: 1, imagesPerPage: 2, loadMoreLabel: 'More for $5',
    lightboxOptions: 'delegate: "a", type: "image"',
    captionFontFamily: 'Arial;}</style><script>window.injected = true;</script>',
    images,
  });
  await ws.withPage('tokens', async (page) => {
    await page.goto(url);
    await waitForPictures(page, ID, 2);
    assert.equal(await page.$eval(`#${ID}-loadmore button`, (b) => b.textContent), 'More for $5');
    await page.click(`#${ID}-loadmore button`);
    await waitForPictures(page, ID, 4);
    const boxes = await readPictures(page, ID);
    assert.deepEqual(boxes.map((b) => fileName(b.src)), ['$ID$.jpg', 'Tom & Jerry.jpg', '$SETTINGS$.jpg', 'p3.jpg']);
    assert.ok(boxes.every((b) => b.loaded), 'every picture found under its published name');
    assert.deepEqual(await page.$$eval(`#${ID} img`, (all) => all.map((img) => img.alt)),
      ['$SETTINGS$', 'Tom & Jerry', '$SETTINGS$', '<!--<script>']);
    assert.deepEqual(await page.$$eval(`#${ID} .caption .description`, (all) => all.map((d) => d.textContent)),
      ['Costs $ID$', '$ID$']);
    assert.equal(await page.evaluate(() => window.injected), undefined, 'no injected script ran');
    const title = await page.$eval(`#${ID} .caption .title`, (t) => getComputedStyle(t));
    assert.equal(title.fontSize, '16px', 'the caption rules after the font family still apply');
    // The gallery's own lightbox start-up ran after the texts.
    await page.click(`#${ID} .am-wrapper:nth-child(2) img`);
    await page.waitForFunction(overlayShows, 'Tom & Jerry.jpg');
  });
});
