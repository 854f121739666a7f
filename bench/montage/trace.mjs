// Where the time of a first layout goes: the benchmark's page and timing,
// recorded as a Chromium trace, with the main thread's time split into
// script, style recalculation, layout, paint and the rest.
//   node bench/montage/trace.mjs [--size 1000] [--runs 3] [--library NAME] [--events N] [--profile] [--placed]
// --library picks the first library whose name contains the word (this
// plug-in by default); --events lists the N trace events taking the most
// time of their own; --profile also samples the script every 50 µs and lists
// the functions taking the most time of their own; --placed traces on until
// every picture is placed (the steps after the first frame included) and
// adds the time until then.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { launchChromium } from '../../tests/montage/helpers/chromium.mjs';
import { LIBRARIES } from './libraries.mjs';
import { benchPage, median, serveBench } from './page.mjs';

const CATEGORIES = [
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'v8.execute',
  'v8',
  'blink',
  'cc',
  'gpu',
];

// Main-thread trace events by the kind of work they stand for. An event not
// named here is of its parent's kind, or "other" at the top of a task: work
// nested in a style recalculation is style, a layout forced by a script is
// layout, not script.
const KINDS = {
  script: ['FunctionCall', 'EvaluateScript', 'v8.compile', 'V8.Execute', 'v8.run', 'v8.callFunction', 'RunMicrotasks',
    'FireAnimationFrame', 'EventDispatch', 'TimerFire', 'MinorGC', 'MajorGC', 'V8.GC_SCAVENGER', 'BlinkGC.AtomicPhase'],
  style: ['UpdateLayoutTree', 'Document::recalcStyle', 'Document::rebuildLayoutTree', 'ParseAuthorStyleSheet'],
  layout: ['Layout', 'LocalFrameView::performLayout', 'UpdateLayerTree', 'IntersectionObserverController::computeIntersections'],
  paint: ['PrePaint', 'Paint', 'PaintImage', 'Layerize', 'CompositeLayers', 'Commit', 'UpdateLayer', 'Decode Image',
    'Blink.PrePaint.UpdateTime', 'Blink.Paint.UpdateTime', 'Blink.CompositingInputs.UpdateTime', 'CullRectUpdate',
    'LocalFrameView::RunPrePaintLifecyclePhase', 'LocalFrameView::RunPaintLifecyclePhase'],
};
const KIND_OF = new Map(Object.entries(KINDS).flatMap(([kind, names]) => names.map((name) => [name, kind])));

const { values: args } = parseArgs({
  options: {
    size: { type: 'string', default: '1000' },
    runs: { type: 'string', default: '3' },
    library: { type: 'string' },
    events: { type: 'string', default: '12' },
    profile: { type: 'boolean', default: false },
    placed: { type: 'boolean', default: false },
  },
});
const COUNT = Number(args.size);
const library = args.library ? LIBRARIES.find((l) => l.name.includes(args.library)) : LIBRARIES[0];
if (!library) throw new Error(`no library named like "${args.library}"`);

/** Complete events (durations in ms) of the renderer's main thread, B/E pairs joined. */
function mainThreadEvents(events) {
  const mains = events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const busiest = new Map();
  const spans = [];
  for (const { pid, tid } of mains) {
    const open = [];
    const own = [];
    for (const e of events) {
      if (e.pid !== pid || e.tid !== tid) continue;
      if (e.ph === 'X' && e.dur) own.push({ name: e.name, ts: e.ts, dur: e.dur });
      else if (e.ph === 'B') open.push(e);
      else if (e.ph === 'E' && open.length) {
        const b = open.pop();
        own.push({ name: b.name, ts: b.ts, dur: e.ts - b.ts });
      }
    }
    busiest.set(own, own.reduce((sum, e) => sum + e.dur, 0));
    spans.push(own);
  }
  return spans.sort((a, b) => busiest.get(b) - busiest.get(a))[0] || [];
}

/**
 * Time each event name and each kind of work spent in itself rather than in
 * events nested inside it, in ms.
 */
