// Target height of each row.

/**
 * Maps a row index to [0, 1) with a 32-bit integer mix, so neighbouring rows
 * get unrelated values while the same index always gets the same one.
 */
function unitHash(index) {
  let h = Math.imul(index ^ 0x5bd1e995, 0x9e3779b1);
  h ^= h >>> 15;
  h = Math.imul(h, 0x85ebca6b);
  h ^= h >>> 13;
  h = Math.imul(h, 0xc2b2ae35);
  h ^= h >>> 16;
  return (h >>> 0) / 4294967296;
}

function clamp(value, low, high) {
  return value < low ? low : value > high ? high : value;
}

/**
 * Lowest and highest row target: alternateHeightRange clipped to minh..maxh
 * with alternate heights, else maxh for both.
 *
 * @param {{minh: number, maxh: number, alternateHeight: boolean, range: {min: number, max: number}}} o
 *   normalised options
 */
export function targetRange(o) {
  if (!o.alternateHeight) return { low: o.maxh, high: o.maxh };
  return { low: clamp(o.range.min, o.minh, o.maxh), high: clamp(o.range.max, o.minh, o.maxh) };
}

/**
 * Returns a function giving the whole-pixel target height of row `index`,
 * spread over targetRange(o) by the index alone.
 *
 * @param {Parameters<typeof targetRange>[0]} o normalised options
 * @returns {(index: number) => number}
 */
export function rowTargets(o) {
  const { low, high } = targetRange(o);
  return (index) => Math.round(low + unitHash(index) * (high - low));
}
