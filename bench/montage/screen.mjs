// The visitor's view of a first layout, timed alike for every library: the
// first complete screen ("screen": from the call to the end of the first
// frame drawn from which on a grid of hit tests over the window's part of the
// gallery shows what it shows once everything has settled) and every picture
// placed ("placed", as run.mjs times it), for pictures loaded before the call
// and for pictures still arriving (only their width and height attributes
// give their size, as on a published page that starts the montage at once).
//   node bench/montage/screen.mjs [--runs 5] [--sizes 1000,5000] [--peers NAME,...]
// Reading the grid takes a while (about 0.1 s at 1,000 pictures: each hit
// test visits every picture's box) and delays the frames after it, so
// "placed" comes from another fresh page that reads no grid.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { launchChromium } from '../../tests/montage/helpers/chromium.mjs';
import { LIBRARIES } from './libraries.mjs';
import { measure, median, openBenchPage, serveBench } from './page.mjs';

const { values: args } = parseArgs({
  options: { runs: { type: 'string', default: '5' }, sizes: { type: 'string', default: '1000,5000' }, peers: { type: 'string', default: 'flickr' } },
});
const MEASURED = LIBRARIES.filter((library, i) => i === 0 || args.peers.split(',').some((word) => library.name.includes(word)));
const PICTURES = [
  { name: 'loaded', hold: null },
  { name: 'arriving', hold: 'arriving' },
];

const dir = mkdtempSync(join(tmpdir(), 'montage-screen-'));
const server = await serveBench(dir);
const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });

/** The screen time of one fresh page and the placed time of another. */
async function screenOnce(library, count, pictures, run) {
  const name = (figure) => `screen-${LIBRARIES.indexOf(library)}-${count}-${pictures.name}-${run}-${figure}.html`;
  const open = (figure) => openBenchPage(context, server.origin, dir, name(figure), library, count, pictures.hold);
  const watched = await open('screen');
  await watched.page.evaluate(() => document.body.offsetHeight);
  const { screen } = await watched.page.evaluate(() => window.screens('layout'));
  await watched.page.close();
  const timed = await open('placed');
  const { placed } = await measure(timed.page, timed.cdp, 'layout');
  await timed.page.close();
  return { screen, placed };
}

/** The aims: this plug-in's figure over the peer's, at most. */
const AIMS = { screen: 0.5, placed: 1.0 };

const table = [];
const figures = [];
try {
  for (const count of args.sizes.split(',').map(Number)) {
    for (const pictures of PICTURES) {
      const times = new Map(MEASURED.map((library) => [library, []]));
      // Run 0 warms the browser's caches and is not counted; the libraries
      // take turns, so other work on the machine slows each alike.
      for (let run = 0; run <= Number(args.runs); run++) {
        for (const library of MEASURED) {
          const timing = await screenOnce(library, count, pictures, run);
          if (run > 0) times.get(library).push(timing);
        }
      }
      const own = times.get(MEASURED[0]);
      for (const [library, runs] of times) {
        const row = { pictures: count, images: pictures.name, library: library.name };
        for (const [key, aim] of Object.entries(AIMS)) {
          const values = runs.map((r) => r[key]);
          const [ours, theirs] = [median(own.map((r) => r[key])), median(values)];
          row[`${key} ms`] = Number(theirs.toFixed(1));
          row[`${key} range`] = `${Math.min(...values).toFixed(0)}..${Math.max(...values).toFixed(0)}`;
          if (library === MEASURED[0]) continue;
          row[`${key} x`] = (ours / theirs).toFixed(2);
          const figure = key === 'screen' ? 'first complete screen' : 'all placed';
          figures.push(['figure', `montage, ${count} pictures ${pictures.name}, ${figure}`, `${ours.toFixed(1)} ms`,
            `${theirs.toFixed(1)} ms (${library.name})`, (ours / theirs).toFixed(2), `at most ${aim.toFixed(1)}`].join('\t'));
        }
        table.push(row);
      }
    }
  }
} finally {
  await browser.close();
  await server.close();
  rmSync(dir, { recursive: true, force: true });
}
console.log(`Medians of ${args.runs} fresh pages each, with the range of the runs; a peer's "x" column is`);
console.log(`${MEASURED[0].name}'s median over the peer's (0.50: half the peer's time).`);
console.table(table);
for (const line of figures) console.log(line);
