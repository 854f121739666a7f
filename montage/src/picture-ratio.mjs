// Proportions of a picture (width / height) as the layout sees them.

/** Ratio given to a picture that failed to load or declares no size. */
const NEUTRAL_RATIO = 4 / 3;

function ratio(width, height) {
  const r = width / height;
  return r > 0 && isFinite(r) ? r : NEUTRAL_RATIO;
}

/**
 * Width / height of an <img>: its natural size once the browser is done with
 * it (a failed image has none and gets the neutral ratio); while it is still
 * loading, the size its width and height attributes declare, if any.
 */
export function pictureRatio(img) {
  if (!img) return NEUTRAL_RATIO;
  if (img.complete) return ratio(img.naturalWidth, img.naturalHeight);
  return ratio(parseFloat(img.getAttribute('width')), parseFloat(img.getAttribute('height')));
}
