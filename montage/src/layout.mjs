// The montage layout: picture proportions and a width in, row geometry out.
// No DOM here, so it runs and is tested anywhere.

import { chooseRows, leftUnjustified } from './breaks.mjs';
import { rowBoxes } from './row-geometry.mjs';
import { rowTargets } from './targets.mjs';

/**
 * @typedef {Object} Box
 * @property {number} width box width in whole pixels (its height is the row's)
 * @property {number} imgWidth shown picture width, covering the box
 * @property {number} imgHeight shown picture height, covering the box
 * @property {number} imgLeft picture offset from the box's left edge (<= 0: centred crop)
 * @property {number} imgTop picture offset from the box's top edge (<= 0: centred crop)
 */

/**
 * @typedef {Object} Row
 * @property {number} first index of the row's first picture
 * @property {number} count number of pictures in the row
 * @property {number} row index of the row in the gallery
 * @property {number} target the row's target height
 * @property {number} height the row's height in whole pixels
 * @property {boolean} justified whether the row fills the width (only a last row may not)
 * @property {Box[]} boxes one per picture, left to right; neighbours are `margin` apart
 */

/**
 * Lays out pictures in rows that fill `width`, `margin` apart.
 *
 * @param {number[]} ratios proportions (width / height, positive) of every picture
 * @param {number} width inner width of the container in whole pixels
 * @param {ReturnType<import('./options.mjs').normalizeOptions>} o normalised options
 * @param {{item: number, row: number}} [from] lay out only the pictures from
 *   `item` on, starting as row number `row`; the rows above stay as they are
 * @returns {Row[]} the rows from `from.row` on
 */
export function layoutRows(ratios, width, o, from = { item: 0, row: 0 }) {
  if (!(width >= 1)) return [];
  const target = rowTargets(o);
  const floor = Math.min(o.minw, width);
  return chooseRows(ratios, width, o, target, from.item, from.row).map(({ first, end, row, fill }) => {
    const count = end - first;
    const avail = width - (count - 1) * o.margin;
    const rowTarget = target(row);
    const justified = !leftUnjustified(fill, rowTarget, end === ratios.length, o);
    const height = justified ? Math.min(o.maxh, Math.max(o.minh, Math.round(fill))) : rowTarget;
    return {
      first,
      count,
      row,
      target: rowTarget,
      height,
      justified,
      boxes: rowBoxes(ratios, first, end, { height, fill, justified, avail, floor }),
    };
  });
}
