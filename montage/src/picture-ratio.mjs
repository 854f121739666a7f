// Proportions of a picture (width / height) as the layout sees them.

/** Ratio given to a picture that failed to load or declares no size. */
const NEUTRAL_RATIO = 4 / 3;

/**
 * A loaded picture whose shape is this close to the one it declares is taken
 * at the declared shape: it is a resized copy of the declared picture, its
 * width rounded to whole pixels, and laying the rows out again for that
 * would move them by a pixel as each picture arrives.
 */
const SAME_SHAPE = 0.015;

function ratio(width, height) {
  const r = width / height;
  return r > 0 && isFinite(r) ? r : NaN;
}

/**
 * Width / height of an <img>: its natural size once the browser is done with
 * it (a failed image has none and gets the neutral ratio), unless that is the
 * shape its width and height attributes declare but for rounding; while it is
 * still loading, the declared size, if any.
 */
export function pictureRatio(img) {
  if (!img) return NEUTRAL_RATIO;
  const declared = ratio(parseFloat(img.getAttribute('width')), parseFloat(img.getAttribute('height')));
  if (!img.complete) return declared || NEUTRAL_RATIO;
  const natural = ratio(img.naturalWidth, img.naturalHeight);
  if (!natural) return NEUTRAL_RATIO;
  return Math.abs(natural / declared - 1) < SAME_SHAPE ? declared : natural;
}
