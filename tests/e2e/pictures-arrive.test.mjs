// A published gallery on a slow line: the boxes stand in their rows before
// any picture has arrived, the pictures fill them without moving them, the
// tiles come from the resized copies while the lightbox opens the original,
// and a portrait that the camera stored sideways shows upright.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync } from 'node:fs';
import { host } from './support/host.mjs';
import { makePictures, makeSidewaysPortrait } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { serveFolder } from './support/server.mjs';
import {
  checkJustifiedRows, fileName, overlayShows, readContainer, readPictures, waitForPictures,
} from './support/gallery.mjs';

const ID = 'montage1';
const PORTRAIT = 3;
let ws;
let server;
let pictures;
// Picture responses wait for this, one gate per test.
let gate = Promise.resolve();

// Runs the steps with every picture response held back until they call the
// release they are given, or end.
async function withPicturesHeld(steps) {
  let release;
  gate = new Promise((resolve) => {
    release = resolve;
  });
  try {
    await steps(release);
  } finally {
    release();
  }
}

before(async () => {
  ws = await openWorkspace('pictures-arrive');
  server = await serveFolder(ws.folder, { hold: (name) => (/\.jpe?g$/i.test(name) ? gate : null) });
  mkdirSync(ws.file('pictures'));
  pictures = await makePictures(ws.file('pictures'), 7, { sizes: [[1500, 1000], [1200, 900], [1600, 900]] });
  pictures[PORTRAIT] = await makeSidewaysPortrait(ws.file('pictures', 'sideways.jpg'), 800, 1200);
});
after(async () => {
  await server?.close();
  await ws?.close();
});

// Each box's place, and whether its picture has arrived.
const readBoxes = (page) =>
  page.$$eval(`#${ID} .am-wrapper`, (wrappers) =>
    wrappers.map((wrapper) => {
      const box = wrapper.getBoundingClientRect();
      const img = wrapper.querySelector('img');
      return {
        left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height,
        arrived: img.complete,
      };
    }),
  );

const waitForBoxes = (page, count) =>
  page.waitForFunction(
    ([id, count]) => {
      const wrappers = document.querySelectorAll(`#${id} .am-wrapper`);
      return wrappers.length === count && [...wrappers].every((w) => w.getBoundingClientRect().height > 0);
    },
    [ID, count],
  );

// The colours at the top and at the bottom of the picture as the browser
// decoded it, and its size as shown.
const readPortrait = (page, index) =>
  page.$eval(`#${ID} .am-wrapper:nth-child(${index + 1}) img`, (img) => {
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(img, 0, 0);
    const at = (y) => Array.from(context.getImageData(canvas.width / 2, y, 1, 1).data.slice(0, 3));
    return {
      file: img.currentSrc,
      width: img.naturalWidth,
      height: img.naturalHeight,
      top: at(canvas.height * 0.1),
      bottom: at(canvas.height * 0.9),
    };
  });

const reddish = ([r, g, b]) => r > 200 && g < 60 && b < 60;
const bluish = ([r, g, b]) => b > 200 && r < 60 && g < 60;

