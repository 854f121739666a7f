// The gallery's row plan in node: each row's top, a first layout searched only
// as far as it must reach, relaying from a row, and the rows in a band.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { layoutRows } from '../../montage/src/layout.mjs';
import { normalizeOptions } from '../../montage/src/options.mjs';
import { RowPlan } from '../../montage/src/row-plan.mjs';

// Portrait, tall, landscape, wide, panorama, square.
const KINDS = [2 / 3, 1 / 2, 3 / 2, 16 / 9, 4, 1];

function ratios(count, seed = 1) {
  let state = seed;
  return Array.from({ length: count }, () => {
    state = (state * 48271) % 2147483647;
    return KINDS[state % KINDS.length];
  });
}

const OPTIONS = {
  'no margin, alternate heights': normalizeOptions({ margin: 0, minh: 20, maxh: 250, alternateHeight: true, alternateHeightRange: { min: 100, max: 300 } }),
  'margin 6, one target': normalizeOptions({ margin: 6, minw: 90, minh: 60, maxh: 180, fillLastRow: true }),
};

const TOP = 7; // the container's top padding: the first row starts there

const withoutTop = (rows) => rows.map(({ top, ...row }) => row);

/** Each row starts `margin` below the one before, the first at `top`. */
function checkTops(rows, o, top = TOP) {
  rows.forEach((row, i) => {
    const expected = i ? rows[i - 1].top + rows[i - 1].height + o.margin : top;
    assert.equal(row.top, expected, `row ${i}'s top`);
  });
}

for (const [name, o] of Object.entries(OPTIONS)) {
  describe(name, () => {
    const pictures = ratios(600);

    test('a whole layout: the rows of layoutRows, each with its top, and the height they take', () => {
      const plan = new RowPlan();
      const info = plan.lay(pictures, 900, o, TOP, 0);
      assert.deepEqual(withoutTop(plan.rows), layoutRows(pictures, 900, o));
      checkTops(plan.rows, o);
      assert.deepEqual(info, { width: 900, fromRow: 0, rows: plan.rows.length });
      assert.equal(plan.partial, false);
      assert.equal(plan.laidOut(), pictures.length);
      const last = plan.rows[plan.rows.length - 1];
      assert.equal(plan.height(), last.top + last.height - TOP);
    });

    test('a layout that needs only the rows down to a reach leaves the rest for later, then completes it', () => {
      const plan = new RowPlan();
      const reach = TOP + 1000;
      const info = plan.lay(pictures, 900, o, TOP, 0, reach);
      assert.ok(plan.partial, 'the rest is left for later');
      assert.ok(plan.bottom() >= reach, `the rows reach ${plan.bottom()}, not ${reach}`);
      assert.ok(plan.laidOut() < pictures.length / 2, `${plan.laidOut()} pictures laid out for a reach of 1000 px`);
      // The height counts the rows still to come too, estimated.
      assert.ok(plan.height() > plan.bottom() - TOP + 1000, `height ${plan.height()} for rows down to ${plan.bottom()}`);
      const whole = new RowPlan();
      whole.lay(pictures, 900, o, TOP, 0);

      assert.equal(info.rows, plan.rows.length);
      assert.equal(plan.searchRest(), true);
      assert.equal(plan.partial, false);
      assert.deepEqual(plan.rows, whole.rows, 'the rows of a whole layout');
      assert.equal(info.rows, plan.rows.length, 'the layout counts the rows searched later');
      assert.equal(plan.height(), whole.height());
      assert.equal(plan.searchRest(), false, 'nothing left');
    });

    test('laying out from a row keeps the rows above it and continues their tops', () => {
      const plan = new RowPlan();
      const shorter = pictures.slice(0, 400);
      plan.lay(shorter, 900, o, TOP, 0);
      const from = plan.rows.length - 1;
      const kept = plan.rows.slice(0, from);
      shorter.push(...pictures.slice(400));
      const info = plan.lay(shorter, 900, o, TOP, from);
      assert.equal(info.fromRow, from);
      assert.deepEqual(plan.rows.slice(0, from), kept);
      assert.ok(plan.rows.slice(0, from).every((row, i) => row === kept[i]), 'the rows above are not made anew');
      assert.equal(plan.firstPicture(from), kept[from - 1].first + kept[from - 1].count);
      assert.deepEqual(withoutTop(plan.rows.slice(from)), layoutRows(pictures, 900, o, { item: plan.firstPicture(from), row: from }));
      checkTops(plan.rows, o);
    });
  });
}

describe('finding rows and pictures', () => {
  const o = OPTIONS['margin 6, one target'];
  const plan = new RowPlan();
  plan.lay(ratios(200, 3), 700, o, TOP, 0);
  const rows = plan.rows;

  test('rowOf gives the row that holds each picture', () => {
    for (let i = 0; i < plan.laidOut(); i++) {
      const row = rows[plan.rowOf(i)];
      assert.ok(row.first <= i && i < row.first + row.count, `picture ${i} is not in row ${row.row}`);
    }
  });

  test('picturesWithin gives the pictures of the rows that reach into the band', () => {
    const [r2, r5] = [rows[2], rows[5]];
    const endOf = (row) => row.first + row.count;
    const bottomOf = (row) => row.top + row.height;
    const cases = [
      ['the whole gallery', -Infinity, Infinity, [0, plan.laidOut()]],
      ['above the first row', -500, TOP, null],
      ['below the last row', plan.bottom(), plan.bottom() + 500, null],
      ['rows 2 to 5 exactly', r2.top, bottomOf(r5), [r2.first, endOf(r5)]],
      ['a pixel into rows 2 and 5', bottomOf(r2) - 1, r5.top + 1, [r2.first, endOf(r5)]],
      ['the margin between rows 2 and 3', bottomOf(r2), rows[3].top, null],
    ];
    for (const [name, above, below, expected] of cases) assert.deepEqual(plan.picturesWithin(above, below), expected, name);
  });

  test('a plan without pictures or width has no rows and no height', () => {
    for (const [pictures, width] of [[[], 700], [ratios(20), 0]]) {
      const empty = new RowPlan();
      const info = empty.lay(pictures, width, o, TOP, 0, TOP + 100);
      assert.deepEqual([info.rows, empty.height(), empty.laidOut(), empty.partial], [0, 0, 0, false]);
      assert.equal(empty.picturesWithin(-Infinity, Infinity), null);
    }
  });
});
