// The rows of one gallery as they stand: laid out from the top or from a row
// on, each row with its top edge, searched in parts when a first layout
// needs only the rows near the window. No DOM here, so it runs and is
// tested anywhere.

import { RowLayout, estimateHeight } from './layout.mjs';

/** Break points a partial layout searches between two looks at how far its rows reach. */
const SEARCH_POINTS = 64;

/**
 * @typedef {import('./layout.mjs').Row & {top: number}} PlacedRow a row
 *   with the offset of its top edge
 */

/**
 * @typedef {Object} LayoutInfo what a layout made, as the gallery reports it
 * @property {number} width the width laid out for
 * @property {number} fromRow the first row laid out anew
 * @property {number} rows the number of rows; it grows when rows left for
 *   later are searched (see searchRest)
 */

export class RowPlan {
  constructor() {
    /** @type {PlacedRow[]} */
    this.rows = [];
    this.width = 0; // the width of the current rows; 0 before the first layout
    this.ratios = [];
    this.o = null;
    this.top = 0;
    this.rest = null; // {layout, info} while the rows below the first ones are not searched yet
  }

  /** Whether rows are left for searchRest. */
  get partial() {
    return this.rest !== null;
  }

  /** Index of the first picture of row `row`; 0 for the first row (also when there are none). */
  firstPicture(row) {
    return row > 0 ? this.rows[row].first : 0;
  }

  /**
   * Lays out the pictures from row `fromRow` on; the rows above it stay.
   * With a `reach`, only the rows down to that offset are sure to be laid
   * out, the rest are left for searchRest.
   *
   * @param {number[]} ratios the proportions of every picture; the plan
   *   keeps reading this array, to which pictures may be appended later
   * @param {number} width
   * @param {ReturnType<import('./options.mjs').normalizeOptions>} o
   * @param {number} top offset of the first row's top edge
   * @param {number} fromRow
   * @param {number} [reach]
   * @returns {LayoutInfo}
   */
  lay(ratios, width, o, top, fromRow, reach = Infinity) {
    const layout = new RowLayout(ratios, width, o, { item: this.firstPicture(fromRow), row: fromRow });
    Object.assign(this, { ratios, width, o, top, rest: null });
    this.rows.length = fromRow;
    this.addRows(layout.rows(reach === Infinity ? Infinity : SEARCH_POINTS));
    while (!layout.done && this.bottom() < reach) this.addRows(layout.rows(SEARCH_POINTS));
    const info = { width, fromRow, rows: this.rows.length };
    if (!layout.done) this.rest = { layout, info };
    return info;
  }

  /** Lays out the rows the last layout left for later; returns whether there were any. */
  searchRest() {
    if (!this.rest) return false;
    const { layout, info } = this.rest;
    this.rest = null;
    this.addRows(layout.rows());
    info.rows = this.rows.length;
    return true;
  }

  /** Appends laid out rows, each below the one before. */
  addRows(rows) {
    for (const row of rows) {
      const last = this.rows[this.rows.length - 1];
      row.top = last ? last.top + last.height + this.o.margin : this.top;
      this.rows.push(row);
    }
  }

  /** Offset of the bottom edge of the last row. */
  bottom() {
    const last = this.rows[this.rows.length - 1];
    return last ? last.top + last.height : this.top;
  }

  /** Height the rows take, and those still to be searched as they will about stand. */
  height() {
    let height = this.rows.length ? this.bottom() - this.top : 0;
    if (this.rest) height += this.o.margin + estimateHeight(this.ratios, this.laidOut(), this.width, this.o);
    return height;
  }

  /** Number of pictures the rows hold. */
  laidOut() {
    const last = this.rows[this.rows.length - 1];
    return last ? last.first + last.count : 0;
  }

  /** Index of the row holding picture `index`. */
  rowOf(index) {
    let lo = 0;
    let hi = this.rows.length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if (this.rows[mid].first <= index) lo = mid;
      else hi = mid - 1;
    }
    return lo;
  }

  /**
   * The pictures of the rows that reach into the band from `above` to
   * `below`, as [first, end), or null when no row does.
   */
  picturesWithin(above, below) {
    let first = -1;
    let end = -1;
    for (const row of this.rows) {
      if (row.top >= below) break;
      if (row.top + row.height <= above) continue;
      if (first < 0) first = row.first;
      end = row.first + row.count;
    }
    return first < 0 ? null : [first, end];
  }
}