function ownTimes(events) {
  const sorted = [...events].sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const own = new Map();
  const kinds = { script: 0, style: 0, layout: 0, paint: 0, other: 0 };
  const stack = [];
  for (const e of sorted) {
    while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= e.ts) stack.pop();
    const parent = stack[stack.length - 1];
    const kind = KIND_OF.get(e.name) || (parent ? parent.kind : 'other');
    if (parent) {
      own.set(parent.name, own.get(parent.name) - e.dur / 1000);
      kinds[parent.kind] -= e.dur / 1000;
    }
    own.set(e.name, (own.get(e.name) || 0) + e.dur / 1000);
    kinds[kind] += e.dur / 1000;
    stack.push({ ...e, kind });
  }
  return { own, kinds };
}

/** The functions taking the most time of their own in a CPU profile, in ms. */
function hotFunctions(profile, count) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const own = new Map();
  profile.samples.forEach((id, i) => {
    const { functionName, url, lineNumber, columnNumber } = byId.get(id).callFrame;
    const key = `${functionName || '(anonymous)'} ${url.split('/').pop()}:${lineNumber + 1}:${columnNumber + 1}`;
    own.set(key, (own.get(key) || 0) + (profile.timeDeltas[i] || 0) / 1000);
  });
  return [...own.entries()].sort((a, b) => b[1] - a[1]).slice(0, count);
}

const dir = mkdtempSync(join(tmpdir(), 'montage-trace-'));
const server = await serveBench(dir);
const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
writeFileSync(join(dir, 'trace.html'), benchPage(library, COUNT));

const runs = [];
try {
  // The first run warms the browser's caches and is not counted.
  for (let run = 0; run <= Number(args.runs); run++) {
    const page = await context.newPage();
    await page.goto(`${server.origin}/pages/trace.html`, { waitUntil: 'load', timeout: 120000 });
    await page.evaluate(() => document.body.offsetHeight);
    const cdp = await context.newCDPSession(page);
    if (args.profile) {
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', { interval: 50 });
      await cdp.send('Profiler.start');
    }
    await browser.startTracing(page, { categories: CATEGORIES });
    // Started from a timer, so that the library's script runs inside a
    // FunctionCall event: script run straight from the test driver's
    // evaluation leaves no event of its own in the trace.
    const timing = await page.evaluate(() => new Promise((resolve) => setTimeout(() => resolve(window.timed('layout')))));
    if (args.placed) timing.placed = await page.evaluate(() => window.placed);
    const trace = JSON.parse((await browser.stopTracing()).toString());
    const profile = args.profile ? (await cdp.send('Profiler.stop')).profile : null;
    await page.close();
    if (run === 0) continue;
    const { own, kinds } = ownTimes(mainThreadEvents(trace.traceEvents));
    runs.push({ timing, kinds, own, hot: profile && hotFunctions(profile, Number(args.events)) });
  }
} finally {
  await browser.close();
  await server.close();
  rmSync(dir, { recursive: true, force: true });
}

console.log(`${library.name}, ${COUNT} pictures: medians of ${runs.length} traced runs (tracing slows every part a little)`);
const summary = { 'geometry ms': median(runs.map((r) => r.timing.geometry)), 'drawn ms': median(runs.map((r) => r.timing.drawn)) };
if (args.placed) summary['placed ms'] = median(runs.map((r) => r.timing.placed));
for (const kind of Object.keys(runs[0].kinds)) summary[`${kind} ms`] = median(runs.map((r) => r.kinds[kind]));
console.table(Object.fromEntries(Object.entries(summary).map(([k, v]) => [k, Number(v.toFixed(1))])));

const last = runs[runs.length - 1];
console.log('Trace events by own time, last run:');
console.table([...last.own.entries()].sort((a, b) => b[1] - a[1]).slice(0, Number(args.events))
  .map(([name, ms]) => ({ event: name, ms: Number(ms.toFixed(2)) })));
if (last.hot) {
  console.log('Functions by own time, last run:');
  console.table(last.hot.map(([name, ms]) => ({ function: name, ms: Number(ms.toFixed(2)) })));
}
