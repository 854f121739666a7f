// Measuring the container and noticing when its size changes.

function px(value) {
  return parseFloat(value) || 0;
}

/**
 * The container's content box as the gallery needs it: `width`, its width
 * in whole CSS pixels (rounded down, so rows never overflow a fractional
 * width; 0 while it is not rendered); `left` and `top`, the content box's
 * offsets from the padding box, where absolute offsets start; and
 * `heightExtra`, what its `height` property must add to the content height
 * (padding and borders when it sizes the border box). Read from the computed
 * style, so transforms on the page do not scale it.
 *
 * @param {HTMLElement} el
 * @returns {{width: number, left: number, top: number, heightExtra: number}}
 */
export function measureContainer(el) {
  if (!el.getClientRects().length) return { width: 0, left: 0, top: 0, heightExtra: 0 };
  const cs = window.getComputedStyle(el);
  const borders = px(cs.borderLeftWidth) + px(cs.borderRightWidth);
  const padding = px(cs.paddingLeft) + px(cs.paddingRight);
  const scrollbar = Math.max(0, el.offsetWidth - borders - el.clientWidth);
  let width = px(cs.width) - scrollbar;
  let heightExtra = 0;
  if (cs.boxSizing === 'border-box') {
    width -= borders + padding;
    heightExtra = px(cs.borderTopWidth) + px(cs.borderBottomWidth) + px(cs.paddingTop) + px(cs.paddingBottom);
  }
  return {
    width: Math.max(0, Math.floor(width + 1e-3)),
    left: px(cs.paddingLeft),
    top: px(cs.paddingTop),
    heightExtra,
  };
}

/**
 * Calls `onResize` whenever the element's size may have changed: from a
 * ResizeObserver where the browser has one, else on window resize and
 * orientation change.
 *
 * @returns {() => void} stops watching
 */
export function watchResize(el, onResize) {
  if (typeof window.ResizeObserver === 'function') {
    const observer = new window.ResizeObserver(onResize);
    observer.observe(el);
    return () => observer.disconnect();
  }
  window.addEventListener('resize', onResize);
  window.addEventListener('orientationchange', onResize);
  return () => {
    window.removeEventListener('resize', onResize);
    window.removeEventListener('orientationchange', onResize);
  };
}
