// Which pictures of a gallery still wait for their wrapper: sorted, disjoint
// ranges of picture indexes, taken out piece by piece as they are wrapped.

/**
 * @typedef {Object} Piece
 * @property {number} start first index taken
 * @property {number} end index after the last one taken
 * @property {number} next index of the first picture after the piece that is
 *   not pending (or the number of pictures): its wrapper is the one the
 *   piece's wrappers go before
 */

export class PendingRanges {
  /** @param {number} count the pictures, all pending */
  constructor(count) {
    this.ranges = count > 0 ? [[0, count]] : [];
  }

  get empty() {
    return this.ranges.length === 0;
  }

  /**
   * Takes the pending indexes within [from, to) out, top to bottom.
   * @returns {Piece[]}
   */
  take(from, to) {
    const pieces = [];
    const kept = [];
    for (const [start, end] of this.ranges) {
      const a = Math.max(start, from);
      const b = Math.min(end, to);
      if (a >= b) {
        kept.push([start, end]);
        continue;
      }
      pieces.push({ start: a, end: b, next: end });
      if (start < a) kept.push([start, a]);
      if (b < end) kept.push([b, end]);
    }
    this.ranges = kept;
    return pieces;
  }

  /** The pending indexes, in order. */
  *indexes() {
    for (const [start, end] of this.ranges) {
      for (let i = start; i < end; i++) yield i;
    }
  }

  /**
   * Takes out up to `count` pending indexes from the top.
   * @returns {Piece[]}
   */
  first(count) {
    if (this.empty) return [];
    const start = this.ranges[0][0];
    return this.take(start, Math.min(this.ranges[0][1], start + count));
  }
}
