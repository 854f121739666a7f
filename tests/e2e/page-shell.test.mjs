// The page around the galleries as assistive technology meets it: the
// project's language, one main landmark, no serious or critical finding of
// axe-core, and a Load More button that shows keyboard focus.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { seriousViolations } from './support/axe.mjs';
import { host } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { waitForPictures } from './support/gallery.mjs';

const ID = 'montage1';
let ws;

before(async () => {
  ws = await openWorkspace('page-shell');
  mkdirSync(ws.file('pictures'));
  const pictures = await makePictures(ws.file('pictures'), 5);
  // Captions always shown, so their contrast is checked; three a page, so the
  // button is there.
  ws.writeJson('gallery.json', {
    captionDisplay: 1,
    imagesPerPage: 3,
    images: pictures.map((file, i) => `${file}|Picture ${i}|Taken at dusk||`),
  });
  const project = ws.file('site.swp');
  await host('new', project, '--language', 'de-CH', '--gallery', ws.file('gallery.json'));
  await host('publish', project, ws.file('site'));
});
after(() => ws?.close());

// The serious findings, each with the markup it was found in.
async function seriousFindings(page) {
  return (await seriousViolations(page)).map((v) => `${v.impact} ${v.id}: ${v.nodes.map((n) => n.html).join(' | ')}`);
}

test('the page names its language and holds the gallery in its one main landmark, with no serious finding', async () => {
  await ws.withPage('page-shell-axe', async (page) => {
    await page.goto(ws.url('site/index.html'));
    await waitForPictures(page, ID, 3);
    assert.equal(await page.getAttribute('html', 'lang'), 'de-CH');
    assert.equal(await page.locator('main').count(), 1);
    assert.equal(await page.locator(`main #${ID}`).count(), 1);
    assert.deepEqual(await seriousFindings(page), []);

    await page.click(`#${ID}-loadmore button`);
    await waitForPictures(page, ID, 5);
    assert.deepEqual(await seriousFindings(page), [], 'after Load More');
  });
});

test('the Load More button shows a ring when focused from the keyboard, none on a click', async () => {
  await ws.withPage('page-shell-focus', async (page) => {
    await page.goto(ws.url('site/index.html'));
    await waitForPictures(page, ID, 3);
    const ring = () =>
      page.$eval(`#${ID}-loadmore button`, (button) => {
        const style = getComputedStyle(button);
        return {
          focused: document.activeElement === button,
          style: style.outlineStyle,
          width: style.outlineWidth,
          colour: style.outlineColor,
          background: style.backgroundColor,
        };
      });
    // The three pictures' links come first in the tab order.
    for (let i = 0; i < 4; i++) await page.keyboard.press('Tab');
    const keyboard = await ring();
    assert.ok(keyboard.focused, 'four tabs reach the button');
    assert.equal(keyboard.style, 'solid');
    assert.equal(keyboard.width, '2px');
    assert.equal(keyboard.colour, keyboard.background, 'the ring takes the button colour');

    await page.evaluate(() => document.activeElement.blur());
    const box = await page.locator(`#${ID}-loadmore button`).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    const mouse = await ring();
    await page.mouse.up();
    assert.ok(mouse.focused, 'the press focuses the button');
    assert.equal(mouse.style, 'none');
  });
});
