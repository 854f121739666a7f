// Test pictures made with ImageMagick: colour gradients of given sizes,
// told apart on a screenshot by their colours.

import { execFile } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
// ImageMagick's convert, for every script that makes pictures.
export const convert = process.env.IMAGEMAGICK_CONVERT ?? '/usr/bin/convert';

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

// An EXIF segment holding one entry, the orientation (tag 0x0112, a SHORT),
// big-endian, as a camera writes it.
function orientationSegment(orientation) {
  const tiff = Buffer.from([
    0x4d, 0x4d, 0x00, 0x2a, 0x00, 0x00, 0x00, 0x08, // header, first IFD at 8
    0x00, 0x01, // one entry
    0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, orientation, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, // no next IFD
  ]);
  const body = Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff]);
  const length = Buffer.alloc(2);
  length.writeUInt16BE(body.length + 2);
  return Buffer.concat([Buffer.from([0xff, 0xe1]), length, body]);
}

// The JPEG with an EXIF orientation segment right after its start marker.
export function withOrientation(jpeg, orientation) {
  if (jpeg[0] !== 0xff || jpeg[1] !== 0xd8) throw new Error('not a JPEG');
  return Buffer.concat([jpeg.subarray(0, 2), orientationSegment(orientation), jpeg.subarray(2)]);
}

// A portrait stored sideways, as a camera held upright stores it: the file's
// pixels are a landscape, red on the left and blue on the right, and its EXIF
// orientation 6 turns it a quarter clockwise, so it shows red at the top and
// blue at the bottom, width x height as shown.
export async function makeSidewaysPortrait(file, width, height) {
  await run(convert, ['-size', `${height / 2}x${width}`, 'xc:#ff0000', '-size', `${height / 2}x${width}`, 'xc:#0000ff',
    '+append', '-strip', '-quality', '90', file]);
  writeFileSync(file, withOrientation(readFileSync(file), 6));
  return file;
}
