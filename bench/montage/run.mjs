// Benchmark: the same pictures laid out by this plug-in, justifiedGallery and
// flickr-justified-gallery in Chromium, into the same container width.
//   node bench/montage/run.mjs [--runs N] [--sizes 1000,5000] [--peers NAME,...]
// --peers measures only the peers whose names contain one of the words given
// (this plug-in is always measured: every ratio is to its figures).
// For each library and gallery size it prints the median time to lay the
// gallery out, how evenly full rows meet the 200px target, how ragged their
// right edges are, and how many earlier rows move when 100 pictures are
// appended. Times run from the call into the library; "geometry" ends when
// the library returns or reports completion and the page's layout is up to
// date, "drawn" when the browser has drawn the first frame after that, and
// "busy" is the main thread's busy time over the same span to "drawn"; "all
// placed" ends when every box has its final place and size (this plug-in
// places the pictures far from the window after its first frame and tells
// with its montagelayout event; the peers have placed all by "geometry").
// The pictures are SVGs of known sizes, loaded before timing starts, and
// every library is given their sizes by width/height attributes.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { launchChromium } from '../../tests/montage/helpers/chromium.mjs';
import { mixedPictures } from '../../tests/montage/helpers/fixture.mjs';
import { LIBRARIES, TARGET } from './libraries.mjs';
import { WIDTH, links, measure, median, openBenchPage, serveBench } from './page.mjs';

const APPENDED = 100;
// A library whose layout takes longer than this is measured once.
const SLOW_MS = 10000;

const { values: args } = parseArgs({ options: { runs: { type: 'string', default: '5' }, sizes: { type: 'string', default: '1000,5000' }, peers: { type: 'string' } } });
const RUNS = Number(args.runs);
const SIZES = args.sizes.split(',').map(Number);
const MEASURED = LIBRARIES.filter(
  (library, i) => i === 0 || !args.peers || args.peers.split(',').some((word) => library.name.includes(word)),
);

function rowsOf(boxes) {
  const rows = new Map();
  boxes.forEach((box, i) => {
    const key = Math.round(box[1]);
    if (!rows.has(key)) rows.set(key, []);
    rows.get(key).push(i);
  });
  return [...rows.entries()].sort((a, b) => a[0] - b[0]).map(([, members]) => members);
}

/** Quality of a layout: RMS deviation of full rows from the target, and their largest gap at the right edge. */
function quality(boxes) {
  const full = rowsOf(boxes).slice(0, -1);
  const left = Math.min(...boxes.map((b) => b[0]));
  let squares = 0;
  let ragged = 0;
  for (const row of full) {
    squares += (boxes[row[0]][3] - TARGET) ** 2;
    const end = Math.max(...row.map((i) => boxes[i][0] + boxes[i][2]));
    ragged = Math.max(ragged, Math.abs(left + WIDTH - end));
  }
  return { rows: full.length + 1, rms: Math.sqrt(squares / full.length), ragged };
}

/** Rows, except the last, with any picture that moved or changed size. */
function movedRows(before, after) {
  const moved = (i) => before[i].some((v, k) => Math.abs(v - after[i][k]) > 0.5);
  return rowsOf(before).slice(0, -1).filter((row) => row.some(moved)).length;
}

async function runOnce(context, origin, dir, library, count, run) {
  const name = `bench-${LIBRARIES.indexOf(library)}-${count}-${run}.html`;
  const { page, cdp } = await openBenchPage(context, origin, dir, name, library, count);
  const layout = await measure(page, cdp, 'layout');
  // Let any follow-up work a library schedules after its layout finish.
  await page.waitForTimeout(300);
  const before = await page.evaluate((count) => window.boxes(count), count);
  const append = await measure(page, cdp, 'append', links(mixedPictures(APPENDED, 99), count));
  const after = await page.evaluate((count) => window.boxes(count), count);
  await page.close();
  return { layout, append, ...quality(before), moved: movedRows(before, after) };
}

const dir = mkdtempSync(join(tmpdir(), 'montage-bench-'));
const server = await serveBench(dir);
const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });

const results = [];
try {
  for (const count of SIZES) {
    // The first run of each library warms the browser's caches and is not
    // counted, unless it took so long that repeating it would take minutes.
    // The counted runs take turns, so a machine busy with other work slows
    // every library alike rather than whichever was measured then.
    const runs = new Map();
    const slow = new Set();
    for (const library of MEASURED) {
      const first = await runOnce(context, server.origin, dir, library, count, 0);
      if (first.layout.drawn > SLOW_MS) slow.add(library);
      runs.set(library, slow.has(library) ? [first] : []);
    }
    for (let run = 1; run <= RUNS; run++) {
      for (const library of MEASURED) {
        if (!slow.has(library)) runs.get(library).push(await runOnce(context, server.origin, dir, library, count, run));
      }
      process.stderr.write(`${count} pictures: run ${run} of ${RUNS}\n`);
    }
    for (const library of MEASURED) {
      const done = runs.get(library);
      const pick = (f) => median(done.map(f));
      results.push({
        count,
        library,
        runs: done.length,
        figures: {
          'layout geometry ms': pick((r) => r.layout.geometry),
          'layout drawn ms': pick((r) => r.layout.drawn),
          'layout busy ms': pick((r) => r.layout.busy),
          'layout all placed ms': pick((r) => r.layout.placed),
          rows: pick((r) => r.rows),
          'RMS dev px': pick((r) => r.rms),
          'ragged px': pick((r) => r.ragged),
          [`append ${APPENDED} busy ms`]: pick((r) => r.append.busy),
          'rows moved': pick((r) => r.moved),
        },
      });
    }
  }
} finally {
  await browser.close();
  await server.close();
  rmSync(dir, { recursive: true, force: true });
}

// Every figure with its ratio to this plug-in's figure for the same gallery
// size, measured in this run: a peer at x2.00 takes twice the time.
const cell = (value, base) => `${value.toFixed(Number.isInteger(value) ? 0 : 1)} x${base > 0 ? (value / base).toFixed(2) : '-'}`;
const table = results.map(({ count, library, runs, figures }) => {
  const own = results.find((r) => r.count === count && r.library === LIBRARIES[0]).figures;
  const row = { pictures: count, library: library.name, runs };
  for (const [name, value] of Object.entries(figures)) row[name] = cell(value, own[name]);
  return row;
});
console.log(`Container ${WIDTH}px, target row height ${TARGET}px (150..250), gaps 4px; medians of the runs shown,`);
console.log(`each with its ratio to the figure of ${LIBRARIES[0].name} for the same number of pictures.`);
console.table(table);

// The timings again as figure lines for the bench job's closing table: this
// plug-in's figure against each peer's for the same gallery size.
for (const { count, library, figures } of results) {
  if (library === LIBRARIES[0]) continue;
  const own = results.find((r) => r.count === count && r.library === LIBRARIES[0]).figures;
  for (const name of Object.keys(figures).filter((key) => key.endsWith(' ms'))) {
    const [ours, peer] = [own[name], figures[name]];
    console.log(['figure', `montage, ${count} pictures, ${name.slice(0, -3)}`, `${ours.toFixed(1)} ms`,
      `${peer.toFixed(1)} ms (${library.name})`, peer > 0 ? (ours / peer).toFixed(2) : '-', '-'].join('\t'));
  }
}
