// A machine where the editor is installed and has recorded its folder: the
// installer puts the extension alone there, refuses a folder without a host,
// upgrades in place, and its uninstaller leaves the editor's files alone.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { filesBelow, makePrefix } from './support/prefix.mjs';
import {
  HOST_KEY, TILORA_KEY, assertBuildCopies, assertListEntry, bin, extensionFiles, makeSetupOfVersion, setup,
  uninstallCommand, version,
} from './support/setup.mjs';

const EDITOR = 'C:\\Editor';
const OLDER = '0.9.0';
let prefix;
let editor;
let olderSetup;
const editorFiles = ['site.swp', 'swhost.exe'];

before(async () => {
  prefix = await makePrefix('recorded-host');
  olderSetup = await makeSetupOfVersion(OLDER, prefix.root);
  editor = prefix.drive(EDITOR);
  mkdirSync(editor, { recursive: true });
  copyFileSync(path.join(bin, 'swhost.exe'), path.join(editor, 'swhost.exe'));
  writeFileSync(path.join(editor, 'site.swp'), 'a project of the user');
  // As the editor's own installer records it, with a trailing backslash.
  const recorded = await prefix.run('reg', 'add', `HKLM\\${HOST_KEY}`, '/v', 'InstallLocation', '/d', `${EDITOR}\\`, '/f');
  assert.equal(recorded.code, 0, recorded.output);
});
after(() => prefix?.remove());

test('a silent install into a folder without a host is refused and writes nothing', async () => {
  const result = await prefix.run(setup, '/S', '/D=C:\\Elsewhere');
  assert.notEqual(result.code, 0);
  assert.equal(existsSync(prefix.drive('C:\\Elsewhere')), false);
  assert.equal(prefix.key(TILORA_KEY), undefined);
  assert.deepEqual(filesBelow(editor), editorFiles);
});

test('a silent install without a folder puts the extension alone into the recorded folder', async () => {
  const result = await prefix.run(olderSetup, '/S');
  assert.equal(result.code, 0, result.output);
  assert.deepEqual(filesBelow(editor), [...editorFiles, ...extensionFiles].sort());
  assertBuildCopies(editor, extensionFiles);
  assert.equal(assertListEntry(prefix, EDITOR, OLDER).HostStandIn, 0);
  assert.equal(prefix.key(HOST_KEY).InstallLocation, `${EDITOR}\\`, "the editor's record is left as it was");
});

test('an upgrade replaces the files and keeps one list entry', async () => {
  const module = path.join(editor, 'Tilora.swx64');
  writeFileSync(module, 'the module of the older version');
  const result = await prefix.run(setup, '/S');
  assert.equal(result.code, 0, result.output);
  assert.deepEqual(filesBelow(editor), [...editorFiles, ...extensionFiles].sort());
  assertBuildCopies(editor, extensionFiles);
  assertListEntry(prefix, EDITOR, version);
});

test("the uninstaller removes the extension and leaves the editor's files", async () => {
  const result = await prefix.run(uninstallCommand(prefix), '/S');
  assert.equal(result.code, 0, result.output);
  assert.deepEqual(filesBelow(editor), editorFiles);
  assert.equal(readFileSync(path.join(editor, 'site.swp'), 'utf8'), 'a project of the user');
  assert.equal(prefix.key(TILORA_KEY), undefined);
  assert.equal(prefix.key(HOST_KEY).InstallLocation, `${EDITOR}\\`);
});
