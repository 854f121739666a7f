// Runs in the measured page before its own scripts. Each animation frame it
// notes the boxes of the pictures that intersect the window and whether each
// is shown (loaded, decoded size known, not hidden); a change of that list is
// kept with its time. The last change, when every picture in it is shown, is
// the moment the first screen became complete: nothing the window shows moved
// or arrived after it. Layout shifts are kept as the browser reports them.
// What the visitor sees jump is counted too, as the layout shifts miss it
// where a moved element is a new one to the browser (a picture wrapped by
// the montage): each time a picture shown in the window moves or changes
// size.
(() => {
  const changes = [];
  const shifts = [];
  const jumps = { moved: 0 };
  const shownAt = new Map();
  let last = null;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) if (!entry.hadRecentInput) shifts.push([entry.startTime, entry.value]);
  }).observe({ type: 'layout-shift', buffered: true });

  const shown = (img) =>
    img.complete && img.naturalWidth > 0 && img.checkVisibility({ opacityProperty: true, visibilityProperty: true });

  function frame() {
    const width = innerWidth;
    const height = innerHeight;
    const parts = [];
    let complete = true;
    for (const img of document.images) {
      const box = img.getBoundingClientRect();
      if (box.width < 1 || box.height < 1 || box.bottom <= 0 || box.top >= height || box.right <= 0 || box.left >= width)
        continue;
      const ready = shown(img);
      complete &&= ready;
      // Half pixels: a box that moves by less is not a visible move.
      const at = [box.left, box.top, box.width, box.height].map((v) => Math.round(v * 2)).join(',');
      parts.push(`${at},${ready ? 1 : 0}`);
      if (ready) {
        if (shownAt.has(img) && shownAt.get(img) !== at) jumps.moved++;
        shownAt.set(img, at);
      }
    }
    const signature = parts.join(' ');
    if (signature !== last) {
      changes.push({ time: performance.now(), complete: complete && parts.length > 0, pictures: parts.length });
      last = signature;
    }
    requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
  window.__pageload = { changes, shifts, jumps };
})();
