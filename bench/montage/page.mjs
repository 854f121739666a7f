// The benchmark page: one library laying out a gallery of mixed pictures,
// with the hooks that time it and read its boxes. Shared by run.mjs and
// trace.mjs, so a trace looks at exactly the work the benchmark times.

import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { mixedPictures, pictureUrl } from '../../tests/montage/helpers/fixture.mjs';
import { montageScript } from '../../tests/montage/helpers/montage-script.mjs';
import { startServer } from '../../tests/montage/helpers/server.mjs';
import { LIBRARIES, libraryTags } from './libraries.mjs';

/** Inner width of the gallery container. */
export const WIDTH = 1200;

/** Points of the hit-test grid over the window's part of the gallery. */
const GRID_COLUMNS = 16;
const GRID_ROWS = 12;

/** How long frames are watched after every picture is placed, in ms. */
const SETTLE_MS = 200;

/**
 * Markup of the links to `pictures`, numbered from `first`, one a line as
 * published pages write them; with `hold`, pictures the server holds back
 * until released (see startServer), so only their attributes give their size.
 */
export const links = (pictures, first, hold) =>
  pictures.map((p, i) => `<a href="#p${first + i}"><img src="${pictureUrl({ ...p, hold })}" width="${p.width}" height="${p.height}" alt=""></a>`).join('\n');

/**
 * The page laying out `count` pictures with `library` (an entry of
 * LIBRARIES); with `hold`, pictures still arriving (see links).
 */
export function benchPage(library, count, hold) {
  return `<!doctype html>
<html><head><meta charset="utf-8"><link rel="icon" href="data:,">
<style>
html { overflow-y: scroll; }
body { margin: 0; }
#g { width: ${WIDTH}px; }
.am-wrapper { float: left; position: relative; overflow: hidden; }
.am-wrapper img { border-width: 0; outline: none; position: absolute; }
</style>
<script src="/lib/jquery-1.js"></script>
<script src="${library.script ? library.script.url : '/lib/jquery.montage.min.js'}"></script>
${libraryTags(library)}
</head><body>
<div id="g">${links(mixedPictures(count), 0, hold)}</div>
<script>
window.bench = ${library.adapter(library.options)};
// Runs bench[action](arg) and resolves with the milliseconds until the
// library reported it done and the page's layout was brought up to date
// ("geometry"), and until the browser had drawn the first frame after that
// ("drawn"). A frame is watched from before the library starts, so that a
// library finishing inside an animation frame is measured to the end of that
// same frame, and one finishing in a plain task to the end of the next.
// window.placed is then set to a promise of the milliseconds until every
// picture has its place ("all placed"): for a library that places some after
// it returns, when bench.placed() (asked before it starts) resolves; for the
// others, when it reports done.
window.timed = function (action, arg) {
  var placed = window.bench.placed ? window.bench.placed() : null;
  return new Promise(function (resolve) {
    var t0 = performance.now(), geometry = -1;
    var channel = new MessageChannel();
    var tick = function () { channel.port2.postMessage(0); };
    // A message posted from a frame callback arrives once that frame is drawn.
    channel.port1.onmessage = function () {
      if (geometry < 0) return requestAnimationFrame(tick);
      channel.port1.close();
      resolve({ geometry: geometry, drawn: performance.now() - t0 });
    };
    requestAnimationFrame(tick);
    var done = Promise.resolve(window.bench[action](arg)).then(function () {
      document.body.offsetHeight;
      geometry = performance.now() - t0;
    });
    window.placed = (placed || done).then(function () {
      document.body.offsetHeight;
      return performance.now() - t0;
    });
  });
};
// The visitor's view, alike for every library: once each frame after the
// call is drawn, which picture lies under each point of a GRID grid over the
// window's part of the gallery ("-" where none does). A picture is the link
// under the point, or the one link inside the box hit (a box whose content
// the browser has not laid out yet is hit as a whole).
window.grid = function () {
  var g = document.getElementById('g'), r = g.getBoundingClientRect();
  var left = Math.max(r.left, 0), right = Math.min(r.right, innerWidth);
  var top = Math.max(r.top, 0), bottom = Math.min(r.bottom, innerHeight);
  var cells = [];
  for (var j = 0; j < ${GRID_ROWS}; j++) {
    for (var i = 0; i < ${GRID_COLUMNS}; i++) {
      var hit = document.elementFromPoint(left + (i + 0.5) * (right - left) / ${GRID_COLUMNS}, top + (j + 0.5) * (bottom - top) / ${GRID_ROWS});
      var link = hit && hit.closest('a[href]');
      if (!link && hit && hit !== g && g.contains(hit)) {
        var inside = hit.querySelectorAll('a[href]');
        if (inside.length === 1) link = inside[0];
      }
      cells.push(link && g.contains(link) ? link.getAttribute('href') : '-');
    }
  }
  return cells.join(' ');
};
// Runs bench[action](arg), reads the grid once every frame after it is
// drawn, and resolves with the milliseconds from the call to the end of the
// first frame from which on the grid stays what it is once everything has
// settled ("screen"), and until every picture is placed ("placed", as timed
// measures it). Frames are watched until SETTLE_MS after "placed".
window.screens = function (action, arg) {
  var placed = window.bench.placed ? window.bench.placed() : null;
  return new Promise(function (resolve) {
    var t0 = performance.now(), frames = [], placedAt = -1;
    var channel = new MessageChannel();
    var tick = function () { channel.port2.postMessage(0); };
    channel.port1.onmessage = function () {
      var now = performance.now() - t0;
      frames.push({ t: now, grid: window.grid() });
      if (placedAt < 0 || now < placedAt + ${SETTLE_MS}) return requestAnimationFrame(tick);
      channel.port1.close();
      var final = window.grid(), first = frames.length;
      while (first > 0 && frames[first - 1].grid === final) first--;
      resolve({ screen: first < frames.length ? frames[first].t : now, placed: placedAt, frames: frames.length });
    };
    requestAnimationFrame(tick);
    var done = Promise.resolve(window.bench[action](arg));
    (placed || done).then(function () {
      document.body.offsetHeight;
      placedAt = performance.now() - t0;
    });
  });
};
window.boxes = function (count) {
  return Array.prototype.slice.call(document.querySelectorAll('#g a'), 0, count).map(function (link) {
    var r = window.bench.box(link).getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
};
</script>
</body></html>`;
}

