// Every installed lightbox package opens the clicked picture in its overlay,
// on the gallery's first page and on a picture Load More added, shows the
// picture's title there, and keeps its close button on a small screen.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { buildDir, host } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { overlayShows, waitForPictures } from './support/gallery.mjs';

const ID = 'montage1';
// Each package's caption area and close button, and whether the caption has
// room for the description too.
const PACKAGES = [
  { name: 'magnificpopup', caption: '.mfp-title', close: '.mfp-close', description: true },
  { name: 'stripjs', caption: '.strp-caption', close: '.strp-close', description: false },
  { name: 'colorbox', caption: '#cboxTitle', close: '#cboxClose', description: false },
  { name: 'featherlight', caption: '.featherlight-caption', close: '.featherlight-close-icon', description: true },
  { name: 'lightbox2', caption: '.lb-caption', close: '.lb-close', description: true },
];
const title = (i) => `Title ${i} & "co"`;
const description = (i) => `Description ${i}`;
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
  assert.deepEqual(installed, PACKAGES.map((p) => p.name).sort());
});

// The text of the package's caption area once it shows the title, and
// whether the whole area lies on the screen.
async function shownCaption(page, selector, expected) {
  await page.waitForFunction(
    ([selector, expected]) => [...document.querySelectorAll(selector)].some((c) => c.textContent.includes(expected)),
    [selector, expected],
  );
  return page.$$eval(
    selector,
    (captions, expected) => {
      const caption = captions.find((c) => c.textContent.includes(expected));
      const box = caption.getBoundingClientRect();
      return {
        text: caption.innerText,
        onScreen: box.width > 0 && box.height > 0 && box.left >= 0 && box.top >= 0 &&
          box.right <= innerWidth && box.bottom <= innerHeight,
      };
    },
    expected,
  );
}

// Waits until the button is shown, then reads whether it lies on the screen.
async function closeButtonOnScreen(page, selector) {
  await page.waitForFunction(
    (selector) => [...document.querySelectorAll(selector)].some((b) => b.getBoundingClientRect().width > 0),
    selector,
  );
  return page.$$eval(selector, (buttons) =>
    buttons.some((button) => {
      const box = button.getBoundingClientRect();
      return box.width > 0 && box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight;
    }),
  );
}

const pageWidth = (page) => page.evaluate(() => document.documentElement.scrollWidth);

for (const lightbox of PACKAGES) {
  const { name } = lightbox;
  describe(`the ${name} package`, { concurrency: true }, () => {
    let url;
    before(async () => {
      const project = ws.file(`${name}.swp`);
      // Captions at the bottom, away from the middle of the picture a test clicks.
      ws.writeJson(`${name}.json`, {
        imagesPerPage: 2, captionDisplay: 1, captionVerticalAlign: 2,
        images: pictures.map((file, i) => `${file}|${title(i)}|${description(i)}||`),
      });
      await host('new', project, '--gallery', ws.file(`${name}.json`));
      await host('set', project, `lightbox=${name}`);
      await host('publish', project, ws.file(name));
      url = ws.url(`${name}/index.html`);
    });

    test('opens the clicked picture in its overlay with its title', () =>
      ws.withPage(`${name} first page`, async (page) => {
        await page.goto(url);
        await waitForPictures(page, ID, 2);
        await page.click(`#${ID} .am-wrapper:nth-child(2) img`);
        await page.waitForFunction(overlayShows, 'p1.jpg');
        const caption = await shownCaption(page, lightbox.caption, title(1));
        assert.ok(caption.onScreen, 'the caption is on the screen');
        assert.doesNotMatch(caption.text, /</, 'the caption shows its markup as markup, not as text');
        if (lightbox.description) assert.match(caption.text, new RegExp(description(1)));
      }));

    test('opens a picture that Load More added, with its title', () =>
      ws.withPage(`${name} load more`, async (page) => {
        await page.goto(url);
        await waitForPictures(page, ID, 2);
        await page.click(`#${ID}-loadmore button`);
        await waitForPictures(page, ID, 3);
        await page.click(`#${ID} .am-wrapper:nth-child(3) img`);
        await page.waitForFunction(overlayShows, 'p2.jpg');
        const caption = await shownCaption(page, lightbox.caption, title(2));
        assert.ok(caption.onScreen, 'the caption is on the screen');
        if (lightbox.description) assert.match(caption.text, new RegExp(description(2)));
      }));

    test('on a 375 px screen the page keeps its width and the close button is on screen', () =>
      ws.withPage(`${name} small screen`, async (page) => {
        await page.setViewportSize({ width: 375, height: 667 });
        await page.goto(url);
        await waitForPictures(page, ID, 2);
        assert.ok((await pageWidth(page)) <= 375, `page ${await pageWidth(page)} px wide`);
        await page.click(`#${ID}-loadmore button`);
        await waitForPictures(page, ID, 3);
        assert.ok((await pageWidth(page)) <= 375, `page ${await pageWidth(page)} px wide after Load More`);
        await page.click(`#${ID} .am-wrapper:nth-child(3) img`);
        await page.waitForFunction(overlayShows, 'p2.jpg');
        assert.ok(await closeButtonOnScreen(page, lightbox.close), 'the close button is on the screen');
      }));
  });
}

// The platform finds "magnificpopup." on disk as "magnificpopup", but the page
// would address its files under the name with the dot.
test('a package name with a trailing dot counts as a package that is not installed', async () => {
  const project = ws.file('dotted.swp');
  // 'set' and the gallery JSON refuse the name; a stored gallery may hold it.
  // "lightbox2" becomes "colorbox." in the stored bytes: both nine letters.
  await host('new', project, '--images', ...pictures);
  await host('set', project, 'lightbox=lightbox2', 'imagesPerPage=2');
  const stored = ws.file('dotted.bin');
  await host('archive', 'export', project, stored);
  const bytes = readFileSync(stored);
  const at = bytes.indexOf(Buffer.from('lightbox2', 'utf16le'));
  assert.ok(at > 0, 'the stored gallery holds its lightbox name');
  Buffer.from('colorbox.', 'utf16le').copy(bytes, at);
  writeFileSync(stored, bytes);
  await host('archive', 'import', project, '--object', '1', stored);
  await host('publish', project, ws.file('dotted'));
  await ws.withPage('dotted package name', async (page) => {
    const missing = [];
    page.on('response', (response) => response.status() >= 400 && missing.push(response.url()));
    await page.goto(ws.url('dotted/index.html'));
    await waitForPictures(page, ID, 2);
    await page.click(`#${ID}-loadmore button`);
    await waitForPictures(page, ID, 3);
    assert.deepEqual(missing, [], 'every file the page asks for is there');
    assert.equal(await page.$$eval('script[src*="colorbox"], link[href*="colorbox"]', (all) => all.length), 0);
  });
});
