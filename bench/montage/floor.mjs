// The least a first layout can cost with this plug-in's page contract: every
// link moved into a div.am-wrapper that stays a direct child of the
// container, placed absolutely at its final offsets and size with the
// plug-in's wrapper rules (contained, skipped while far from the window),
// its picture covering it by the plug-in's picture rule, the container's
// height set once. A stand-in does only that, with no row search (a fixed
// grid of 200px boxes) and no option handling, and is timed on the
// benchmark's page next to this plug-in and the fastest peer, the three
// taking turns.
//   node bench/montage/floor.mjs [--runs 5] [--sizes 1000,5000]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { launchChromium } from '../../tests/montage/helpers/chromium.mjs';
import { LIBRARIES } from './libraries.mjs';
import { measure, median, openBenchPage, serveBench } from './page.mjs';

const STAND_IN = {
  name: 'wrap and place only',
  files: {},
  options: {},
  adapter: () => `{
    layout: function () {
      var el = document.getElementById('g');
      var rules = document.createElement('style');
      rules.textContent = '.floor > .am-wrapper { position: absolute; overflow: hidden; contain: strict; content-visibility: auto; }' +
        '.floor > .am-wrapper img { position: absolute; left: 0; top: 0; width: 100%; height: 100%; max-width: none; max-height: none; object-fit: cover; }';
      document.head.appendChild(rules);
      el.style.position = 'relative';
      el.className = 'floor';
      var nodes = Array.prototype.slice.call(el.childNodes);
      el.textContent = '';
      var rest = document.createDocumentFragment(), wrappers = document.createDocumentFragment(), count = 0;
      for (var i = 0; i < nodes.length; i++) {
        if (nodes[i].nodeType !== 1) { rest.appendChild(nodes[i]); continue; }
        var wrapper = document.createElement('div');
        wrapper.className = 'am-wrapper';
        wrapper.appendChild(nodes[i]);
        var w = wrapper.style, row = Math.floor(count / 6);
        w.left = (count % 6) * 200 + 'px'; w.top = row * 204 + 'px'; w.width = '196px'; w.height = '200px';
        wrappers.appendChild(wrapper);
        count++;
      }
      el.appendChild(rest);
      el.appendChild(wrappers);
      el.style.height = Math.ceil(count / 6) * 204 - 4 + 'px';
      el.getClientRects();
      return Promise.resolve();
    },
    box: function (link) { return link.parentNode; }
  }`,
};

const { values: args } = parseArgs({ options: { runs: { type: 'string', default: '5' }, sizes: { type: 'string', default: '1000,5000' } } });
const PEER = LIBRARIES.find((library) => library.name.startsWith('flickr'));
const MEASURED = [LIBRARIES[0], PEER, STAND_IN];

const dir = mkdtempSync(join(tmpdir(), 'montage-floor-'));
const server = await serveBench(dir);
const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
const table = [];
try {
  for (const count of args.sizes.split(',').map(Number)) {
    const times = new Map(MEASURED.map((library) => [library, []]));
    // Run 0 warms the browser's caches and is not counted.
    for (let run = 0; run <= Number(args.runs); run++) {
      for (const [i, library] of MEASURED.entries()) {
        const { page, cdp } = await openBenchPage(context, server.origin, dir, `floor-${i}-${count}.html`, library, count);
        const timing = await measure(page, cdp, 'layout');
        await page.close();
        if (run > 0) times.get(library).push(timing);
      }
    }
    for (const [library, runs] of times) {
      const row = { pictures: count, library: library.name };
      for (const key of ['geometry', 'drawn', 'busy']) row[`${key} ms`] = Number(median(runs.map((r) => r[key])).toFixed(1));
      table.push(row);
    }
  }
} finally {
  await browser.close();
  await server.close();
  rmSync(dir, { recursive: true, force: true });
}
console.log(`First layout, medians of ${args.runs} runs each; "${STAND_IN.name}" is the floor of the page contract.`);
console.table(table);
