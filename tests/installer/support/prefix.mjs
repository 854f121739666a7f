// A fresh Wine prefix of a test's own, apart from the build's: the machine an
// installer meets. Runs programs in it, reads its registry and its C: drive.
// The build passes WINE64, WINESERVER and TILORA_BUILD.

import { spawn } from 'node:child_process';
import { closeSync, mkdirSync, openSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import path from 'node:path';
import { buildDir } from '../../e2e/support/host.mjs';

const wine64 = process.env.WINE64 ?? '/usr/lib/wine/wine64';
const wineserver = process.env.WINESERVER ?? '/usr/lib/wine/wineserver';

export const PROGRAMS_KEY = 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall';

// Output goes to a file, never a pipe: the services the first process of a
// session starts inherit its output and would hold a pipe open.
function run(program, args, env, log) {
  const out = openSync(log, 'w');
  return new Promise((resolve, reject) => {
    const child = spawn(program, args, { env, stdio: ['ignore', out, out] });
    child.on('error', reject);
    child.on('exit', (code) => resolve(code));
  }).finally(() => closeSync(out));
}

export async function makePrefix(name) {
  const root = path.join(buildDir, 'installer-tests', name);
  rmSync(root, { recursive: true, force: true });
  mkdirSync(root, { recursive: true });
  const env = { ...process.env, WINEPREFIX: root, WINEDEBUG: '-all', WINEDLLOVERRIDES: 'mscoree,mshtml=' };
  const log = path.join(root, 'last-run.log');

  // Waits for the session to end: an uninstaller finishes in a copy of
  // itself, and the registry reaches system.reg only when the server exits.
  const settle = () => run(wineserver, ['-w'], env, path.join(root, 'wineserver.log'));

  const prefix = {
    root,
    // The Linux path of a path on the prefix's C: drive.
    drive: (windowsPath) => path.join(root, 'drive_c', ...windowsPath.replace(/^C:\\?/i, '').split('\\')),

    // Runs a Windows program to its end, session included; resolves with its
    // exit code and what it wrote.
    async run(program, ...args) {
      const code = await run(wine64, [program, ...args], env, log);
      await settle();
      return { code, output: readFileSync(log, 'utf8') };
    },

    // The values of one registry key of HKEY_LOCAL_MACHINE, or undefined.
    key: (name) => readMachineKeys(root).get(name.toLowerCase()),

    // The names of the keys right below one key of HKEY_LOCAL_MACHINE.
    subkeys(parent) {
      const start = `${parent.toLowerCase()}\\`;
      return [...readMachineKeys(root).keys()]
        .filter((k) => k.startsWith(start) && !k.slice(start.length).includes('\\'))
        .map((k) => k.slice(start.length));
    },

    remove: () => rmSync(root, { recursive: true, force: true }),
  };
  const created = await prefix.run('wineboot', '--init');
  if (created.code !== 0) throw new Error(`wineboot --init failed in ${root}: ${created.output}`);
  return prefix;
}

// system.reg as a map of lower-case key names to their values: texts as
// strings, dwords as numbers.
function readMachineKeys(root) {
  const keys = new Map();
  let values = null;
  for (const line of readFileSync(path.join(root, 'system.reg'), 'utf8').split('\n')) {
    const section = /^\[(.+)\] \d+/.exec(line);
    if (section) {
      values = {};
      keys.set(unescape(section[1]).toLowerCase(), values);
      continue;
    }
    const value = /^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))/.exec(line);
    if (values && value) {
      values[unescape(value[1])] = value[3] === undefined ? unescape(value[2] ?? '') : parseInt(value[3], 16);
    }
  }
  return keys;
}

const unescape = (text) => text.replace(/\\(.)/g, '$1');

// Every file below a folder, as paths relative to it with forward slashes,
// sorted.
export function filesBelow(folder) {
  const found = [];
  const walk = (relative) => {
    for (const entry of readdirSync(path.join(folder, relative), { withFileTypes: true })) {
      const name = relative ? `${relative}/${entry.name}` : entry.name;
      if (entry.isDirectory()) walk(name);
      else found.push(name);
    }
  };
  walk('');
  return found.sort();
}

// The size of these files below the folder in KiB, rounded up, as the list
// of programs counts it.
export function sizeInKiB(folder, files) {
  return Math.ceil(files.reduce((sum, file) => sum + statSync(path.join(folder, file)).size, 0) / 1024);
}
