// Runs swhost.exe of the build under test through the build's Wine wrapper.
// TILORA_BUILD names the build folder (default: <repo>/build); hostOf gives
// the same for another build, as a benchmark comparing two builds needs.

import { execFile, spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const buildDir = path.resolve(process.env.TILORA_BUILD ?? path.join(repo, 'build'));
// The build's Wine wrapper, for Wine's own programs under its prefix.
export const wineRun = path.join(buildDir, 'wine-run.sh');

// The commands of the swhost.exe in that build folder's bin/.
export function hostOf(build) {
  const wineRun = path.join(build, 'wine-run.sh');
  const swhost = path.join(build, 'bin', 'swhost.exe');
  let wineReady = false;

  // One wineserver for the whole run, kept 5 s after its last client, and the
  // prefix's services started with their output away from our pipes (they
  // inherit the first Wine process's output and would hold it open).
  function startWine() {
    if (wineReady) return;
    const script = readFileSync(wineRun, 'utf8');
    const wine64 = /exec "([^"]+)"/.exec(script)?.[1];
    const prefix = /WINEPREFIX="([^"]+)"/.exec(script)?.[1];
    if (!wine64 || !prefix) throw new Error(`cannot read the Wine set-up from ${wineRun}`);
    const env = { ...process.env, WINEPREFIX: prefix, WINEDEBUG: '-all' };
    spawnSync(path.join(path.dirname(wine64), 'wineserver'), ['-p5'], { env, stdio: 'ignore' });
    spawnSync(wineRun, ['wineboot'], { env, stdio: 'ignore' });
    wineReady = true;
  }

  // Resolves with { code, stdout, stderr }; never rejects for a non-zero exit.
  function runHost(...args) {
    startWine();
    return new Promise((resolve, reject) => {
      execFile(wineRun, [swhost, ...args], { maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
        if (error && typeof error.code !== 'number') reject(error);
        else resolve({ code: error ? error.code : 0, stdout, stderr });
      });
    });
  }

  // Runs a command that must succeed and returns its standard output.
  async function host(...args) {
    const result = await runHost(...args);
    if (result.code !== 0) {
      throw new Error(`swhost ${args.join(' ')} exited ${result.code}: ${result.stderr.trim()}`);
    }
    return result.stdout;
  }

  return { runHost, host };
}

export const { runHost, host } = hostOf(buildDir);
