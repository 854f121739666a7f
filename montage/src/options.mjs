/**
 * Options of `$(container).montage(options)`. Lengths are CSS pixels and are
 * rounded to whole pixels. Omitted or invalid values take the defaults below;
 * unknown keys are ignored.
 *
 * @typedef {Object} MontageOptions
 * @property {number} [margin=0] Gap between neighbouring pictures and between
 *   rows. There is none at the container's edges.
 * @property {number} [minw=70] No picture box is narrower than this (unless
 *   the container itself is). A picture that would be narrower keeps its
 *   proportions and is cropped at top and bottom.
 * @property {number} [minh=20] Lowest height of a row (at least 1).
 * @property {number} [maxh=250] Highest height of a row; it is raised to minh
 *   if it is lower. Without alternateHeight it is also every row's target.
 * @property {boolean} [fillLastRow=false] Justify the last row to the full
 *   width as well, as long as that keeps it within maxh. Otherwise the last
 *   row keeps its target height and stands left-aligned.
 * @property {boolean} [alternateHeight=false] Give every row its own target
 *   height, taken from alternateHeightRange by the row's index alone, so that
 *   laying the gallery out again gives each row the same target.
 * @property {{min: number, max: number}} [alternateHeightRange={min: 100, max: 300}]
 *   Range of the per-row targets. It is clipped to minh..maxh (the bounds
 *   win); a range wholly above maxh gives every row maxh, one wholly below
 *   minh gives minh.
 */

/** @type {Readonly<MontageOptions>} */
const DEFAULTS = Object.freeze({
  margin: 0,
  minw: 70,
  minh: 20,
  maxh: 250,
  fillLastRow: false,
  alternateHeight: false,
  alternateHeightRange: Object.freeze({ min: 100, max: 300 }),
});

function pixels(value, fallback) {
  const n = typeof value === 'string' ? parseFloat(value) : value;
  return typeof n === 'number' && isFinite(n) && n >= 0 ? Math.round(n) : fallback;
}

function flag(value, fallback) {
  return typeof value === 'boolean' ? value : fallback;
}

/**
 * Completes and checks user options. The result is what the layout works
 * with: whole pixels, minh >= 1, maxh >= minh, range.min <= range.max.
 *
 * @param {MontageOptions} [user]
 * @returns {{margin: number, minw: number, minh: number, maxh: number,
 *   fillLastRow: boolean, alternateHeight: boolean, range: {min: number, max: number}}}
 */
export function normalizeOptions(user) {
  const o = user && typeof user === 'object' ? user : {};
  const minh = Math.max(1, pixels(o.minh, DEFAULTS.minh));
  const maxh = Math.max(minh, pixels(o.maxh, DEFAULTS.maxh));
  const r = o.alternateHeightRange && typeof o.alternateHeightRange === 'object' ? o.alternateHeightRange : {};
  const a = pixels(r.min, DEFAULTS.alternateHeightRange.min);
  const b = pixels(r.max, DEFAULTS.alternateHeightRange.max);
  return {
    margin: pixels(o.margin, DEFAULTS.margin),
    minw: pixels(o.minw, DEFAULTS.minw),
    minh,
    maxh,
    fillLastRow: flag(o.fillLastRow, DEFAULTS.fillLastRow),
    alternateHeight: flag(o.alternateHeight, DEFAULTS.alternateHeight),
    range: { min: Math.min(a, b), max: Math.max(a, b) },
  };
}
