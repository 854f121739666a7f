// Choice of row breaks: a shortest path over break points, where a row's cost
// is the squared deviation of its height from its target.

import { RowFill } from './row-geometry.mjs';
import { targetRange } from './targets.mjs';

// Added to the cost of a row that must leave minh..maxh and so crop its
// pictures; larger than any sum of in-bounds costs, so such rows are chosen
// only where no in-bounds break exists.
const FORCED = 1e9;

// Ways kept per break point when targets differ from row to row.
const WAYS = 8;

function square(x) {
  return x * x;
}

/**
 * Whether a row, whose pictures fill the width at height `fill`, is shown at
 * its target height and left-aligned instead of justified: only the last row,
 * when it would have to stretch past its target (or past maxh when the last
 * row should be filled).
 */
export function leftUnjustified(fill, target, isLast, o) {
  return isLast && fill > (o.fillLastRow ? o.maxh : target);
}

/**
 * Cost of a row whose pictures fill the width at height `fill`.
 * A last row left unjustified (it shows at its target height) costs nothing
 * when the last row need not be filled; when it should be filled, it costs
 * how far it would have to stretch, so rows nearly full are preferred.
 */
function rowCost(fill, target, isLast, o) {
  if (isLast && leftUnjustified(fill, target, isLast, o)) {
    return o.fillLastRow ? square(fill - target) : 0;
  }
  if (fill > o.maxh) return FORCED + square(fill - o.maxh) + square(o.maxh - target);
  if (fill < o.minh) return FORCED + square(o.minh - fill) + square(o.minh - target);
  const d = fill - target;
  return d * d;
}

/**
 * @typedef {Object} RowChoice
 * @property {number} first index of the row's first picture
 * @property {number} end index after its last picture
 * @property {number} row index of the row in the gallery
 * @property {number} fill height at which its pictures fill the width
 */

/**
 * Splits the pictures `ratios[start..]` into rows, the first of which is row
 * number `firstRow`, minimising the sum of the rows' costs: a shortest path
 * over break points, searched from the top down, a few break points at a
 * time if need be.
 *
 * A row holds only as many pictures as can fit in one row: it stops at the
 * first picture that takes it below minh or that leaves no room for minw, so
 * the work is linear in the number of pictures.
 *
 * When every row has the same target the number of rows above a break does
 * not matter, one way per break point is kept and the result is optimal.
 * When targets differ per row, the cost ahead depends on that number, so each
 * break point keeps the cheapest way for each row count modulo WAYS: ways
 * whose row counts are close, the ones worth comparing, are all kept, and
 * the work stays linear.
 *
 * Every way into a break point is known once the search has gone past it,
 * and the search goes down in order, so the ways it keeps do not depend on
 * how far it has gone: the rows that every way still open leads through
 * (see certain()) are the rows of the whole layout.
 */
export class RowSearch {
  /**
   * @param {number[]} ratios picture proportions (width / height)
   * @param {number} width inner width of the container in whole pixels
   * @param {object} o normalised options
   * @param {(row: number) => number} target target height of a row
   * @param {number} start first picture to place
   * @param {number} firstRow index of the first row placed
   */
  constructor(ratios, width, o, target, start, firstRow) {
    this.ratios = ratios;
    this.width = width;
    this.o = o;
    this.target = target;
    this.start = start;
    this.firstRow = firstRow;
    const { low, high } = targetRange(o);
    const ways = (this.ways = low < high ? WAYS : 1);
    const points = (this.points = Math.max(0, ratios.length - start) + 1);
    // Way `s` of break point p (the p-th picture from `start`) lives at index
    // p * ways + s: the number of rows so far, the path's cost, the way it
    // came from, and the fill height of the row that led to it.
    this.rowOf = new Int32Array(points * ways);
    this.costOf = new Float64Array(points * ways).fill(Infinity);
    this.prevOf = new Int32Array(points * ways);
    this.fillOf = new Float64Array(points * ways);
    // The farthest break point a row from each break point searched reaches.
    this.reach = new Int32Array(points);
    // Target of each row number from firstRow on, looked up once; -1 until then.
    this.targets = new Float64Array(points).fill(-1);
    this.origin = firstRow % ways;
    this.rowOf[this.origin] = firstRow;
    this.costOf[this.origin] = 0;
    this.prevOf[this.origin] = -1;
    this.filler = new RowFill(points);
    this.searched = 0; // rows from break points [0, searched) are weighed
  }

