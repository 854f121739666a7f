// A machine without the editor: the silent install puts the host stand-in
// beside the module, the installed swhost publishes a working gallery, and
// the uninstaller takes back its files and nothing the user made there.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { filesBelow, makePrefix, sizeInKiB } from './support/prefix.mjs';
import {
  HOST_KEY, TILORA_KEY, assertBuildCopies, assertListEntry, bin, extensionFiles, hostFiles, setup, uninstallCommand,
  version,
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

test('the licence page and every lightbox package carry the notices, the strip attribution included', () => {
  const page = readFileSync(path.join(folder, 'Tilora-Notices.txt'), 'utf8');
  assert.ok(page.startsWith('\ufeffMIT License\r\n\r\nCopyright (c) 2026 The Tilora developers\r\n'), page.slice(0, 80));
  for (const notice of ['imagesloaded 4.1.4 (MIT)', 'ev-emitter 1.1.1 (MIT)', 'jquery 1.12.4 (MIT)',
    'magnific-popup 1.2.0 (MIT)', 'jquery-colorbox 1.6.4 (MIT)', 'featherlight 1.7.14 (MIT)', 'lightbox2 2.12.0 (MIT)',
    'Copyright (c) 2014-2024 Dmytro Semenov', 'Copyright (c) 2015 Lokesh Dhakar',
    '@staaky/strip 1.8.0 (CC-BY-4.0)', '(c) 2014-2021 Nick Stakenburg', 'Creative Commons Attribution 4.0 International']) {
    assert.ok(page.includes(notice), `the licence page holds "${notice}"`);
  }
  const photos = JSON.parse(readFileSync(path.join(bin, 'demo', 'photos.json'), 'utf8')).photos;
  for (const photo of photos) assert.ok(page.includes(`"${photo.title}" by ${photo.author}: `), photo.title);

  for (const lightbox of readdirSync(path.join(folder, 'lightbox'))) {
    const notices = readdirSync(path.join(folder, 'lightbox', lightbox)).filter((file) => /^LICEN[CS]E/.test(file));
    assert.equal(notices.length, 1, `${lightbox} carries its licence`);
  }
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

test('installing again without a folder replaces the files in place, the stand-in included', async () => {
  writeFileSync(path.join(folder, 'swhost.exe'), 'an older host');
  writeFileSync(path.join(folder, 'lightbox', 'stripjs', 'strip.css'), 'an older style sheet');
  const result = await prefix.run(setup, '/S');
  assert.equal(result.code, 0, result.output);
  const expected = [...extensionFiles, ...hostFiles].sort();
  assert.deepEqual(filesBelow(folder), expected);
  assertBuildCopies(folder, expected);
  assert.equal(assertListEntry(prefix, FOLDER, version).HostStandIn, 1);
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
