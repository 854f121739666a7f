// Wrapping a long gallery's pictures in parts: those near the window are
// wrapped and placed first, the rest wrapped at once but placed and shown in
// steps once the first frame is drawn (see WaitingLayers), and the layouts
// made meanwhile reported once every picture is in place.

import { PendingRanges } from './pending-ranges.mjs';
import { WaitingLayers } from './waiting-layers.mjs';

export class ProgressiveWrapping {
  /**
   * @param {number} count the pictures, all waiting for their wrapper
   * @param {object} calls
   * @param {(piece: import('./pending-ranges.mjs').Piece) => void} calls.wrapPiece
   *   wraps and places the pictures of `piece` and puts them before the
   *   wrapper of picture `piece.next`, or at the container's end if that is the last
   * @param {(index: number) => HTMLElement} calls.wrap wraps picture `index`
   *   and returns its wrapper, not yet placed nor in the document
   * @param {(start: number, end: number) => void} calls.place places the
   *   wrappers of pictures [start, end) by the current rows
   * @param {(info: import('./row-plan.mjs').LayoutInfo) => void} calls.notify
   *   told of a layout once all its pictures are placed
   */
  constructor(count, { wrapPiece, wrap, place, notify }) {
    this.count = count;
    this.pending = new PendingRanges(count);
    this.wrapPiece = wrapPiece;
    this.wrap = wrap;
    this.place = place;
    this.notify = notify;
    this.unreported = []; // layouts made while pictures were pending
    this.waiting = null; // the hidden layers while any is left (see WaitingLayers)
    this.layers = null; // the layers, shown or not, once there were any
  }

  /** Whether every picture is wrapped and placed. */
  get done() {
    return this.pending.empty && !this.waiting;
  }

  /**
   * Wraps the pictures still pending into hidden layers of the container
   * `el`, each layer put before the wrapper of the first picture after it
   * that is wrapped already (given by `wrapperOf(index)`), to be placed and
   * shown in steps; `beforeStep` runs before each step and before placing
   * those a scroll brings near the window, `near()` gives those as
   * [first, end) or null.
   */
  hold(el, wrapperOf, { beforeStep, near }) {
    if (this.pending.empty) return;
    const count = this.count;
    this.layers = this.waiting = new WaitingLayers(el, this.pending.take(0, Infinity), {
      wrap: this.wrap,
      after: ({ next }) => (next < count ? wrapperOf(next) : null),
      place: this.place,
      beforeStep,
      near,
      settled: () => this.settle(),
    });
  }

  /** Wraps and places the pending pictures within `range`, [first, end), if any. */
  take(range) {
    if (!range) return;
    if (this.waiting) this.waiting.showWithin(range[0], range[1]);
    else this.wrapPieces(this.pending.take(range[0], range[1]));
  }

  /** Wraps and places every pending picture. */
  takeAll() {
    if (this.waiting) this.waiting.showAll();
    else this.wrapPieces(this.pending.take(0, Infinity));
  }

  /**
   * Wraps and places the pictures of `pieces`, each piece's wrappers put
   * before the wrapper of picture `piece.next` (or at the container's end).
   */
  wrapPieces(pieces) {
    if (pieces.length === 0) return;
    for (const piece of pieces) this.wrapPiece(piece);
    if (this.done) this.settle();
  }

  /** Tells of a layout now, or once every picture is placed. */
  report(info) {
    if (this.done) this.notify(info);
    else this.unreported.push(info);
  }

  /** Every picture is placed: the layouts made meanwhile are reported. */
  settle() {
    this.waiting = null;
    const layouts = this.unreported;
    this.unreported = [];
    for (const info of layouts) this.notify(info);
  }

  /**
   * Stops for good: the steps stop, the layers leave the container with
   * the wrappers in them, and nothing more is reported.
   */
  cancel() {
    this.unreported = [];
    if (this.waiting) this.waiting.stop();
    this.waiting = null;
    if (this.layers) this.layers.remove();
  }
}
