// Test pictures made with ImageMagick: colour gradients of given sizes,
// told apart on a screenshot by their colours.

import { execFile } from 'node:child_process';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
const convert = process.env.IMAGEMAGICK_CONVERT ?? '/usr/bin/convert';

// Portraits, landscapes, a square and a panorama.
export const SIZES = [
  [800, 600], [600, 800], [1000, 500], [640, 640], [900, 600], [500, 750], [1200, 400],
  [700, 525], [480, 720], [960, 540], [750, 500], [600, 900], [1024, 768], [820, 410],
];

const COLOURS = ['#1f77b4', '#ff7f0e', '#2ca02c', '#d62728', '#9467bd', '#8c564b', '#e377c2'];

// Writes pictures p0.jpg ... (or another prefix) into the folder; returns
// their paths in order.
export async function makePictures(folder, count, { sizes = SIZES, prefix = 'p' } = {}) {
  const files = [];
  await Promise.all(
    Array.from({ length: count }, (_, i) => {
      const [width, height] = sizes[i % sizes.length];
      const file = path.join(folder, `${prefix}${i}.jpg`);
      files[i] = file;
      const from = COLOURS[i % COLOURS.length];
      const to = COLOURS[(i + 3) % COLOURS.length];
      return run(convert, ['-size', `${width}x${height}`, `gradient:${from}-${to}`, '-quality', '80', file]);
    }),
  );
  return files;
}
