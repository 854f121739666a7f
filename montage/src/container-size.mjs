// Measuring the container and noticing when its size changes.

function px(value) {
  return parseFloat(value) || 0;
}

/**
 * Width of the container's content box in whole CSS pixels (rounded down, so
 * rows never overflow a fractional width); 0 while it is not rendered.
 * Read from the computed style, so transforms on the page do not scale it.
 */
export function innerWidth(el) {
  if (!el.getClientRects().length) return 0;
  const cs = window.getComputedStyle(el);
  const borders = px(cs.borderLeftWidth) + px(cs.borderRightWidth);
  const padding = px(cs.paddingLeft) + px(cs.paddingRight);
  const scrollbar = Math.max(0, el.offsetWidth - borders - el.clientWidth);
  let width = px(cs.width) - scrollbar;
  if (cs.boxSizing === 'border-box') width -= borders + padding;
  return Math.max(0, Math.floor(width + 1e-3));
}

/**
 * Calls `onResize` whenever the element's size may have changed: from a
 * ResizeObserver where the browser has one, else on window resize and
 * orientation change.
 */
export function watchResize(el, onResize) {
  if (typeof window.ResizeObserver === 'function') {
    new window.ResizeObserver(onResize).observe(el);
  } else {
    window.addEventListener('resize', onResize);
    window.addEventListener('orientationchange', onResize);
  }
}
