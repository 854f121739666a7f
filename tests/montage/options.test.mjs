// Option defaults and checks, and the per-row target heights.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { normalizeOptions } from '../../montage/src/options.mjs';
import { rowTargets } from '../../montage/src/targets.mjs';

describe('normalizeOptions', () => {
  const defaults = {
    margin: 0, minw: 70, minh: 20, maxh: 250, fillLastRow: false, alternateHeight: false, range: { min: 100, max: 300 },
  };
  const CASES = [
    { name: 'nothing given: the defaults', input: undefined, expected: defaults },
    { name: 'unknown keys are ignored', input: { gutter: 9, rowHeight: 3 }, expected: defaults },
    {
      name: 'the published page options',
      input: { margin: 0, minw: 70, minh: 20, maxh: 250, fillLastRow: false, alternateHeight: true, alternateHeightRange: { min: 100, max: 300 } },
      expected: { ...defaults, alternateHeight: true },
    },
    { name: 'lengths round to whole pixels; numeric strings count', input: { margin: 2.6, minw: '80.2', maxh: '199.5px' }, expected: { ...defaults, margin: 3, minw: 80, maxh: 200 } },
    { name: 'invalid lengths take the defaults', input: { margin: -4, minw: 'wide', minh: NaN, maxh: null }, expected: defaults },
    { name: 'non-boolean flags take the defaults', input: { fillLastRow: 'yes', alternateHeight: 1 }, expected: defaults },
    { name: 'minh is at least 1', input: { minh: 0 }, expected: { ...defaults, minh: 1 } },
    { name: 'maxh below minh is raised to it', input: { minh: 120, maxh: 80 }, expected: { ...defaults, minh: 120, maxh: 120 } },
    { name: 'a reversed range is turned round', input: { alternateHeightRange: { min: 240, max: 140 } }, expected: { ...defaults, range: { min: 140, max: 240 } } },
    { name: 'half a range keeps the default for the rest', input: { alternateHeightRange: { max: 180 } }, expected: { ...defaults, range: { min: 100, max: 180 } } },
  ];
  for (const { name, input, expected } of CASES) {
    test(name, () => assert.deepEqual(normalizeOptions(input), expected));
  }
});

describe('rowTargets', () => {
  const targets = (options, rows = 200) => Array.from({ length: rows }, (_, i) => rowTargets(normalizeOptions(options))(i));

  test('without alternate heights every row aims at maxh', () => {
    assert.deepEqual(new Set(targets({ maxh: 210, alternateHeightRange: { min: 100, max: 150 } })), new Set([210]));
  });

  const RANGE_CASES = [
    { name: 'a range inside the bounds', options: { alternateHeightRange: { min: 100, max: 200 } }, low: 100, high: 200 },
    { name: 'a range reaching past maxh is cut at maxh', options: { maxh: 250, alternateHeightRange: { min: 100, max: 300 } }, low: 100, high: 250 },
    { name: 'a range reaching below minh is cut at minh', options: { minh: 150, alternateHeightRange: { min: 100, max: 200 } }, low: 150, high: 200 },
    { name: 'a range wholly above maxh gives maxh', options: { maxh: 250, alternateHeightRange: { min: 300, max: 400 } }, low: 250, high: 250 },
    { name: 'a range wholly below minh gives minh', options: { minh: 60, alternateHeightRange: { min: 10, max: 40 } }, low: 60, high: 60 },
  ];
  for (const { name, options, low, high } of RANGE_CASES) {
    test(name, () => {
      const all = targets({ ...options, alternateHeight: true });
      assert.ok(all.every((t) => Number.isInteger(t) && t >= low && t <= high), `targets outside ${low}..${high}`);
      // Spread over the whole range, not bunched at one end.
      const span = high - low;
      assert.ok(Math.min(...all) <= low + span * 0.05 && Math.max(...all) >= high - span * 0.05);
      if (span > 0) assert.ok(new Set(all).size >= Math.min(span, 50) * 0.8, 'targets vary');
    });
  }

  test('a row index always gives the same target, and neighbours differ', () => {
    const options = { alternateHeight: true, alternateHeightRange: { min: 100, max: 300 } };
    assert.deepEqual(targets(options), targets(options));
    const all = targets(options);
    const same = all.slice(1).filter((t, i) => t === all[i]).length;
    assert.ok(same < 10, `${same} rows have their predecessor's target`);
  });
});
