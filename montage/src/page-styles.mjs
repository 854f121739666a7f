// Rules the plug-in adds to the page once: what every wrapper needs beyond
// its own place and size, the hiding of the children not wrapped yet, and
// the keyboard focus ring. They are scoped by the class the plug-in gives
// each gallery container, so they outrank the page's rules for `.am-wrapper`
// without touching anything else.
//
// The ring is drawn by a box laid over the link's content: an outline of the
// link itself would sit under the absolutely placed picture and caption, or
// be clipped by the wrapper. A page hides hover captions with a rule scoped
// by the gallery's id, which no rule written for every gallery outranks; the
// caption shown on keyboard focus therefore takes `!important`. So do the
// rules of the picture, which they alone place and size: they win over any
// rule or inline style of the page.
//
// The picture fills its wrapper and the browser scales it to cover the
// wrapper, centred (`object-fit: cover`), cropping what sticks out, as the
// layout's boxes expect. Four inline sizes a picture, written by the script,
// took 2 to 3 ms of the 10 ms that wrapping a thousand pictures takes.
//
// A wrapper clips its picture with `overflow: clip` where the browser has it:
// `hidden` (the fallback, and what pages give .am-wrapper) makes every
// wrapper a scroll container, which costs the browser about a sixth of the
// time it takes to style and lay out a thousand new wrappers.

/** Class of a container the plug-in lays out. */
export const CONTAINER_CLASS = 'am-container';

/** Class of the picture the plug-in sizes in each wrapper (its first image). */
export const PICTURE_CLASS = 'am-picture';

/** Class of a hidden layer in a container, holding wrappers not placed yet. */
export const PENDING_CLASS = 'am-pending';

/** Class of such a layer once its wrappers are placed: it makes no box of its own. */
export const LAYER_CLASS = 'am-layer';

/**
 * The selectors of `rest` (a selector list that starts at a wrapper) for the
 * wrappers of the container itself and for those in its layers.
 */
function wrappers(rest) {
  return [`.${CONTAINER_CLASS} > .am-wrapper`, `.${CONTAINER_CLASS} > .${LAYER_CLASS} > .am-wrapper`]
    .map((wrapper) => wrapper + rest)
    .join(',\n');
}

const RULES = `
.${CONTAINER_CLASS} > .${PENDING_CLASS} {
  display: none !important;
}
.${CONTAINER_CLASS} > .${LAYER_CLASS} {
  display: contents !important;
}
${wrappers('')} {
  position: absolute;
  overflow: hidden;
  overflow: clip;
  contain: strict;
  content-visibility: auto;
}
${wrappers(` .${PICTURE_CLASS}`)} {
  position: absolute !important;
  left: 0 !important;
  top: 0 !important;
  width: 100% !important;
  height: 100% !important;
  max-width: none !important;
  max-height: none !important;
  object-fit: cover !important;
  object-position: 50% 50% !important;
}
${wrappers(' > a')} {
  display: block;
  width: 100%;
  height: 100%;
  outline: none;
}
${wrappers(' > a:focus-visible::after')} {
  content: "";
  position: absolute;
  left: 0;
  top: 0;
  right: 0;
  bottom: 0;
  outline: 2px solid #fff;
  outline-offset: -2px;
  box-shadow: inset 0 0 0 4px #1a5fb4;
  pointer-events: none;
}
${wrappers(' > a:focus-visible .caption')} {
  opacity: 1 !important;
}
`;

let added = false;

/** Adds the rules to the document's head, the first time only. */
export function addPageStyles() {
  if (added) return;
  added = true;
  const style = document.createElement('style');
  style.textContent = RULES;
  document.head.appendChild(style);
}
