// Page-loading benchmark: a gallery of 120 camera-sized photographs, all on
// one page and 24 a page, served over HTTP on a loopback port and opened in
// Chromium on a throttled line (1.6 Mbps down, 750 kbps up, 150 ms round
// trip, no cache) in a desktop window (1280x800) and a phone's (412x823,
// 2.625 device pixels a pixel, touch). Per case: when the first screen was
// complete (every picture the window shows loaded and at its final box), the
// bytes received by then and in all while the visitor does not scroll (until
// the network is quiet, or the time limit), the cumulative layout shift and
// the jumps the visitor sees that it misses; then,
// unthrottled, the width of the file the lightbox shows for the first
// picture, whether the portrait stored sideways stands upright in its tile,
// and axe-core's serious and critical findings. Each figure is printed
// beside its aim, and beside today's output when --baseline names it.
//   node bench/pageload/run.mjs [--ours EXE|DIR] [--baseline EXE|DIR] [--limit S]
//                               [--pages all,paged] [--windows desktop,phone] [--shots DIR]
// EXE is a build's bin/swhost.exe, which publishes the site; DIR a site it
// published already (index.html and paged.html). --ours defaults to the
// swhost.exe of TILORA_BUILD (or build/). A case still loading at the limit
// (60 s) shows what it had by then. --shots saves each window as the load
// left it.

import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { launchChromium } from '../../tests/montage/helpers/chromium.mjs';
import { buildDir } from '../../tests/e2e/support/host.mjs';
import { serveFolder } from '../../tests/e2e/support/server.mjs';
import { LINE, measurePage, WINDOWS } from './measure.mjs';
import { PHOTO_WIDTH, SIDEWAYS_INDEX, photoName, photographs } from './photographs.mjs';
import { PAGES, siteFrom } from './site.mjs';

const { values: args } = parseArgs({
  options: {
    ours: { type: 'string', default: path.join(buildDir, 'bin', 'swhost.exe') },
    baseline: { type: 'string' },
    limit: { type: 'string', default: '60' },
    pages: { type: 'string', default: 'all,paged' },
    windows: { type: 'string', default: 'desktop,phone' },
    shots: { type: 'string' },
  },
});
const pages = PAGES.filter((page) => args.pages.split(',').includes(page.key));
const windows = WINDOWS.filter((window) => args.windows.split(',').includes(window.name));
const limitMs = Number(args.limit) * 1000;

const MB = 1e6;
const seconds = (ms) => `${(ms / 1000).toFixed(1)} s`;
const megabytes = (bytes) => `${(bytes / MB).toFixed(2)} MB`;

// Each figure: its name, its text for a result, its number where two results
// compare (null where they do not), its aim for the window and whether met.
const FIGURES = [
  {
    name: 'first complete screen',
    text: (r) => (r.firstScreenMs === null ? `not within ${seconds(r.limitMs)}` : seconds(r.firstScreenMs)),
    value: (r) => r.firstScreenMs,
    aim: (window) => `at most ${window === 'phone' ? 4 : 6} s`,
    met: (r, window) => r.firstScreenMs !== null && r.firstScreenMs <= (window === 'phone' ? 4000 : 6000),
  },
  {
    name: 'received by the first complete screen',
    text: (r) => `${r.firstScreenMs === null ? 'over ' : ''}${megabytes(r.bytesByFirstScreen)}`,
    value: (r) => (r.firstScreenMs === null ? null : r.bytesByFirstScreen),
    aim: () => 'at most 1.5 MB',
    met: (r) => r.firstScreenMs !== null && r.bytesByFirstScreen <= 1.5 * MB,
  },
  {
    name: 'received without scrolling',
    text: (r) => (r.settled ? megabytes(r.bytesWithoutScroll) : `over ${megabytes(r.bytesWithoutScroll)} (still loading)`),
    value: (r) => (r.settled ? r.bytesWithoutScroll : null),
    aim: () => 'at most 8 MB',
    met: (r) => r.settled && r.bytesWithoutScroll <= 8 * MB,
  },
  {
    name: 'requested without scrolling',
    text: (r) => `${megabytes(r.responses.reduce((sum, x) => sum + x.length, 0))} in ${r.responses.length} files`,
    value: (r) => r.responses.reduce((sum, x) => sum + x.length, 0),
    aim: () => '',
    met: () => true,
  },
  {
    name: 'cumulative layout shift',
    text: (r) => r.cls.toFixed(3),
    value: (r) => r.cls,
    aim: () => 'at most 0.01',
    met: (r) => r.cls <= 0.01,
  },
  {
    name: 'pictures moved after showing',
    text: (r) => `${r.jumps.moved}`,
    value: (r) => r.jumps.moved,
    aim: () => '0',
    met: (r) => r.jumps.moved === 0,
  },
  {
    name: 'lightbox picture width',
    text: (r) => `${r.lightbox.naturalWidth} px (${r.lightbox.src})`,
    value: () => null,
    aim: () => `${PHOTO_WIDTH} px, the original`,
    met: (r) => r.lightbox.naturalWidth === PHOTO_WIDTH,
  },
  {
    name: 'sideways portrait upright',
    text: (r) => `${r.portrait.upright ? 'yes' : 'no'} (${Math.round(r.portrait.width)}x${Math.round(r.portrait.height)})`,
    value: () => null,
    aim: () => 'yes',
    met: (r) => r.portrait.upright,
  },
  {
    name: 'axe serious/critical findings',
    text: (r) => (r.axe.length ? `${r.axe.length}: ${r.axe.join(', ')}` : '0'),
    value: () => null,
    aim: () => '0',
    met: (r) => r.axe.length === 0,
  },
];

