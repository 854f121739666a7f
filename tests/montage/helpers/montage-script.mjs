// The built plug-in under test: MONTAGE_JS when the build provides it, else
// built here once per process into a temporary folder.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { buildMontage } from '../../../montage/build.mjs';

let built;

/** Path of jquery.montage.min.js to serve to the test pages. */
export function montageScript() {
  if (process.env.MONTAGE_JS) return Promise.resolve(process.env.MONTAGE_JS);
  if (!built) {
    const dir = mkdtempSync(join(tmpdir(), 'montage-build-'));
    process.once('exit', () => rmSync(dir, { recursive: true, force: true }));
    built = buildMontage(join(dir, 'jquery.montage.min.js'));
  }
  return built;
}
