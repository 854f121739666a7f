// Wrapping a long gallery's pictures in parts: those near the window first,
// the rest in steps once the first frame is drawn (see WaitingChildren), and
// the layouts made meanwhile reported once every picture is in place.

import { PendingRanges } from './pending-ranges.mjs';
import { WaitingChildren } from './waiting-children.mjs';

/** Pictures wrapped in a step between two looks at the clock. */
const STEP_PICTURES = 40;

export class ProgressiveWrapping {
  /**
   * @param {number} count the pictures, all waiting for their wrapper
   * @param {object} calls
   * @param {(piece: import('./pending-ranges.mjs').Piece, holder: Node | null) => void} calls.wrap
   *   wraps and places the pictures of `piece` and puts them before the
   *   wrapper of picture `piece.next`, or before `holder` if that is the last
   * @param {(info: import('./row-plan.mjs').LayoutInfo) => void} calls.notify
   *   told of a layout once all its pictures are placed
   */
  constructor(count, { wrap, notify }) {
    this.pending = new PendingRanges(count);
    this.wrap = wrap;
    this.notify = notify;
    this.unreported = []; // layouts made while pictures were pending
    this.waiting = null; // the pending children while there are any (see WaitingChildren)
  }

  /** Whether every picture is wrapped. */
  get done() {
    return this.pending.empty;
  }

  /** The hidden holder of the waiting children, null when none wait. */
  get holder() {
    return this.waiting ? this.waiting.holder : null;
  }

  /**
   * Puts the children of the pending pictures, given by `childOf(index)`,
   * into the container, hidden, to be wrapped in steps; `beforeStep` runs
   * before each step and before wrapping those a scroll brings near the
   * window, `near()` gives those as [first, end) or null.
   */
  hold(el, childOf, { beforeStep, near }) {
    if (this.done) return;
    this.waiting = new WaitingChildren(el, Array.from(this.pending.indexes(), childOf), {
      step: () => {
        beforeStep();
        this.wrapPieces(this.pending.first(STEP_PICTURES));
        return !this.done;
      },
      near: () => {
        beforeStep();
        this.take(near());
      },
    });
  }

  /** Wraps the pending pictures within `range`, [first, end), if any. */
  take(range) {
    if (range && !this.done) this.wrapPieces(this.pending.take(range[0], range[1]));
  }

  /** Wraps every pending picture. */
  takeAll() {
    if (!this.done) this.wrapPieces(this.pending.take(0, Infinity));
  }

  wrapPieces(pieces) {
    const holder = this.holder;
    for (const piece of pieces) this.wrap(piece, holder);
    if (this.done) this.settle();
  }

  /** Tells of a layout now, or once every picture is wrapped. */
  report(info) {
    if (this.done) this.notify(info);
    else this.unreported.push(info);
  }

  /** Every picture is wrapped: the steps stop and the layouts made meanwhile are reported. */
  settle() {
    this.stopSteps();
    const layouts = this.unreported;
    this.unreported = [];
    for (const info of layouts) this.notify(info);
  }

  /**
   * Stops for good: the steps stop, the holder leaves the container with the
   * children still waiting in it, and nothing more is reported.
   */
  cancel() {
    this.unreported = [];
    this.stopSteps();
  }

  stopSteps() {
    if (!this.waiting) return;
    this.waiting.stop();
    this.waiting = null;
  }
}
