// The children of a long gallery that wait for their wrapper after its first
// layout: kept hidden in a holder at the end of the container, and handed
// back a few at a time in steps that start once the first frame is drawn,
// and at once when a scroll may have brought some near the window.

import { PENDING_CLASS } from './page-styles.mjs';

/**
 * Main-thread time one step of the remaining wrapping may take, in ms. Every
 * frame drawn between two steps costs the browser a few ms on top of the
 * wrappers it styles (more the more wrappers there are), so steps are long
 * enough to leave few frames, and well short of the 50 ms from which a task
 * delays the answer to input noticeably.
 */
const STEP_MS = 24;

/**
 * How long a step may go on past STEP_MS while the browser can tell that no
 * input waits for the main thread, in ms. Every frame drawn between steps
 * costs time the gallery then takes longer to be placed; with nothing to
 * answer, a step still ends this soon to let the browser draw.
 */
const QUIET_STEP_MS = 48;

/** Whether input events wait for the main thread; false where the browser cannot tell. */
const inputPending =
  typeof navigator !== 'undefined' && navigator.scheduling && navigator.scheduling.isInputPending
    ? () => navigator.scheduling.isInputPending()
    : null;

export class WaitingChildren {
  /**
   * Moves `children` into the holder and starts the steps.
   *
   * @param {HTMLElement} el the container
   * @param {Iterable<Node>} children the waiting children, in order
   * @param {{step: () => boolean, near: () => void}} calls `step` wraps the
   *   next few children and returns whether any still wait; `near` wraps
   *   those near the window
   */
  constructor(el, children, { step, near }) {
    this.el = el;
    this.step = step;
    this.onScroll = near;
    // In the page's flow the children would show in the wrong place, and
    // laying them out would cost as much as wrapping them.
    this.holder = document.createElement('div');
    this.holder.className = PENDING_CLASS;
    for (const child of children) this.holder.appendChild(child);
    el.appendChild(this.holder);
    window.addEventListener('scroll', this.onScroll, { capture: true, passive: true });
    // A message posted from a frame callback arrives once that frame is
    // drawn. Each step then posts the next instead of waiting for another
    // frame: the browser still draws and answers input between two steps,
    // but is not left idle while children wait.
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => this.run();
    this.frame = window.requestAnimationFrame(() => {
      this.frame = 0;
      this.channel.port2.postMessage(0);
    });
  }

  /**
   * Steps for up to STEP_MS, or QUIET_STEP_MS while no input waits, and
   * leaves what is left to a task of its own.
   */
  run() {
    const start = performance.now();
    let more;
    do more = this.step();
    while (more && mayGoOn(performance.now() - start));
    if (more) this.channel.port2.postMessage(0);
  }

  /** No child waits any longer: the steps stop and the holder leaves the container. */
  stop() {
    window.cancelAnimationFrame(this.frame);
    this.frame = 0;
    // A step already posted is dropped with the port.
    this.channel.port1.close();
    window.removeEventListener('scroll', this.onScroll, { capture: true });
    this.el.removeChild(this.holder);
  }
}

/** Whether a step that has run for `elapsed` ms may take on more children. */
function mayGoOn(elapsed) {
  if (elapsed < STEP_MS) return true;
  return elapsed < QUIET_STEP_MS && inputPending !== null && !inputPending();
}
