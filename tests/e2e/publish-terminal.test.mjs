// Publishing as a person at a terminal sees it, and as a script reading its
// output does: progress (pictures copied of all) only on a terminal, wiped
// before the result; through a pipe nothing but the pages' paths.

import { before, after, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import path from 'node:path';
import { promisify } from 'node:util';
import { buildDir, host, runHost } from './support/host.mjs';
import { makePictures } from './support/pictures.mjs';
import { openWorkspace } from './support/site.mjs';

const run = promisify(execFile);
let ws;
let project;

before(async () => {
  ws = await openWorkspace('terminal');
  const pictures = await makePictures(ws.folder, 3);
  project = ws.file('site.swp');
  await host('new', project, '--images', ...pictures);
  await host('page', project, 'add', 'second');
  await host('page', project, 'gallery', 'second');
  await host('images', project, '--object', '2', 'add', pictures[0]);
});
after(() => ws?.close());

test('through a pipe publishing prints the pages and nothing else', async () => {
  const { code, stdout, stderr } = await runHost('publish', project, ws.file('piped'));
  assert.equal(code, 0);
  assert.equal(stdout, `${ws.file('piped', 'index.html')}\n${ws.file('piped', 'second.html')}\n`);
  assert.equal(stderr, '');
});

test('on a terminal publishing shows its progress and wipes it before the result', async () => {
  // script(1) gives the program a terminal and copies what it shows.
  const command = [path.join(buildDir, 'wine-run.sh'), path.join(buildDir, 'bin', 'swhost.exe'), 'publish', project,
    ws.file('shown')].map((word) => `'${word}'`).join(' ');
  const { stdout } = await run('script', ['-qefc', command, '/dev/null']);
  // The terminal's own cursor and erase sequences left out.
  const screen = stdout.replace(/\x1b\[[?0-9;]*[A-Za-z]/g, '');
  for (const step of ['0 of 4', '3 of 4', '4 of 4']) assert.ok(screen.includes(`publishing: ${step} pictures copied`), screen);
  const lastProgress = stdout.lastIndexOf('pictures copied');
  const result = stdout.indexOf(ws.file('shown', 'index.html'));
  assert.ok(result > lastProgress, 'the result comes after the progress');
  const between = stdout.slice(lastProgress + 'pictures copied'.length, result);
  assert.match(between, /\r(\x1b\[K| +\r)/, 'the progress line is wiped');
  assert.ok(!screen.includes('swhost:'), 'progress is no error line');
});
