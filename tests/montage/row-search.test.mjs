// The row search with one target leaves the rows above maxh unweighed until
// one of them could be the cheapest way into a break point. Compared here
// with the same search weighing every row, on random galleries whose rows
// are often forced: the ways it keeps, and so the rows it makes certain
// and the rows it ends with, must be the same at every step.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { RowSearch } from '../../montage/src/breaks.mjs';
import { normalizeOptions } from '../../montage/src/options.mjs';
import { rowTargets } from '../../montage/src/targets.mjs';

/** A generator of numbers in [0, 1) from `seed`, the same each run. */
function random(seed) {
  let state = seed;
  return () => {
    state = (state * 48271) % 2147483647;
    return state / 2147483647;
  };
}

// Proportions from very tall to long panoramas, with repeats, so that many
// rows can leave minh..maxh only one way or another.
const KINDS = [0.05, 0.2, 0.5, 2 / 3, 1, 1, 1.5, 1.5, 16 / 9, 4, 12];

/** A gallery and options drawn from `next`: bounds close together or far apart, floors, margins. */
function drawCase(next) {
  const pick = (values) => values[Math.floor(next() * values.length)];
  const count = 1 + Math.floor(next() * 160);
  // Exact repeats give ways of equal cost, where the one kept must not change either.
  const spread = next() < 0.5 ? 0.2 : 0;
  const ratios = Array.from({ length: count }, () => pick(KINDS) * (1 - spread / 2 + next() * spread));
  const minh = pick([1, 40, 100, 150, 200]);
  const maxh = minh + pick([0, 5, 60, 100, 300]);
  const target = minh + Math.floor(next() * (maxh - minh + 1));
  const options = normalizeOptions({
    margin: pick([0, 2, 8]),
    minw: pick([0, 40, 120, 400]),
    minh,
    maxh,
    fillLastRow: next() < 0.5,
    alternateHeight: next() < 0.5,
    alternateHeightRange: { min: target, max: target },
  });
  const start = next() < 0.3 ? Math.floor(next() * count) : 0;
  return { ratios, options, width: pick([50, 320, 800, 1280]), start, firstRow: start ? 3 : 0 };
}

/** The ways a search keeps at break points [0, to], as plain arrays. */
function waysUpTo(search, to) {
  const end = to + 1;
  return ['rowOf', 'costOf', 'prevOf', 'fillOf'].map((name) => Array.from(search[name].slice(0, end)));
}

describe('the search with one target', () => {
  test('keeps the ways of weighing every row, at every step', () => {
    const next = random(20270102);
    let forcedHigh = 0;
    for (let trial = 0; trial < 1500; trial++) {
      const { ratios, options, width, start, firstRow } = drawCase(next);
      const make = () => new RowSearch(ratios, width, options, rowTargets(options), start, firstRow);
      const lazy = make();
      const full = make();
      assert.equal(lazy.ways, 1);
      full.skipsHigh = false;
      const step = [1, 7, 64][trial % 3];
      const name = `trial ${trial}, ${ratios.length} pictures from ${start}, ${width}px, ${JSON.stringify(options)}`;
      while (!full.done) {
        lazy.advance(step);
        full.advance(step);
        assert.deepEqual(waysUpTo(lazy, lazy.searched), waysUpTo(full, full.searched), `${name}: ways after ${full.searched}`);
        assert.equal(lazy.certain(), full.certain(), `${name}: certain after ${full.searched}`);
      }
      assert.equal(lazy.best(), full.best(), name);
      assert.deepEqual(lazy.rows(lazy.best()), full.rows(full.best()), name);
      // Ways whose last row stays above maxh: the ones the search must weigh late.
      for (let q = 1; q < full.points - 1; q++) if (full.costOf[q] !== Infinity && full.fillOf[q] > options.maxh) forcedHigh++;
    }
    assert.ok(forcedHigh > 1000, `only ${forcedHigh} ways came through a row above maxh`);
  });
});
