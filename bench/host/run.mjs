// Publishing a gallery of 2,000 pictures with swhost against copying the
// same files with cp, in one run: into a new folder, and again into a folder
// that holds the same site already. Prints the figures of a few rounds of
// each and their ratios, with and without the start of swhost (a Wine process),
// and checks that the published pictures equal the copied ones byte for
// byte. TILORA_BUILD names the build folder, as for the browser tests.

import { execFile } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { host } from '../../tests/e2e/support/host.mjs';
import { convert } from '../../tests/e2e/support/pictures.mjs';

const run = promisify(execFile);
const pictureCount = 2000;
const rounds = 5;

async function timed(once) {
  const start = process.hrtime.bigint();
  await once();
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// Each round times a start of swhost (swhost --help) and then the run: the
// best whole run, and the median of the runs less the start beside them, as
// a busy machine makes a start vary as much as a publication of unchanged
// pictures takes.
async function best(label, once) {
  const whole = [];
  const lessStart = [];
  for (let round = 0; round < rounds; round++) {
    const start = await timed(() => host('--help'));
    whole.push(await timed(() => once(round)));
    lessStart.push(whole[round] - start);
  }
  const median = lessStart.sort((a, b) => a - b)[Math.floor(rounds / 2)];
  const fastest = Math.min(...whole);
  console.log(`${label}: ${fastest.toFixed(0)} ms (best of ${rounds}), ${median.toFixed(0)} ms less starting swhost`);
  return { whole: fastest, lessStart: median };
}

function figure(name, ours, baselineName, baseline, aim) {
  console.log(['figure', name, `${ours.toFixed(0)} ms`, `${baseline.toFixed(0)} ms (${baselineName})`,
    (ours / baseline).toFixed(2), aim].join('\t'));
}

// The folder of the resized copies that publishing writes beside the
// pictures for their tiles.
const tileCopiesFolder = 'tiles';

// The same names with the same bytes in both folders, and nothing else but
// the tiles' copies' folder in the published one.
function sameFiles(published, copied) {
  const names = readdirSync(copied).sort();
  const got = readdirSync(published).filter((name) => name !== tileCopiesFolder).sort();
  if (names.join('/') !== got.join('/')) return false;
  return names.every((name) => readFileSync(path.join(published, name)).equals(readFileSync(path.join(copied, name))));
}

const work = mkdtempSync(path.join(os.tmpdir(), 'tilora-bench-host-'));
try {
  // A few photograph-like pictures, copied under 2,000 names.
  const pictures = path.join(work, 'pictures');
  mkdirSync(pictures);
  const bases = await Promise.all(
    [[640, 480], [480, 640], [800, 450], [600, 600]].map(async ([width, height], i) => {
      const file = path.join(work, `base${i}.jpg`);
      await run(convert, ['-size', `${width}x${height}`, '-seed', String(i + 1), 'plasma:fractal', '-quality', '85', file]);
      return file;
    }),
  );
  for (let i = 0; i < pictureCount; i++) {
    copyFileSync(bases[i % bases.length], path.join(pictures, `picture${String(i).padStart(4, '0')}.jpg`));
  }
  const bytes = readdirSync(pictures).reduce((sum, name) => sum + statSync(path.join(pictures, name)).size, 0);
  console.log(`${pictureCount} pictures, ${(bytes / 1e6).toFixed(1)} MB`);

  const project = path.join(work, 'bench.swp');
  await host('new', project, '--images', pictures);
  const target = (kind, round) => path.join(work, `${kind}${round}`);
  const publishTo = (folder) => host('publish', project, folder, '--folders', 'js=js,jpg=images');

  const first = await best('swhost publish into a new folder', (round) => publishTo(target('site', round)));
  const again = await best('swhost publish the same site again', () => publishTo(target('site', 0)));
  let copy = Infinity;
  for (let round = 0; round < rounds; round++)
    copy = Math.min(copy, await timed(() => run('cp', ['-r', pictures, target('copy', round)])));
  console.log(`cp -r of the same files: ${copy.toFixed(0)} ms (best of ${rounds})`);

  if (!sameFiles(path.join(target('site', 0), 'images'), target('copy', 0)))
    throw new Error('the published pictures differ from the copied ones');
  figure('publish 2,000 pictures, new folder', first.whole, 'cp -r', copy, 'at most 4');
  figure('  the same, less starting swhost', first.lessStart, 'cp -r', copy, 'at most 4');
  figure('publish 2,000 unchanged pictures again', again.whole, 'cp -r', copy, 'at most 0.5');
  figure('  the same, less starting swhost', again.lessStart, 'cp -r', copy, 'at most 0.5');
} finally {
  rmSync(work, { recursive: true, force: true });
}
