#pragma once

#include <windows.h>

// The popup's measures, worked out from the screen's resolution alone so
// that every resolution can be checked without changing the display's.

// Box indexes: a colour cell 0..139, or one of these.
constexpr int NO_BOX = -1;
constexpr int CUSTOM_BOX = -2;  // the "More Colors..." box

// The box an arrow key (VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN) moves to from the
// highlighted one: through the grid, wrapping from a row's end to the next
// row, and through the "More Colors..." box past the grid's first and last
// cells and past its top and bottom rows; from nothing highlighted to the
// "More Colors..." box. Any other key stays.
int ArrowTarget(int from, UINT key);

// A length in pixels at 96 dots per inch, scaled to dpi; unchanged below a
// tenth more than 96.
int DpiScale(int pixels, int dpi);

struct ColorCellMetrics {
    int boxSize;     // side of one cell
    int cellMargin;  // the frame margin
};

// Cells of 18 pixels and a margin of the system's edge width, both scaled;
// a cell keeps room for a swatch of at least 5 (scaled) pixels.
ColorCellMetrics CellMetricsFor(int dpi, int edgeWidth);

// The popup's window rectangle moved onto the work area of its monitor:
// pulled left from beyond the right edge, then right from beyond the left
// edge; from beyond the bottom edge it goes up above the button (by its own
// height and the button's).
RECT FitIntoWorkArea(RECT window, const RECT& workArea, int buttonHeight);
