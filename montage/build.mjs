// Bundles the montage plug-in into one minified script for published pages:
//   node montage/build.mjs OUTFILE
// jQuery is not bundled: the plug-in uses the page's global jQuery.

import { build } from 'esbuild';
import { mkdirSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

/** Writes the bundle to `outfile`, creating its folder. */
export async function buildMontage(outfile) {
  const target = resolve(outfile);
  mkdirSync(dirname(target), { recursive: true });
  await build({
    entryPoints: [resolve(here, 'src/plugin.mjs')],
    outfile: target,
    bundle: true,
    format: 'iife',
    minify: true,
    target: 'es2015',
    // imagesloaded and ev-emitter would register as AMD modules on a page
    // that has an AMD loader instead of running inside the bundle.
    define: { define: 'undefined' },
    logLevel: 'warning',
  });
  return target;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const outfile = process.argv[2];
  if (!outfile) {
    console.error('usage: node montage/build.mjs OUTFILE');
    process.exit(2);
  }
  await buildMontage(outfile);
}
