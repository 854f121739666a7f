// The pure layout function in node: invariants over many inputs, optimal
// breaks against brute force, continuing after earlier rows, golden outputs.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { RowLayout, layoutRows } from '../../montage/src/layout.mjs';
import { normalizeOptions } from '../../montage/src/options.mjs';
import { rowTargets } from '../../montage/src/targets.mjs';
import { RowFill } from '../../montage/src/row-geometry.mjs';

const GOLDEN = join(dirname(fileURLToPath(import.meta.url)), 'golden');

// Portrait, tall, landscape, wide, panorama, square, 3:4, long panorama.
const KINDS = [2 / 3, 1 / 2, 3 / 2, 16 / 9, 4, 1, 3 / 4, 6];

function ratios(count, seed = 1, kinds = KINDS) {
  let state = seed;
  return Array.from({ length: count }, () => {
    state = (state * 48271) % 2147483647;
    return kinds[state % kinds.length];
  });
}

const sum = (values) => values.reduce((a, b) => a + b, 0);

/** Checks the rules every layout must keep. */
function checkRows(rows, pictures, width, o, first = 0) {
  let next = first;
  rows.forEach((row, i) => {
    const name = `row ${row.row}`;
    assert.equal(row.first, next, `${name} follows the previous row`);
    assert.equal(row.boxes.length, row.count);
    assert.ok(row.count >= 1);
    next += row.count;
    const last = i === rows.length - 1 && next === pictures.length;
    assert.ok(Number.isInteger(row.height) && row.height >= o.minh && row.height <= o.maxh, `${name}: height ${row.height}`);
    const used = sum(row.boxes.map((b) => b.width)) + (row.count - 1) * o.margin;
    if (row.justified) assert.equal(used, width, `${name} fills the width`);
    else {
      assert.ok(last, `${name}: only the last row may be left unjustified`);
      assert.equal(row.height, row.target, 'an unjustified row stands at its target');
      assert.ok(used <= width, `${name} fits`);
    }
    row.boxes.forEach((box, k) => {
      const r = pictures[row.first + k];
      assert.ok(Number.isInteger(box.width) && box.width >= Math.min(o.minw, width), `${name}: box width ${box.width}`);
    });
    // Where neither the bounds nor minw force it, the picture that covers a
    // box is cropped only by rounding: the box's shape is the picture's but
    // for its width rounded to a whole pixel and the row height to a whole
    // pixel (which a wide picture feels in proportion to its ratio).
    const fill = (width - (row.count - 1) * o.margin) / sum(pictures.slice(row.first, next));
    const free = fill >= o.minh && fill <= o.maxh && pictures.slice(row.first, next).every((r) => r * fill >= o.minw);
    if (row.justified && free) {
      const slack = Math.abs(row.height - fill) + 1e-9;
      row.boxes.forEach((box, k) => {
        const r = pictures[row.first + k];
        assert.ok(Math.abs(box.width - r * row.height) <= 1 + r * slack, `${name}: cropped though nothing forced it`);
      });
    }
  });
  assert.equal(next, pictures.length, 'every picture is placed');
}

describe('the last row', () => {
  // One 2:1 picture, every row aiming at 100px, maxh 250.
  const base = { margin: 0, minw: 0, minh: 20, maxh: 250, alternateHeight: true, alternateHeightRange: { min: 100, max: 100 } };
  const CASES = [
    { name: 'not filled: stands at its target, left-aligned', fillLastRow: false, width: 400, expect: { justified: false, height: 100, width: 200 } },
    { name: 'filled: justified above its target, within maxh', fillLastRow: true, width: 400, expect: { justified: true, height: 200, width: 400 } },
    { name: 'filled, but it would pass maxh: stands at its target', fillLastRow: true, width: 800, expect: { justified: false, height: 100, width: 200 } },
  ];
  for (const { name, fillLastRow, width, expect } of CASES) {
    test(name, () => {
      const [row, ...more] = layoutRows([2], width, normalizeOptions({ ...base, fillLastRow }));
      assert.equal(more.length, 0);
      assert.deepEqual({ justified: row.justified, height: row.height, width: row.boxes[0].width }, expect);
    });
  }
});

const OPTION_SETS = {
  'page options': { margin: 0, minw: 70, minh: 20, maxh: 250, alternateHeight: true, alternateHeightRange: { min: 100, max: 300 } },
  'margin 6, filled last row': { margin: 6, minw: 90, minh: 60, maxh: 180, fillLastRow: true },
  'fixed height 150': { margin: 2, minw: 40, minh: 150, maxh: 150 },
  'wide minw 200': { margin: 4, minw: 200, minh: 50, maxh: 300, alternateHeight: true, alternateHeightRange: { min: 120, max: 200 } },
  'no minw, low minh': { margin: 1, minw: 0, minh: 1, maxh: 120 },
  'margins wider than the containers': { margin: 1300, minw: 0, minh: 1, maxh: 300 },
};

