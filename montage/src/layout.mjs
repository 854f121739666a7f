// The montage layout: picture proportions and a width in, row geometry out.
// No DOM here, so it runs and is tested anywhere.

import { RowSearch, leftUnjustified } from './breaks.mjs';
import { rowBoxes } from './row-geometry.mjs';
import { rowTargets, targetRange } from './targets.mjs';

/**
 * @typedef {Object} Box
 * @property {number} width box width in whole pixels (its height is the
 *   row's); the picture is scaled to cover the box, centred, and cropped
 *   where it sticks out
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
 * Lays out pictures in rows that fill `width`, `margin` apart, from the top
 * down: rows() gives the rows the search has made certain so far, searching
 * on first as asked.
 */
export class RowLayout {
  /**
   * @param {number[]} ratios proportions (width / height, positive) of every picture
   * @param {number} width inner width of the container in whole pixels
   * @param {ReturnType<import('./options.mjs').normalizeOptions>} o normalised options
   * @param {{item: number, row: number}} [from] lay out only the pictures from
   *   `item` on, starting as row number `row`; the rows above stay as they are
   */
  constructor(ratios, width, o, from = { item: 0, row: 0 }) {
    this.ratios = ratios;
    this.width = width;
    this.o = o;
    this.target = rowTargets(o);
    const empty = !(width >= 1) || from.item >= ratios.length;
    this.search = empty ? null : new RowSearch(ratios, width, o, this.target, from.item, from.row);
    this.given = 0; // rows handed out so far
  }

  /** Whether every row has been handed out: rows() hands out the last ones as the search ends. */
  get done() {
    return !this.search || this.search.done;
  }

  /**
   * Searches the rows from `count` more break points (all of them by
   * default) and returns the rows that became certain, which the whole
   * layout has too, in order.
   *
   * @returns {Row[]}
   */
  rows(count = Infinity) {
    if (this.done) return [];
    const search = this.search;
    search.advance(count);
    const to = search.done ? search.best() : search.certain();
    const rows = search.rows(to, this.given).map((choice) => this.geometry(choice));
    this.given += rows.length;
    return rows;
  }

  geometry({ first, end, row, fill }) {
    const { ratios, o } = this;
    const count = end - first;
    const avail = this.width - (count - 1) * o.margin;
    const rowTarget = this.target(row);
    const justified = !leftUnjustified(fill, rowTarget, end === ratios.length, o);
    const height = justified ? Math.min(o.maxh, Math.max(o.minh, Math.round(fill))) : rowTarget;
    return {
      first,
      count,
      row,
      target: rowTarget,
      height,
      justified,
      boxes: rowBoxes(ratios, first, end, { height, fill, justified, avail, floor: Math.min(o.minw, this.width) }),
    };
  }
}

/**
 * Lays out pictures in rows that fill `width`, `margin` apart, in one go
 * (see RowLayout for the arguments).
 *
 * @returns {Row[]} the rows from `from.row` on
 */
export function layoutRows(ratios, width, o, from) {
  return new RowLayout(ratios, width, o, from).rows();
}

/**
 * About how high the rows of the pictures `ratios[from..]` would stand,
 * margins included: rows at the middle of the targets, filling the width.
 */
export function estimateHeight(ratios, from, width, o) {
  const { low, high } = targetRange(o);
  const target = (low + high) / 2;
  let sum = 0;
  for (let i = from; i < ratios.length; i++) sum += ratios[i];
  return Math.round(((sum * target) / width) * (target + o.margin));
}
