// Geometry of a single row: its height, and the box and picture placement of
// each of its pictures.

/**
 * Fill height of a row built up one picture at a time: the height at which
 * its pictures, side by side, fill the available width, where no box is
 * narrower than `floor` (a picture too narrow at that height gets a box of
 * width `floor` and is cropped top and bottom).
 *
 * Adding a picture lowers the row, so pictures that hit the floor stay on it,
 * narrowest first. Only the narrowest picture still above the floor is ever
 * compared with it, so the others are kept unordered and searched only when
 * that one drops to the floor, which few rows ever see.
 */
export class RowFill {
  constructor(capacity) {
    this.free = new Float64Array(capacity);
  }

  /** Starts an empty row whose boxes are at least `floor` wide. */
  reset(floor) {
    this.floor = floor;
    this.count = 0; // free[0..count) hold the ratios of pictures above the floor
    this.narrowest = 0; // index in free of the smallest of them
    this.freeSum = 0;
    this.floored = 0;
  }

  /**
   * Adds a picture of proportions `ratio` (width / height); returns the
   * row's fill height when its boxes share `avail` pixels. `avail` must
   * leave every box at least `floor` wide.
   */
  push(ratio, avail) {
    const free = this.free;
    if (this.count > 0 && ratio < free[this.narrowest]) this.narrowest = this.count;
    free[this.count++] = ratio;
    this.freeSum += ratio;
    const floor = this.floor;
    let h = (avail - this.floored * floor) / this.freeSum;
    // The widest picture never needs the floor when the row has room for all floors.
    while (this.count > 1 && free[this.narrowest] * h < floor) {
      this.freeSum -= free[this.narrowest];
      free[this.narrowest] = free[--this.count];
      this.narrowest = this.indexOfNarrowest();
      this.floored++;
      h = (avail - this.floored * floor) / this.freeSum;
    }
    return h;
  }

  indexOfNarrowest() {
    const free = this.free;
    let narrowest = 0;
    for (let i = 1; i < this.count; i++) if (free[i] < free[narrowest]) narrowest = i;
    return narrowest;
  }
}

/**
 * Boxes of the pictures `ratios[first..end)` in a row `height` pixels high.
 * A justified row's widths are those that fill `avail` at `fill` (the row's
 * fill height), rounded so that they add up to `avail` exactly; if `height`
 * differs from `fill` (bounds forced it), pictures are cropped. An unjustified
 * row shows each picture whole at `height`, its box no narrower than `floor`.
 * The page shows each picture scaled to cover its box, centred.
 *
 * @returns {{width: number}[]}
 */
export function rowBoxes(ratios, first, end, { height, fill, justified, avail, floor }) {
  const scale = justified ? fill : height;
  const boxes = [];
  let exact = 0;
  let placed = 0;
  for (let k = first; k < end; k++) {
    // Rounding the running total rather than each width spreads the rounding
    // over the row: a justified row ends exactly at `avail`, an unjustified
    // one never rounds past it.
    exact += Math.max(floor, ratios[k] * scale);
    const edge = justified && k === end - 1 ? avail : Math.round(exact);
    boxes.push({ width: edge - placed });
    placed = edge;
  }
  return boxes;
}
