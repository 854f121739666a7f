// The picture files the C++ tests of page output and publishing read:
//   node tests/support/pictures/make.mjs FOLDER
// a landscape photograph-sized JPEG, a portrait stored sideways with its
// EXIF orientation, a PNG too small for copies, a file that only claims to
// be a JPEG, and tiny pictures in three formats for tests that only need
// some picture.

import { execFile } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import { convert, makeSidewaysPortrait } from '../../e2e/support/pictures.mjs';

const run = promisify(execFile);
const folder = process.argv[2];
if (!folder) {
  console.error('usage: node tests/support/pictures/make.mjs FOLDER');
  process.exit(2);
}
mkdirSync(folder, { recursive: true });
await Promise.all([
  run(convert, ['-size', '1500x1000', '-seed', '7', 'plasma:fractal', '-quality', '85', path.join(folder, 'landscape.jpg')]),
  makeSidewaysPortrait(path.join(folder, 'sideways.jpg'), 800, 1200),
  run(convert, ['-size', '120x80', 'gradient:#ff000080-#0000ffff', path.join(folder, 'small.png')]),
  ...['jpg', 'png', 'gif'].map((format) => run(convert, ['-size', '8x6', 'xc:#336699', path.join(folder, `tiny.${format}`)])),
]);
writeFileSync(path.join(folder, 'broken.jpg'), 'not a picture, whatever its name says');
