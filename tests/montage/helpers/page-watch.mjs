// Watching a fixture page: its layouts (logged by the fixture's hooks), its
// animation frames, and which wrappers get their styles written.

/** Waits until gallery `id` has been laid out at least `count` times. */
export function waitForLayouts(page, count = 1, id = 'g') {
  return page.waitForFunction(
    ([id, count]) => window.__layouts.filter((l) => l.id === id).length >= count,
    [id, count],
  );
}

/**
 * Waits until `frames` animation frames have passed since the last layout;
 * fails if layouts keep coming for seconds.
 */
export function waitForQuiet(page, frames = 10) {
  return page.waitForFunction(
    (frames) => {
      const last = window.__layouts[window.__layouts.length - 1];
      return window.__frame - (last ? last.frame : 0) >= frames;
    },
    frames,
    { timeout: 5000 },
  );
}

/** The layouts of gallery `id` logged on the page so far. */
export function layoutsOf(page, id = 'g') {
  return page.evaluate((id) => window.__layouts.filter((l) => l.id === id), id);
}

/**
 * Starts recording which wrappers of gallery `id` (by index in document
 * order) get style changes, on them or inside them.
 */
export function watchTouches(page, id = 'g') {
  return page.evaluate((id) => {
    const container = document.getElementById(id);
    window.__touched = window.__touched || {};
    const touched = (window.__touched[id] = new Set());
    new MutationObserver((records) => {
      for (const record of records) {
        const wrapper = record.target.closest('.am-wrapper');
        if (!wrapper || !container.contains(wrapper)) continue;
        touched.add(Array.prototype.indexOf.call(container.querySelectorAll('.am-wrapper'), wrapper));
      }
    }).observe(container, { attributes: true, subtree: true });
  }, id);
}

/** Indexes of the wrappers touched since watchTouches, ascending. */
export function touchedWrappers(page, id = 'g') {
  return page.evaluate((id) => Array.from(window.__touched[id]).sort((a, b) => a - b), id);
}
