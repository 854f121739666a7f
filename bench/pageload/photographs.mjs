// Camera-sized photographs for the page-loading benchmark, made once with
// ImageMagick into the build folder: 3000x2000 JPEGs of 2 to 6 MB (fractal
// clouds with sensor-like noise, which compress as badly as real photographs
// do), one of them a portrait stored sideways with an EXIF orientation, as a
// camera held upright writes it.

import { execFile } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { convert, withOrientation } from '../../tests/e2e/support/pictures.mjs';

const run = promisify(execFile);

export const PHOTO_COUNT = 120;
export const PHOTO_WIDTH = 3000;
export const PHOTO_HEIGHT = 2000;
// The third photograph: on the first screen and on the first page of 24.
export const SIDEWAYS_INDEX = 2;

export const photoName = (i) => `photo-${String(i + 1).padStart(3, '0')}${i === SIDEWAYS_INDEX ? '-portrait' : ''}.jpg`;

async function makePhoto(folder, i) {
  const file = path.join(folder, photoName(i));
  // Noise from 0.2 to 0.7 gives files of about 2 to 6 MB.
  const noise = (0.2 + 0.5 * ((i * 37) % PHOTO_COUNT) / PHOTO_COUNT).toFixed(2);
  await run(convert, [
    '-size', `${PHOTO_WIDTH}x${PHOTO_HEIGHT}`, '-seed', String(i + 1), 'plasma:fractal',
    '-attenuate', noise, '+noise', 'Gaussian', '-quality', '92', file,
  ]);
  if (i === SIDEWAYS_INDEX) writeFileSync(file, withOrientation(readFileSync(file), 6));
  return file;
}

// The folder of photographs below the build folder, made on first use.
export async function photographs(build) {
  const folder = path.join(build, 'bench', 'pageload', 'photos');
  const stamp = path.join(folder, 'complete');
  if (!existsSync(stamp)) {
    mkdirSync(folder, { recursive: true });
    console.log(`making ${PHOTO_COUNT} photographs of ${PHOTO_WIDTH}x${PHOTO_HEIGHT} in ${folder} (once)`);
    const workers = Math.max(1, Math.min(8, os.availableParallelism() - 1));
    let next = 0;
    await Promise.all(Array.from({ length: workers }, async () => {
      while (next < PHOTO_COUNT) await makePhoto(folder, next++);
    }));
    writeFileSync(stamp, '');
  }
  const files = readdirSync(folder).filter((name) => name.endsWith('.jpg')).sort();
  const bytes = files.reduce((sum, name) => sum + statSync(path.join(folder, name)).size, 0);
  return { folder, files: files.map((name) => path.join(folder, name)), bytes };
}
