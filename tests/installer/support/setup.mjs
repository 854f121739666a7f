// What the build made for the installer tests, and how an installed file is
// checked against it. The build passes TILORA_SETUP, TILORA_MAKE_SETUP and
// TILORA_VERSION.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import { buildDir } from '../../e2e/support/host.mjs';
import { PROGRAMS_KEY, filesBelow } from './prefix.mjs';

export const bin = path.join(buildDir, 'bin');
export const setup = process.env.TILORA_SETUP ?? path.join(buildDir, 'Tilora-Setup.exe');
export const version = process.env.TILORA_VERSION;
export const TILORA_KEY = `${PROGRAMS_KEY}\\Tilora`;
export const HOST_KEY = `${PROGRAMS_KEY}\\Sitewright`;
export const UNINSTALLER = 'Tilora-Uninstall.exe';
const notices = path.join(buildDir, 'installer', 'Notices.txt');

// The module's files, the help document when the build has one.
export const extensionFiles = ['Tilora-Notices.txt', UNINSTALLER, 'Tilora.swx64',
  ...(existsSync(path.join(bin, 'Tilora.pdf')) ? ['Tilora.pdf'] : [])];

// The host stand-in: its programs, jQuery, the lightbox packages and the demo.
export const hostFiles = [
  'classlib.dll', 'jquery-1.12.4.min.js', 'swhost.exe',
  ...filesBelow(path.join(bin, 'lightbox')).map((file) => `lightbox/${file}`),
  ...filesBelow(path.join(bin, 'demo')).map((file) => `demo/${file}`),
];

// An installer of the same files with another version, written into the folder.
export async function makeSetupOfVersion(otherVersion, folder) {
  const file = path.join(folder, `Tilora-Setup-${otherVersion}.exe`);
  await promisify(execFile)(process.env.TILORA_MAKE_SETUP, [otherVersion, file]);
  return file;
}

// Each installed file is the build's own, byte for byte.
export function assertBuildCopies(folder, files) {
  for (const file of files) {
    if (file === UNINSTALLER) continue;
    const source = file === 'Tilora-Notices.txt' ? notices : path.join(bin, file);
    assert.ok(readFileSync(path.join(folder, file)).equals(readFileSync(source)), `${file} is the build's`);
  }
}

// The list entry of Tilora: one, with what the list of programs shows.
export function assertListEntry(prefix, folder, expectedVersion) {
  const entries = prefix.subkeys(PROGRAMS_KEY).filter((name) => prefix.key(`${PROGRAMS_KEY}\\${name}`).DisplayName === 'Tilora');
  assert.deepEqual(entries, ['tilora'], 'one entry named Tilora in the list of programs');
  const entry = prefix.key(TILORA_KEY);
  assert.equal(entry.DisplayVersion, expectedVersion);
  assert.equal(entry.Publisher, 'The Tilora developers');
  assert.equal(entry.InstallLocation, folder);
  assert.equal(entry.UninstallString, `"${folder}\\${UNINSTALLER}"`);
  return entry;
}

// The uninstaller that the list entry names, as the list of programs runs it.
export function uninstallCommand(prefix) {
  const command = /^"([^"]+)"$/.exec(prefix.key(TILORA_KEY).UninstallString);
  assert.ok(command, 'the uninstall command is a quoted program path');
  return command[1];
}
