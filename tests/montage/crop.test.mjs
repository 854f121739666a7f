// The picture a wrapper shows: scaled to cover the wrapper, whatever the
// page's image rules say, and cropped evenly on the sides that stick out.
// Read off the screen: pictures of three bands, cut by the layout to a
// square, must show their middle band alone.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { galleryPage } from './helpers/fixture.mjs';
import { readGallery } from './helpers/geometry.mjs';
import { pixelAt } from './helpers/pixels.mjs';
import { waitForLayouts } from './helpers/page-watch.mjs';
import { startSuite } from './helpers/suite.mjs';

let suite;
before(async () => (suite = await startSuite()));
after(() => suite.close());

const BANDS = ['#ff0000', '#00ff00', '#0000ff'];

/** A picture of three bands side by side (`across`) or one above the other, each 300 px square. */
function bandPicture(across) {
  const [width, height] = across ? [900, 300] : [300, 900];
  const rects = BANDS.map((fill, i) =>
    `<rect x="${across ? i * 300 : 0}" y="${across ? 0 : i * 300}" width="300" height="300" fill="${fill}"/>`).join('');
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">${rects}</svg>`;
  return { width, height, src: `data:image/svg+xml,${encodeURIComponent(svg)}` };
}

// One picture a row in a 300 px container, every row 300 px high: the wide
// picture's row is forced below its fill height of 100 px, the tall one, the
// last row, stands at its target and gets the box minw gives it.
const OPTIONS = { margin: 0, minw: 300, minh: 300, maxh: 300, fillLastRow: true };

const CASES = [
  { name: 'a wide picture is cropped at its sides', across: true },
  { name: 'a tall picture is cropped at its top and bottom', across: false },
];

const isGreen = ([r, g, b]) => g > 200 && r < 60 && b < 60;

test('a cropped picture shows its middle, at its shape', () =>
  suite.withPage('cropped pictures', async (page) => {
    await suite.open(page, galleryPage({ galleries: [{ width: 300, pictures: CASES.map((c) => bandPicture(c.across)), options: OPTIONS }] }));
    await waitForLayouts(page);
    // The page's own rules and inline styles for images do not change how the picture is drawn.
    await page.addStyleTag({ content: '#g img { object-fit: contain; object-position: 0 0; width: 50px; }' });
    await page.evaluate(() => document.querySelector('#g img').setAttribute('style', 'object-fit: fill; height: 10px'));
    const { boxes } = await readGallery(page);
    for (const [i, { name, across }] of CASES.entries()) {
      const { x, y, w, h } = boxes[i];
      assert.deepEqual([w, h], [300, 300], `${name}: the box`);
      // Near both edges the crop cuts, and at the centre: the middle band only.
      const points = across
        ? [[x + 3, y + h / 2], [x + w / 2, y + h / 2], [x + w - 4, y + h / 2]]
        : [[x + w / 2, y + 3], [x + w / 2, y + h / 2], [x + w / 2, y + h - 4]];
      for (const [px, py] of points) {
        const colour = await pixelAt(page, px, py);
        assert.ok(isGreen(colour), `${name}: ${colour} at ${px - x}, ${py - y} of the box`);
      }
    }
  }));