const PICTURE_SETS = {
  'mixed 300': ratios(300),
  'panoramas only': ratios(30, 3, [4, 6]),
  'narrow portraits only': ratios(30, 5, [0.3, 0.5]),
  'one picture': [2 / 3],
  'two squares': [1, 1],
  'three narrow portraits': [0.5, 0.5, 0.5],
};

/**
 * Fill height of a row from scratch: the fewest narrowest pictures put on
 * the floor such that every other picture is at least `floor` wide.
 */
function fillFromScratch(row, avail, floor) {
  const sorted = [...row].sort((a, b) => a - b);
  for (let floored = 0; ; floored++) {
    const h = (avail - floored * floor) / sum(sorted.slice(floored));
    if (floored === sorted.length - 1 || sorted[floored] * h >= floor) return h;
  }
}

describe('a row built one picture at a time', () => {
  test('has the fill height of the whole row, narrowest pictures on the floor', () => {
    // Ratios with repeats and very narrow pictures, so that rows put several
    // on the floor, in any order of arrival.
    const cases = [
      { kinds: KINDS, floor: 0 },
      { kinds: KINDS, floor: 70 },
      { kinds: [0.1, 0.2, 0.2, 1, 3, 0.15], floor: 90 },
      { kinds: [0.05, 0.05, 0.05, 8], floor: 200 },
    ];
    for (const { kinds, floor } of cases) {
      for (let seed = 1; seed <= 40; seed++) {
        const row = ratios(12, seed, kinds);
        const filler = new RowFill(row.length);
        filler.reset(floor);
        row.forEach((ratio, k) => {
          const avail = Math.max(1200 - 4 * k, (k + 1) * floor);
          const h = filler.push(ratio, avail);
          const expected = fillFromScratch(row.slice(0, k + 1), avail, floor);
          assert.ok(Math.abs(h - expected) < 1e-9 * expected, `floor ${floor}, seed ${seed}, ${k + 1} pictures: ${h} against ${expected}`);
        });
      }
    }
  });
});

describe('layoutRows keeps its rules', () => {
  for (const [setName, options] of Object.entries(OPTION_SETS)) {
    const o = normalizeOptions(options);
    for (const [picturesName, pictures] of Object.entries(PICTURE_SETS)) {
      test(`${setName}, ${picturesName}`, () => {
        for (const width of [50, 320, 800, 1280]) checkRows(layoutRows(pictures, width, o), pictures, width, o);
      });
    }
  }

  test('no pictures or no width give no rows', () => {
    const o = normalizeOptions({});
    assert.deepEqual(layoutRows([], 800, o), []);
    assert.deepEqual(layoutRows([1, 2], 0, o), []);
  });
});

// The objective the breaks minimise, for rows within bounds: the squared
// deviation of each row's height from its target; a last row left
// unjustified costs nothing, or, when it should be filled, its deviation.
function cost(pictures, width, o, rows) {
  const target = rowTargets(o);
  let total = 0;
  rows.forEach(([first, end], row) => {
    const fill = (width - (end - first - 1) * o.margin) / sum(pictures.slice(first, end));
    const t = target(row);
    const last = end === pictures.length;
    if (last && fill > (o.fillLastRow ? o.maxh : t)) total += o.fillLastRow ? (fill - t) ** 2 : 0;
    else if (fill < o.minh || fill > o.maxh) total = Infinity;
    else total += (fill - t) ** 2;
  });
  return total;
}

function bruteForce(pictures, width, o) {
  let best = Infinity;
  for (let mask = 0; mask < 2 ** (pictures.length - 1); mask++) {
    const rows = [];
    let first = 0;
    for (let i = 1; i <= pictures.length; i++) {
      if (i === pictures.length || mask & (1 << (i - 1))) {
        rows.push([first, i]);
        first = i;
      }
    }
    best = Math.min(best, cost(pictures, width, o, rows));
  }
  return best;
}

