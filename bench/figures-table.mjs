// Reads the output of the benchmarks on standard input and prints every
// figure line ("figure", name, ours, baseline, ratio, aim; tab-separated) as
// one table.

import { readFileSync } from 'node:fs';

const header = ['figure', 'ours', 'baseline', 'ratio', 'aim'];
const rows = readFileSync(0, 'utf8')
  .split('\n')
  .filter((line) => line.startsWith('figure\t'))
  .map((line) => line.split('\t').slice(1, 6));
const widths = header.map((title, i) => Math.max(title.length, ...rows.map((row) => (row[i] ?? '').length)));
const line = (cells) => cells.map((cell, i) => (cell ?? '').padEnd(widths[i])).join('  ').trimEnd();
console.log('\nEvery figure of this run, with its ratio to the baseline measured beside it:');
console.log(line(header));
console.log(line(widths.map((w) => '-'.repeat(w))));
for (const row of rows) console.log(line(row));
