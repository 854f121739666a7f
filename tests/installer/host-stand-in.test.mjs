// A machine without the editor: the silent install puts the host stand-in
// beside the module, the installed swhost publishes a working gallery, and
// the uninstaller takes back its files and nothing the user made there.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { filesBelow, makePrefix, sizeInKiB } from './support/prefix.mjs';
import {
  HOST_KEY, TILORA_KEY, assertBuildCopies, assertListEntry, extensionFiles, hostFiles, setup, uninstallCommand, version,
} from './support/setup.mjs';
import { openWorkspace } from '../e2e/support/site.mjs';
import { overlayShows, waitForPictures } from '../e2e/support/gallery.mjs';

const FOLDER = 'C:\\Program Files\\Sitewright';
let prefix;
let folder;

before(async () => {
  prefix = await makePrefix('host-stand-in');
  folder = prefix.drive(FOLDER);
});
after(() => prefix?.remove());

test('a silent install where no host is recorded brings the host stand-in', async () => {
  const result = await prefix.run(setup, '/S', `/D=${FOLDER}`);
  assert.equal(result.code, 0, result.output);

  const expected = [...extensionFiles, ...hostFiles].sort();
  assert.deepEqual(filesBelow(folder), expected);
  assertBuildCopies(folder, expected);

  const entry = assertListEntry(prefix, FOLDER, version);
  assert.equal(entry.QuietUninstallString, `"${FOLDER}\\Tilora-Uninstall.exe" /S`);
  const size = sizeInKiB(folder, expected);
  assert.ok(Math.abs(entry.EstimatedSize - size) <= size * 0.05 + 64, `size ${entry.EstimatedSize} KiB, installed ${size} KiB`);

  // The stand-in records its folder as the editor does, for later installs.
  assert.equal(prefix.key(HOST_KEY).InstallLocation, FOLDER);
});

test('the installed swhost publishes the demo, and the page works in the browser', async () => {
  const ws = await openWorkspace('installed');
  try {
    const site = ws.file('site');
    const result = await prefix.run(path.join(folder, 'swhost.exe'), 'demo', site);
    assert.equal(result.code, 0, result.output);
    assert.equal(result.output.trim(), path.join(site, 'index.html'));
    await ws.withPage('installed demo', async (page) => {
      await page.goto(ws.url('site/index.html'));
      await waitForPictures(page, 'montage1', 12);
      const file = await page.$eval('#montage1 .am-wrapper:nth-child(2) img', (img) => img.getAttribute('src'));
      await page.click('#montage1 .am-wrapper:nth-child(2) img');
      await page.waitForFunction(overlayShows, decodeURIComponent(file.split('/').pop()));
    });
  } finally {
    await ws.close();
  }
});

test('the uninstaller removes every installed file and keeps what the user put there', async () => {
  const mine = ['lightbox/mine/lightbox.ini', 'projects/holiday.swp', 'demo/photos/my-own.jpg'];
  for (const file of mine) {
    mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
    writeFileSync(path.join(folder, file), 'made by the user');
  }

  const result = await prefix.run(uninstallCommand(prefix), '/S');
  assert.equal(result.code, 0, result.output);
  assert.deepEqual(filesBelow(folder), [...mine].sort());
  assert.equal(prefix.key(TILORA_KEY), undefined, 'the list entry is gone');
  assert.equal(prefix.key(HOST_KEY), undefined, "the stand-in's record is gone");
});
