// Publishing a gallery of 2,000 pictures with swhost against copying the
// same files with cp, in one run. Prints the best of a few rounds of each
// and their ratio. TILORA_BUILD names the build folder, as for the browser
// tests.

import { execFile } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { host } from '../../tests/e2e/support/host.mjs';

const run = promisify(execFile);
const pictureCount = 2000;
const rounds = 3;
const convert = process.env.IMAGEMAGICK_CONVERT ?? '/usr/bin/convert';

async function best(label, once) {
  let fastest = Infinity;
  for (let round = 0; round < rounds; round++) {
    const start = process.hrtime.bigint();
    await once(round);
    fastest = Math.min(fastest, Number(process.hrtime.bigint() - start) / 1e6);
  }
  console.log(`${label}: ${fastest.toFixed(0)} ms (best of ${rounds})`);
  return fastest;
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

  const start = await best('starting swhost (swhost --help)', () => host('--help'));
  const publish = await best('swhost publish', (round) =>
    host('publish', project, target('site', round), '--folders', 'js=js,jpg=images'));
  const copy = await best('cp -r of the same files', (round) => run('cp', ['-r', pictures, target('copy', round)]));

  const published = readdirSync(path.join(target('site', 0), 'images')).length;
  if (published !== pictureCount) throw new Error(`only ${published} pictures were published`);
  console.log(`ratio publish / cp: ${(publish / copy).toFixed(1)}` +
    ` (${((publish - start) / copy).toFixed(1)} without starting swhost)`);
} finally {
  rmSync(work, { recursive: true, force: true });
}
