// Each filter value of a gallery applies its CSS effect to the pictures,
// and hovering a picture takes the effect away.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { host } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';
import { overlayShows, waitForPictures } from './support/gallery.mjs';

const ID = 'montage1';
// The computed filter of every picture box, and whether a dark layer lies
// over it, for each value of the gallery's filter field.
const FILTERS = [
  { value: 0, name: 'none', filter: 'none', dark: false },
  { value: 1, name: 'sepia', filter: 'saturate(0.4) sepia(0.3) hue-rotate(5deg)', dark: false },
  { value: 2, name: 'grayscale', filter: 'grayscale(1)', dark: false },
  { value: 3, name: 'blur', filter: 'blur(4px)', dark: false },
  { value: 4, name: 'opacity - light', filter: 'opacity(0.5)', dark: false },
  { value: 5, name: 'opacity - dark', filter: 'none', dark: true },
];
let ws;

before(async () => {
  ws = await openWorkspace('filters');
  mkdirSync(ws.file('pictures'));
  const pictures = await makePictures(ws.file('pictures'), 3);
  await host('new', ws.file('filters.swp'), '--images', ...pictures);
  // One project published once per value: the filter rules apply to the whole page.
  for (const { value } of FILTERS) {
    await host('set', ws.file('filters.swp'), `filter=${value}`);
    await host('publish', ws.file('filters.swp'), ws.file(`filter${value}`));
  }
});
after(() => ws?.close());

const look = (page, n) =>
  page.$eval(`#${ID} .am-wrapper:nth-child(${n})`, (wrapper) => {
    const layer = getComputedStyle(wrapper, '::after');
    return {
      filter: getComputedStyle(wrapper).filter,
      dark: layer.content !== 'none' && layer.backgroundColor === 'rgb(0, 0, 0)' && layer.opacity === '0.5',
      layerOpacity: layer.opacity,
    };
  });

for (const expected of FILTERS) {
  test(`filter ${expected.value} (${expected.name})`, () =>
    ws.withPage(`filter ${expected.value}`, async (page) => {
      await page.goto(ws.url(`filter${expected.value}/index.html`));
      await waitForPictures(page, ID, 3);
      for (const n of [1, 2, 3]) {
        const shown = await look(page, n);
        assert.equal(shown.filter, expected.filter, `picture ${n}`);
        assert.equal(shown.dark, expected.dark, `picture ${n}: dark layer`);
      }
      await page.hover(`#${ID} .am-wrapper:nth-child(2)`);
      if (expected.dark) {
        await page.waitForFunction(
          (id) => getComputedStyle(document.querySelector(`#${id} .am-wrapper:nth-child(2)`), '::after').opacity === '0', ID);
      } else {
        assert.equal((await look(page, 2)).filter, 'none', 'no effect under the pointer');
      }
      assert.equal((await look(page, 1)).filter, expected.filter, 'the other pictures keep the effect');
      // The effect must not stand between the pointer and the picture's link.
      await page.mouse.down();
      await page.mouse.up();
      await page.waitForFunction(overlayShows, 'p1.jpg');
    }));
}

test('two galleries with different filters each keep their own', async () => {
  const project = ws.file('two-filters.swp');
  const images = ['p0.jpg', 'p1.jpg'].map((name) => ws.file('pictures', name));
  ws.writeJson('grey.json', { filter: 2, imagesPerPage: 0, images });
  await host('new', project, '--gallery', ws.file('grey.json'));
  await host('archive', 'export', project, '--object', '1', ws.file('grey.bin'));
  await host('archive', 'import', project, '--object', '2', ws.file('grey.bin'));
  await host('set', project, '--object', '2', 'filter=3');
  await host('publish', project, ws.file('two-filters'));
  await ws.withPage('two filters', async (page) => {
    await page.goto(ws.url('two-filters/index.html'));
    await waitForPictures(page, 'montage1', 2);
    await waitForPictures(page, 'montage2', 2);
    const filters = (id) => page.$$eval(`#${id} .am-wrapper`, (all) => all.map((w) => getComputedStyle(w).filter));
    assert.deepEqual(await filters('montage1'), ['grayscale(1)', 'grayscale(1)']);
    assert.deepEqual(await filters('montage2'), ['blur(4px)', 'blur(4px)']);
  });
});