/**
 * Times `bench[action](arg)` on a loaded benchmark page: `geometry`, `drawn`
 * and `placed` as window.timed measures them, and `busy`, the main thread's
 * busy time from the call to "drawn", in ms. `cdp` is the page's CDP session
 * with the Performance domain enabled.
 */
export async function measure(page, cdp, action, arg) {
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  // Start from a finished layout, so no library pays for the page's own.
  await page.evaluate(() => document.body.offsetHeight);
  const start = await busy();
  const { geometry, drawn } = await page.evaluate(([action, arg]) => window.timed(action, arg), [action, arg]);
  const busyMs = ((await busy()) - start) * 1000;
  return { busy: busyMs, geometry, drawn, placed: await page.evaluate(() => window.placed) };
}

/** The middle value of `values` (the upper one of an even count). */
export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/**
 * Writes the page laying out `count` pictures with `library` as `name` in
 * `dir`, served at `origin`, and opens it in `context` with a CDP session
 * ready for measure(). Resolves with `{page, cdp}` once the page has loaded.
 */
export async function openBenchPage(context, origin, dir, name, library, count, hold) {
  writeFileSync(join(dir, name), benchPage(library, count, hold));
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  // Pictures held back never let the page's load event come.
  await page.goto(`${origin}/pages/${name}`, { waitUntil: hold ? 'domcontentloaded' : 'load', timeout: 120000 });
  return { page, cdp };
}

/**
 * Starts the loopback server for benchmark pages written to `dir`, with
 * jQuery, the built plug-in and every library's files.
 */
export async function serveBench(dir) {
  const require = createRequire(import.meta.url);
  const files = {
    '/lib/jquery-1.js': require.resolve('jquery/dist/jquery.min.js'),
    '/lib/jquery.montage.min.js': await montageScript(),
  };
  for (const library of LIBRARIES) {
    Object.assign(files, library.files);
    if (library.script) files[library.script.url] = library.script.file;
  }
  return startServer({ dir, files });
}
