// Tile copies of 500 camera-sized photographs (3000 x 2000 JPEGs of 2-6 MB)
// for rows 250 pixels tall, made by the module (picture_copies, under Wine)
// against vipsthumbnail making the same three copies of each (500, 375 and
// 250 pixels tall), on one thread and on four: the peer runs as that many
// processes at once, each on one thread of its own. Also the cost of reading
// a picture's header against opening it with the system's decoder. The
// photographs are made once into the build folder. TILORA_BUILD names the
// build folder.

import { execFile, spawn } from 'node:child_process';
import { closeSync, existsSync, mkdirSync, openSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { convert } from '../../tests/e2e/support/pictures.mjs';

const run = promisify(execFile);
// Absolute: vipsthumbnail takes a relative output path from the picture's folder.
const build = path.resolve(process.env.TILORA_BUILD ?? path.resolve(import.meta.dirname, '../../build'));
const pictureCount = 500;
const baseCount = 20;
const row = 250;
const heights = [row, 1.5 * row, 2 * row];
const threadCounts = [1, 4];
const quality = 85;

const work = path.join(build, 'bench', 'pictures');
const photographs = path.join(work, 'photographs');
const windowsPath = (file) => `Z:${file.replaceAll('/', '\\')}`;

// Runs the jobs, at most `width` at a time.
async function pool(jobs, width) {
  let next = 0;
  await Promise.all(Array.from({ length: width }, async () => {
    while (next < jobs.length) await jobs[next++]();
  }));
}

// Plasma fractals, each photograph a base rolled by its own offset, so that
// no two files are alike; a quality high enough to weigh what a camera's
// file does.
async function makePhotographs() {
  const complete = path.join(photographs, 'complete');
  if (existsSync(complete)) return;
  rmSync(photographs, { recursive: true, force: true });
  mkdirSync(photographs, { recursive: true });
  const base = (i) => path.join(work, `base${i}.miff`);
  const cores = os.cpus().length;
  console.log(`making ${pictureCount} photographs in ${photographs} (once)`);
  await pool(Array.from({ length: baseCount }, (_, i) => () =>
    run(convert, ['-size', '3000x2000', '-seed', String(i + 1), 'plasma:fractal', base(i)])), cores);
  await pool(Array.from({ length: pictureCount }, (_, i) => () => {
    const roll = `+${(i * 397) % 3000}+${(i * 211) % 2000}`;
    const name = `photo${String(i).padStart(3, '0')}.jpg`;
    return run(convert, [base(i % baseCount), '-roll', roll, '-quality', '95', path.join(photographs, name)]);
  }), cores);
  for (let i = 0; i < baseCount; i++) rmSync(base(i));
  writeFileSync(complete, '');
}

async function timed(once) {
  const start = process.hrtime.bigint();
  await once();
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// Figures of a few milliseconds keep their decimals.
const milliseconds = (ms) => `${ms.toFixed(ms < 10 ? 3 : 0)} ms`;

function figure(name, ours, baselineName, baseline, aim) {
  const ratio = ours / baseline;
  console.log(['figure', name, milliseconds(ours), `${milliseconds(baseline)} (${baselineName})`,
    ratio < 0.1 ? ratio.toPrecision(2) : ratio.toFixed(2), aim].join('\t'));
}

function freshFolder(name) {
  const folder = path.join(work, name);
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  return folder;
}

// Output into a file, not a pipe: Wine's services inherit it and would hold
// a pipe open after the program ends.
async function module(...args) {
  const log = path.join(work, 'driver.log');
  const out = openSync(log, 'w');
  const code = await new Promise((resolve) => {
    const child = spawn(path.join(build, 'wine-run.sh'), [path.join(build, 'bin', 'picture_copies.exe'), ...args],
      { stdio: ['ignore', out, out] });
    child.on('exit', resolve);
  });
  closeSync(out);
  const text = readFileSync(log, 'utf8');
  if (code !== 0) throw new Error(`picture_copies ${args[0]} failed (${code}):\n${text}`);
  return Object.fromEntries(text.split('\n').filter((line) => line.includes('\t'))
    .map((line) => line.split('\t')).map(([name, ms, what]) => [name, { ms: Number(ms), what }]));
}

const files = () => readdirSync(photographs).filter((name) => name.endsWith('.jpg')).sort();

// vipsthumbnail makes one size per call; each of `threads` processes takes
// its share of the photographs, for both sizes.
async function peer(targets, threads) {
  const names = files();
  const shares = Array.from({ length: threads }, (_, t) => names.filter((_, i) => i % threads === t));
  await Promise.all(shares.map(async (share) => {
    for (const height of heights) {
      await run('vipsthumbnail', ['--size', `x${height}`, '-o', path.join(targets, `%s-${height}.jpg[Q=${quality}]`),
        ...share.map((name) => path.join(photographs, name))], { env: { ...process.env, VIPS_CONCURRENCY: '1' },
        maxBuffer: 1 << 24 });
    }
  }));
}

// The mean absolute difference of two pictures, per channel, 0..255.
async function meanDifference(a, b) {
  const { stderr } = await run('compare', ['-metric', 'MAE', a, b, 'null:']).catch((failure) => failure);
  return Number(/\(([\d.e-]+)\)/.exec(stderr)?.[1] ?? NaN) * 255;
}

mkdirSync(work, { recursive: true });
await makePhotographs();
const megabytes = files().reduce((sum, name) => sum + statSync(path.join(photographs, name)).size, 0) / 1e6;
console.log(`${files().length} photographs of 3000 x 2000, ${megabytes.toFixed(0)} MB`);

const headers = await module('headers', windowsPath(photographs));
console.log(`header read: ${headers.header.ms.toFixed(3)} ms ${headers.header.what}; ` +
  `${headers.decoder.ms.toFixed(1)} ms ${headers.decoder.what}`);
figure('header of a 3000 x 2000 JPEG (size, orientation)', headers.header.ms, 'WIC decoder GetSize',
  headers.decoder.ms, 'no decoding');

for (const threads of threadCounts) {
  const theirs = freshFolder(`vips-${threads}`);
  const vips = await timed(() => peer(theirs, threads));
  const ours = freshFolder(`module-${threads}`);
  let inside;
  const whole = await timed(async () => { inside = (await module('copies', windowsPath(photographs),
    windowsPath(ours), String(threads), String(row))).copies; });
  console.log(`${threads} thread(s): module ${whole.toFixed(0)} ms (${inside.ms.toFixed(0)} ms inside the ` +
    `program; ${inside.what}), vipsthumbnail ${vips.toFixed(0)} ms`);
  figure(`${pictureCount} photographs' tile copies, ${threads} thread(s)`, whole, 'vipsthumbnail', vips,
    'at most 2x');
  if (threads === threadCounts[0]) {
    for (const height of heights) {
      const name = `photo000-${height}.jpg`;
      const difference = await meanDifference(path.join(ours, name), path.join(theirs, name));
      console.log(`copy ${height} px tall: mean difference from vipsthumbnail's ${difference.toFixed(2)} of 255`);
    }
  }
}