describe('a gallery on a slow line', { concurrency: false }, () => {
  let whole;
  let paged;
  before(async () => {
    const entries = pictures.map((file, i) => `${file}|Title ${i}|||`);
    for (const [name, perPage] of [['whole', 0], ['paged', 4]]) {
      ws.writeJson(`${name}.json`, { spacing: 2, imagesPerPage: perPage, images: entries });
      await host('new', ws.file(`${name}.swp`), '--gallery', ws.file(`${name}.json`));
      await host('publish', ws.file(`${name}.swp`), ws.file(name));
    }
    whole = server.url('whole/index.html');
    paged = server.url('paged/index.html');
  });

  test('places every box in justified rows before any picture arrives, and keeps them there', () =>
    ws.withPage('boxes before pictures', (page) => withPicturesHeld(async (release) => {
      await page.goto(whole, { waitUntil: 'domcontentloaded' });
      await waitForBoxes(page, pictures.length);
      const before = await readBoxes(page);
      assert.ok(before.every((box) => !box.arrived), 'no picture has arrived yet');
      checkJustifiedRows(before, await readContainer(page, ID), 2);
      const portrait = before[PORTRAIT];
      assert.ok(portrait.height > portrait.width, `the sideways portrait's box is ${portrait.width} x ${portrait.height}`);

      release();
      await waitForPictures(page, ID, pictures.length);
      const after = await readBoxes(page);
      assert.deepEqual(after.map(({ arrived, ...box }) => box), before.map(({ arrived, ...box }) => box),
        'the pictures fill their boxes without moving them');
    })));

  // Before the montage wraps a link, its picture would show as wide as the
  // page and then jump into its tile.
  test('shows no picture before the montage places it, and every picture where scripts do not run', async () => {
    const visible = (page) => page.$$eval(`#${ID} img`, (imgs) => imgs.filter((img) => img.checkVisibility()).length);
    await ws.withPage('no montage yet', async (page) => {
      await page.route('**/jquery.montage.min.js', (route) =>
        route.fulfill({ contentType: 'text/javascript', body: 'jQuery.fn.montage = function () { return this; };' }));
      await page.goto(whole);
      assert.equal(await visible(page), 0, 'no picture shows before its tile is placed');
    });
    await ws.withPage('without scripts', async (page) => {
      await page.goto(whole);
      assert.equal(await visible(page), pictures.length, 'every picture shows');
    }, { javaScriptEnabled: false });
  });

  test('tiles show a resized copy, upright, and the lightbox opens the original', () =>
    ws.withPage('copies and original', async (page) => {
      await page.goto(whole);
      await waitForPictures(page, ID, pictures.length);
      const shown = await readPictures(page, ID);
      const current = await page.$$eval(`#${ID} img`, (imgs) => imgs.map((img) => img.currentSrc));
      shown.forEach((picture, i) => {
        assert.equal(fileName(picture.href), fileName(pictures[i]), 'the link is the original');
        // In the copies' folder, in the folder of its height, under the picture's name.
        assert.match(current[i], /\/tiles\/\d+\/[^/]+\.jpg$/, `picture ${i} shows a copy, not ${current[i]}`);
        assert.equal(fileName(current[i]), fileName(pictures[i]), `picture ${i}'s copy keeps its name`);
      });
      for (const address of current) {
        const height = address.split('/').at(-2);
        const published = readdirSync(ws.file('whole', 'tiles', height));
        assert.ok(published.includes(fileName(address)), `${address} is published`);
      }

      const portrait = await readPortrait(page, PORTRAIT);
      assert.ok(portrait.height > portrait.width, `the copy is ${portrait.width} x ${portrait.height}`);
      assert.ok(reddish(portrait.top) && bluish(portrait.bottom),
        `red above blue, got ${portrait.top} above ${portrait.bottom}`);

      await page.click(`#${ID} .am-wrapper:nth-child(2) img`);
      await page.waitForFunction(overlayShows, fileName(pictures[1]));
    }));

  // A phone's rows are lower than the tallest, its tiles about half the
  // window wide: at 2.625 device pixels a pixel the 1.5x copy fits them, and
  // the 2x copy would be almost twice the bytes.
  test('a phone takes the copy between 1x and 2x for a picture two to a row', () =>
    ws.withPage('phone copies', async (page) => {
      await page.goto(whole);
      await waitForPictures(page, ID, pictures.length);
      const first = await page.$eval(`#${ID} img`, (img) => img.currentSrc);
      assert.match(first, /\/tiles\/375\/[^/]+\.jpg$/, `the first tile shows ${first}`);
    }, { viewport: { width: 412, height: 823 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true }));

  test('Load More places the new boxes at once and moves the focus to the first', () =>
    ws.withPage('load more before pictures', async (page) => {
      await page.goto(paged);
      await waitForPictures(page, ID, 4);
      await withPicturesHeld(async (release) => {
        await page.focus(`#${ID}-loadmore button`);
        await page.keyboard.press('Enter');
        await waitForBoxes(page, pictures.length);
        const boxes = await readBoxes(page);
        assert.ok(boxes.slice(4).every((box) => !box.arrived), 'the new pictures have not arrived');
        checkJustifiedRows(boxes, await readContainer(page, ID), 2);
        const focused = await page.evaluate(() => document.activeElement.getAttribute('href'));
        assert.equal(fileName(focused), fileName(pictures[4]));
        release();
        await waitForPictures(page, ID, pictures.length);
      });
    }));

  // Rows of 300 px: six rows of five 3:2 pictures fill the publication's
  // generous first screen; the pictures after them, far below this window,
  // are fetched only once the visitor scrolls near them.
  test('pictures far below the window are fetched only when the visitor scrolls near them', () =>
    ws.withPage('lazy pictures', async (page) => {
      mkdirSync(ws.file('many'));
      const many = await makePictures(ws.file('many'), 60, { sizes: [[300, 200]], prefix: 'q' });
      ws.writeJson('long.json', { maxHeight: 300, alternateHeight: 0, imagesPerPage: 0, images: many.map((f) => `${f}||||`) });
      await host('new', ws.file('long.swp'), '--gallery', ws.file('long.json'));
      await host('publish', ws.file('long.swp'), ws.file('long'));
      const requested = new Set();
      page.on('request', (request) => requested.add(fileName(request.url())));
      await page.goto(server.url('long/index.html'));
      await waitForBoxes(page, many.length);
      const eager = await page.$$eval(`#${ID} img`, (imgs) => imgs.filter((img) => !img.hasAttribute('loading')).length);
      assert.equal(eager, 30, 'the first screen loads at once');
      const last = fileName(many.at(-1));
      assert.ok(requested.has('q0.jpg') && !requested.has(last), `fetched: ${[...requested].join(' ')}`);

      await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
      await page.waitForFunction((file) => [...document.images].some((img) => img.complete && img.naturalWidth > 0 &&
        decodeURIComponent(img.currentSrc).endsWith(`/${file}`)), last);
    }));
});
