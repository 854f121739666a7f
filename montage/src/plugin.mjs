// jQuery entry points: $(container).montage(...) and $(elements).imagesLoaded(...).
// jQuery itself is the page's global, not part of the bundle.

import imagesLoaded from 'imagesloaded';
import { Gallery } from './gallery.mjs';

const $ = window.jQuery;
const DATA_KEY = 'montage';

imagesLoaded.makeJQueryPlugin($);

/**
 * `$(container).montage(options)` lays out the container's children as a
 * montage (calling it again on the same container applies new options);
 * `$(container).montage('add', $items)` lays out items appended since.
 * After every layout, once each of its pictures is placed (a long gallery
 * places those far from the window after its first frame), the container
 * gets the jQuery event `montagelayout` with `{width, fromRow, rows}`.
 *
 * @param {import('./options.mjs').MontageOptions | 'add'} [command]
 * @param {*} [items] for 'add': the new elements (anything jQuery accepts)
 * @returns {jQuery} the same set, for chaining
 */
$.fn.montage = function montage(command, items) {
  if (typeof command === 'string' && command !== 'add') {
    $.error(`montage: unknown command "${command}"`);
  }
  return this.each(function eachContainer() {
    const container = this;
    const gallery = $.data(container, DATA_KEY);
    if (command === 'add') {
      if (gallery) gallery.add($(items).get());
      else $(container).append(items).montage();
    } else if (gallery) {
      gallery.setOptions(command);
    } else {
      const notify = (info) => $(container).triggerHandler('montagelayout', [info]);
      $.data(container, DATA_KEY, new Gallery(container, command, notify));
    }
  });
};