  /** Whether the rows from every break point are weighed. */
  get done() {
    return this.searched >= this.points - 1;
  }

  /** Weighs the rows that start at the next `count` break points. */
  advance(count) {
    const to = Math.min(this.points - 1, this.searched + count);
    // This loop runs once per page load, mostly before the script engine has
    // compiled it: it keeps to local variables and typed arrays.
    const { ratios, width, o, target, start, firstRow, ways, rowOf, costOf, prevOf, fillOf, targets, filler } = this;
    const n = ratios.length;
    const floor = Math.min(o.minw, width);
    const minBox = Math.max(floor, 1);
    const margin = o.margin;
    const minh = o.minh;
    for (let p = this.searched; p < to; p++) {
      const base = p * ways;
      filler.reset(floor);
      let end = start + p + 1;
      for (; end <= n; end++) {
        const count = end - start - p;
        const avail = width - (count - 1) * margin;
        // Every box of a row of several gets at least minw, and at least a pixel.
        if (count > 1 && avail < count * minBox) break;
        const fill = filler.push(ratios[end - 1], avail);
        const isLast = end === n;
        const into = (end - start) * ways;
        for (let w = base; w < base + ways; w++) {
          const before = costOf[w];
          if (before === Infinity) continue;
          const row = rowOf[w];
          let rowTarget = targets[row - firstRow];
          if (rowTarget < 0) rowTarget = targets[row - firstRow] = target(row);
          const cost = before + rowCost(fill, rowTarget, isLast, o);
          const slot = into + ((row + 1) % ways);
          if (cost < costOf[slot]) {
            rowOf[slot] = row + 1;
            costOf[slot] = cost;
            prevOf[slot] = w;
            fillOf[slot] = fill;
          }
        }
        // More pictures would only make the row lower still.
        if (fill < minh) {
          end++;
          break;
        }
      }
      this.reach[p] = end - 1 - start;
    }
    this.searched = to;
  }

  /**
   * The way every open way leads through, deepest first found: the rows
   * above it are those of the whole layout, wherever the rest breaks. A way
   * is open when it is at the first break point not searched yet, or at a
   * break point above whose rows reach past it.
   */
  certain() {
    const { ways, costOf, prevOf, reach, searched } = this;
    const open = [];
    for (let p = searched; p >= 0; p--) {
      if (p < searched && reach[p] <= searched) continue;
      for (let w = p * ways; w < (p + 1) * ways; w++) if (costOf[w] !== Infinity) open.push(w);
    }
    if (!open.length) return this.origin;
    // The deepest of the ways steps back until all of them meet.
    for (;;) {
      let deepest = 0;
      let same = true;
      for (let i = 1; i < open.length; i++) {
        if (open[i] !== open[0]) same = false;
        if (open[i] > open[deepest]) deepest = i;
      }
      if (same) return open[0];
      open[deepest] = prevOf[open[deepest]];
    }
  }

  /** The best way to the end; the search must be done. */
  best() {
    const last = (this.points - 1) * this.ways;
    let best = last;
    for (let w = last + 1; w < last + this.ways; w++) if (this.costOf[w] < this.costOf[best]) best = w;
    return best;
  }

  /**
   * The rows from the top down to way `to`, from the `skip`-th row on.
   * @returns {RowChoice[]}
   */
  rows(to, skip = 0) {
    const { ways, start } = this;
    const rows = [];
    for (let w = to; w !== this.origin; w = this.prevOf[w]) {
      const prev = this.prevOf[w];
      rows.push({
        first: start + Math.floor(prev / ways),
        end: start + Math.floor(w / ways),
        row: this.rowOf[prev],
        fill: this.fillOf[w],
      });
    }
    return rows.reverse().slice(skip);
  }
}
