// The benchmark's site: the photographs in one gallery on index.html, all on
// one page, and again on paged.html, 24 a page; published by the swhost.exe
// of a build, or taken as published already from a folder holding both pages.

import { existsSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { hostOf } from '../../tests/e2e/support/host.mjs';

export const PAGES = [
  { key: 'all', name: 'all on one page', file: 'index.html', perPage: 0 },
  { key: 'paged', name: '24 per page', file: 'paged.html', perPage: 24 },
];

// Titles give every picture's link a name, as a published gallery's have.
function galleryJson(files, perPage) {
  return { imagesPerPage: perPage, images: files.map((file, i) => `${file}|Photograph ${i + 1}|||`) };
}

// A swhost.exe (of <build>/bin) publishes into site below work; a folder is
// taken as it is. Returns the site's folder.
export async function siteFrom(given, files, work) {
  if (statSync(given).isDirectory()) {
    for (const page of PAGES)
      if (!existsSync(path.join(given, page.file))) throw new Error(`${given} holds no ${page.file}`);
    return given;
  }
  if (path.basename(given).toLowerCase() !== 'swhost.exe') throw new Error(`${given} is neither swhost.exe nor a folder`);
  const { host } = hostOf(path.dirname(path.dirname(path.resolve(given))));
  const project = path.join(work, 'site.swp');
  for (const page of PAGES) writeFileSync(path.join(work, `${page.file}.json`), JSON.stringify(galleryJson(files, page.perPage)));
  await host('new', project, '--gallery', path.join(work, `${PAGES[0].file}.json`));
  await host('page', project, 'add', path.parse(PAGES[1].file).name, '--gallery', path.join(work, `${PAGES[1].file}.json`));
  const site = path.join(work, 'site');
  await host('publish', project, site, '--folders', 'js=js,jpg=images');
  return site;
}
