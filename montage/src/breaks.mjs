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
 * Splits the pictures `ratios[start..]` into rows, the first of which is row
 * number `firstRow`, minimising the sum of the rows' costs.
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
 * @param {number[]} ratios picture proportions (width / height)
 * @param {number} width inner width of the container in whole pixels
 * @param {object} o normalised options
 * @param {(row: number) => number} target target height of a row
 * @param {number} start first picture to place
 * @param {number} firstRow index of the first row placed
 * @returns {{first: number, end: number, row: number, fill: number}[]} rows in order
 */
export function chooseRows(ratios, width, o, target, start, firstRow) {
  const n = ratios.length;
  if (start >= n) return [];
  const { low, high } = targetRange(o);
  const ways = low < high ? WAYS : 1;
  const points = n - start + 1;
  // Way `s` of break point p (the p-th picture from `start`) lives at index
  // p * ways + s: the number of rows so far, the path's cost, the way it came
  // from, and the fill height of the row that led to it.
  const rowOf = new Int32Array(points * ways);
  const costOf = new Float64Array(points * ways).fill(Infinity);
  const prevOf = new Int32Array(points * ways);
  const fillOf = new Float64Array(points * ways);
  // Target of each row number from firstRow on, looked up once; -1 until then.
  const targets = new Float64Array(points).fill(-1);
  const origin = firstRow % ways;
  rowOf[origin] = firstRow;
  costOf[origin] = 0;
  prevOf[origin] = -1;

  // This loop runs once per page load, mostly before the script engine has
  // compiled it: it keeps to local variables and typed arrays.
  const filler = new RowFill(points);
  const floor = Math.min(o.minw, width);
  const minBox = Math.max(floor, 1);
  const margin = o.margin;
  const minh = o.minh;
  for (let p = 0; p < points - 1; p++) {
    const base = p * ways;
    filler.reset(floor);
    for (let end = start + p + 1; end <= n; end++) {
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
      if (fill < minh) break;
    }
  }

  const last = (points - 1) * ways;
  let best = last;
  for (let w = last + 1; w < last + ways; w++) if (costOf[w] < costOf[best]) best = w;
  const rows = [];
  for (let w = best; w !== origin; w = prevOf[w]) {
    const prev = prevOf[w];
    rows.push({
      first: start + Math.floor(prev / ways),
      end: start + Math.floor(w / ways),
      row: rowOf[prev],
      fill: fillOf[w],
    });
  }
  return rows.reverse();
}
