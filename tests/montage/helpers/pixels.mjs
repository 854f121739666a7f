// Reading single pixels off the screen of a test page.

import { inflateSync } from 'node:zlib';

/**
 * The colour [r, g, b] of one pixel of a PNG one pixel in size. A lone
 * pixel has no neighbours, so whatever filter its row names leaves its
 * bytes as they are.
 */
function onlyPixel(png) {
  const data = [];
  let colorType = -1;
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      if (body.readUInt32BE(0) !== 1 || body.readUInt32BE(4) !== 1 || body[8] !== 8) throw new Error('not one 8-bit pixel');
      colorType = body[9];
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  if (colorType !== 2 && colorType !== 6) throw new Error(`PNG colour type ${colorType}`);
  const row = inflateSync(Buffer.concat(data));
  return [row[1], row[2], row[3]];
}

/** The colour [r, g, b] the screen shows at (x, y) of the viewport, in CSS pixels. */
export async function pixelAt(page, x, y) {
  return onlyPixel(await page.screenshot({ clip: { x: Math.floor(x), y: Math.floor(y), width: 1, height: 1 } }));
}