describe('breaks are the cheapest in-bounds choice', () => {
  // With alternate heights the search keeps one way per row count modulo 8,
  // which is every way for up to 8 pictures.
  const CASES = [
    { name: 'one target', options: { margin: 3, minw: 0, minh: 40, maxh: 220 }, count: 11 },
    { name: 'one target, filled last row', options: { margin: 0, minw: 0, minh: 40, maxh: 220, fillLastRow: true }, count: 11 },
    { name: 'alternate targets', options: { margin: 2, minw: 0, minh: 30, maxh: 260, alternateHeight: true }, count: 8 },
    { name: 'alternate targets, filled last row', options: { margin: 2, minw: 0, minh: 30, maxh: 260, alternateHeight: true, fillLastRow: true }, count: 8 },
  ];
  for (const { name, options, count } of CASES) {
    test(name, () => {
      const o = normalizeOptions(options);
      let compared = 0;
      for (let seed = 1; seed <= 40; seed++) {
        const pictures = ratios(count, seed);
        for (const width of [320, 600, 1000]) {
          const best = bruteForce(pictures, width, o);
          if (best === Infinity) continue;
          const rows = layoutRows(pictures, width, o).map((r) => [r.first, r.first + r.count]);
          assert.ok(Math.abs(cost(pictures, width, o, rows) - best) <= 1e-6 * Math.max(1, best),
            `seed ${seed}, ${width}px: cost ${cost(pictures, width, o, rows)} against the best ${best}`);
          compared++;
        }
      }
      assert.ok(compared >= 60, `only ${compared} inputs had an in-bounds layout`);
    });
  }
});

describe('rows searched a few break points at a time', () => {
  /** The rows `layout` hands out in steps of `step` break points, and how many of them came before the last step. */
  const inSteps = (layout, step) => {
    const rows = [];
    let early = 0;
    while (!layout.done) {
      const more = layout.rows(step);
      if (!layout.done) early += more.length;
      rows.push(...more);
    }
    return { rows, early };
  };

  // Each step hands out only rows no later picture can change, so the
  // rows, however the search is cut, are those of the whole layout.
  for (const [setName, options] of Object.entries(OPTION_SETS)) {
    test(setName, () => {
      const o = normalizeOptions(options);
      for (const [picturesName, pictures] of Object.entries({ ...PICTURE_SETS, 'mixed 1000': ratios(1000, 7) })) {
        for (const width of [50, 320, 1280]) {
          const whole = layoutRows(pictures, width, o);
          for (const step of [1, 7, 64]) {
            assert.deepEqual(inSteps(new RowLayout(pictures, width, o), step).rows, whole, `${picturesName}, ${width}px, steps of ${step}`);
          }
        }
      }
    });
  }

  // With one target a path's cost ahead does not hang on its row count, and
  // the ways a search keeps open meet a few rows behind it.
  test('with one target, rows become certain a few rows behind the search', () => {
    for (const setName of ['margin 6, filled last row', 'fixed height 150']) {
      const o = normalizeOptions(OPTION_SETS[setName]);
      for (const width of [320, 800, 1280]) {
        const { rows, early } = inSteps(new RowLayout(ratios(1000, 7), width, o), 8);
        assert.ok(early > rows.length * 0.9, `${setName}, ${width}px: ${early} of ${rows.length} rows before the search ended`);
      }
    }
  });
});

describe('continuing after fixed rows', () => {
  for (const [setName, options] of Object.entries(OPTION_SETS)) {
    test(setName, () => {
      const o = normalizeOptions(options);
      const pictures = ratios(140, 11);
      const before = layoutRows(pictures.slice(0, 100), 800, o);
      const kept = before.slice(0, -1);
      const from = { item: before[before.length - 1].first, row: kept.length };
      const rest = layoutRows(pictures, 800, o, from);
      assert.equal(rest[0].row, from.row);
      checkRows([...kept, ...rest], pictures, 800, o);
      const target = rowTargets(o);
      for (const row of rest) assert.equal(row.target, target(row.row), 'rows keep the targets of their indexes');
    });
  }

  test('a row keeps its target at any width', () => {
    const o = normalizeOptions(OPTION_SETS['page options']);
    const narrow = layoutRows(ratios(200), 500, o);
    const wide = layoutRows(ratios(200), 1200, o);
    const common = Math.min(narrow.length, wide.length);
    assert.deepEqual(narrow.slice(0, common).map((r) => r.target), wide.slice(0, common).map((r) => r.target));
  });
});

// Golden layouts: tests/montage/golden/*.json hold inputs and the rows they
// gave. Run with UPDATE_GOLDEN=1 to rewrite them after an intended change.
describe('golden layouts', () => {
  const round = (rows) => JSON.parse(JSON.stringify(rows, (key, value) => (typeof value === 'number' ? Math.round(value * 1e6) / 1e6 : value)));
  for (const file of readdirSync(GOLDEN).filter((f) => f.endsWith('.json'))) {
    test(file, () => {
      const path = join(GOLDEN, file);
      const golden = JSON.parse(readFileSync(path, 'utf8'));
      const rows = round(layoutRows(golden.ratios, golden.width, normalizeOptions(golden.options)));
      if (process.env.UPDATE_GOLDEN) writeFileSync(path, `${JSON.stringify({ ...golden, rows }, null, 1)}\n`);
      else assert.deepEqual(rows, golden.rows);
    });
  }
});