// Where the bytes went: the originals, other pictures (resized copies) and
// the other files the page asked for, and how many of each had arrived by
// the first complete screen.
function describeResponses(result) {
  // A copy lies in the copies' folder, in the folder of its height, under
  // its picture's name.
  const copy = (x) => /\/tiles(-\d+)?\/\d+\/[^/]+$/.test(x.path);
  const original = (x) => !copy(x) && /^photo-\d{3}(-portrait)?\.jpg$/.test(x.file);
  const picture = (x) => /\.(jpe?g|png|gif|webp|avif)$/i.test(x.file);
  const by = (x) => result.screenEpoch !== null && x.done !== null && x.done <= result.screenEpoch;
  const part = (label, list) => {
    const sum = list.reduce((total, x) => total + x.length, 0);
    return `${list.length} ${label} (${megabytes(sum)}), ${list.filter(by).length} of them by the first complete screen`;
  };
  const largest = result.responses.slice(0, 3).map((x) => `${x.file} ${megabytes(x.length)}`).join(', ');
  const asked = result.responses.reduce((total, x) => total + x.length, 0);
  return `asked for ${part('originals', result.responses.filter(original))}; ` +
    `${part('other pictures', result.responses.filter((x) => picture(x) && !original(x)))}; ` +
    `${part('other files', result.responses.filter((x) => !picture(x)))}; largest: ${largest}; ` +
    `the line takes ${(asked / LINE.downloadThroughput).toFixed(0)} s to bring all that was asked for`;
}

async function measureOutput(label, given, browser, photos, work) {
  const site = await siteFrom(given, photos.files, mkdtempSync(path.join(work, 'site-')));
  const server = await serveFolder(site);
  const results = new Map();
  try {
    for (const page of pages) {
      for (const window of windows) {
        const shot = args.shots && path.join(args.shots, `${label}-${page.key}-${window.name}.png`.replace(/[^\w.-]+/g, '-'));
        const result = await measurePage(browser, server.url(page.file), window, { limitMs, portrait: photoName(SIDEWAYS_INDEX), site, shot });
        results.set(`${page.name}|${window.name}`, result);
        console.log(`${label}, ${page.name}, ${window.name}: ${FIGURES.map((f) => `${f.name} ${f.text(result)}`).join('; ')}`);
        console.log(`  ${describeResponses(result)}`);
      }
    }
  } finally {
    await server.close();
  }
  return results;
}

const work = mkdtempSync(path.join(os.tmpdir(), 'tilora-bench-pageload-'));
const browser = await launchChromium();
try {
  const photos = await photographs(buildDir);
  console.log(`${photos.files.length} photographs, ${megabytes(photos.bytes)}; time limit ${args.limit} s a case`);
  const today = args.baseline ? await measureOutput("today's output", args.baseline, browser, photos, work) : null;
  const ours = await measureOutput('this build', args.ours, browser, photos, work);

  const rows = [];
  for (const page of pages) {
    for (const window of windows) {
      const key = `${page.name}|${window.name}`;
      for (const figure of FIGURES) {
        const mine = ours.get(key);
        const theirs = today?.get(key);
        const ratio = theirs && figure.value(mine) !== null && figure.value(theirs) ? (figure.value(mine) / figure.value(theirs)).toFixed(2) : '';
        const name = `pageload ${page.name}, ${window.name}: ${figure.name}`;
        const aim = `${figure.aim(window.name)}${figure.met(mine, window.name) ? '' : ' (missed)'}`;
        console.log(['figure', name, figure.text(mine), theirs ? `${figure.text(theirs)} (today's output)` : '', ratio, aim].join('\t'));
        rows.push([page.name, window.name, figure.name, theirs ? figure.text(theirs) : '', figure.text(mine), aim]);
      }
    }
  }
  console.log("\n| page | window | figure | today's output | this build | aim |\n| --- | --- | --- | --- | --- | --- |");
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
