// The popup's colour table, its arrow-key moves, its measures at several
// screen resolutions and its fit onto the monitor's work area.
#include "controls/ColorPopupGeometry.h"
#include "controls/ColorTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Sets drop duplicates, so 140 values and 140 names mean that no colour or name occurs twice. The
// spot checks then pin entries to their index, which the popup's grid depends on.
TEST(ColorTable, HoldsOneHundredFortyDistinctNamedColoursWithItsThreeExceptions) {
    std::set<COLORREF> values;
    std::set<std::wstring> names;
    for (const ColorTableEntry& entry : ColorTable) {
        values.insert(entry.color);
        names.insert(entry.name);
    }
    EXPECT_EQ(values.size(), 140u);
    EXPECT_EQ(names.size(), 140u);

    struct Expected {
        int index;
        const wchar_t* name;
        COLORREF color;
    };
    for (const Expected& expected :
         {Expected{0, L"Black", RGB(0, 0, 0)}, Expected{13, L"Medium Violet Red", RGB(0xC7, 0x15, 0x85)},
          Expected{14, L"Dark Slate Gray", RGB(0x4F, 0x4F, 0x4F)}, Expected{40, L"Fuchsia", RGB(0xFE, 0x00, 0xFE)},
          Expected{54, L"Magenta", RGB(0xFF, 0x00, 0xFF)}, Expected{123, L"Aqua", RGB(0x00, 0xFE, 0xFE)},
          Expected{137, L"Cyan", RGB(0x00, 0xFF, 0xFF)}, Expected{139, L"Sea Shell", RGB(0xFF, 0xF5, 0xEE)}}) {
        EXPECT_STREQ(ColorTable[expected.index].name, expected.name);
        EXPECT_EQ(ColorTable[expected.index].color, expected.color) << expected.index;
    }
}

// COLORREF stores its bytes as 0x00BBGGRR, so 0x00FFFF00 is full blue and green without red, which
// is Cyan. Fuchsia and Aqua use 0xFE in the table to stay distinct from Magenta and Cyan.
TEST(ColorTable, ColoursResolveToTheirFirstExactEntry) {
    EXPECT_EQ(FindColorTableIndex(0x00FF00FF), 54) << "Magenta, not Fuchsia";
    EXPECT_EQ(FindColorTableIndex(0x00FFFF00), 137) << "Cyan, not Aqua";
    EXPECT_EQ(FindColorTableIndex(0x00FE00FE), 40);
    EXPECT_EQ(FindColorTableIndex(RGB(1, 2, 3)), -1);
    // The low 24 bits are those of Black, index 0, but the high byte differs, so nothing matches.
    EXPECT_EQ(FindColorTableIndex(0xFF000000), -1) << "all 32 bits count";
    EXPECT_EQ(FindColorTableIndex(0x01000000), -1);
}

// One key press: the highlighted box before it, the key, and the box expected after it. Boxes are
// table indexes or one of the constants NO_BOX and CUSTOM_BOX.
struct ArrowMove {
    int from;
    UINT key;
    int to;
};

// The grid has 14 columns and 10 rows, so up and down change the index by 14: from 20, which is
// row 1 and column 6, down gives 34 and up gives 6. Left and right change it by 1 and run on
// across row ends. Leaving the grid at either end leads to the "More Colors..." box, and from
// there the keys enter at 0 or 139. A key that is no arrow leaves the highlight unchanged.
TEST(ArrowKeys, MoveThroughTheGridAndTheMoreColorsBoxFromEveryEdge) {
    const ArrowMove moves[] = {// nothing highlighted yet
                               {NO_BOX, VK_DOWN, CUSTOM_BOX},
                               {NO_BOX, VK_UP, CUSTOM_BOX},
                               {NO_BOX, VK_LEFT, CUSTOM_BOX},
                               {NO_BOX, VK_RIGHT, CUSTOM_BOX},
                               {NO_BOX, VK_RETURN, NO_BOX},
                               // from "More Colors..."
                               {CUSTOM_BOX, VK_DOWN, 0},
                               {CUSTOM_BOX, VK_RIGHT, 0},
                               {CUSTOM_BOX, VK_UP, 139},
                               {CUSTOM_BOX, VK_LEFT, 139},
                               // inside the grid
                               {20, VK_DOWN, 34},
                               {20, VK_UP, 6},
                               {20, VK_RIGHT, 21},
                               {20, VK_LEFT, 19},
                               // top row, bottom row
                               {5, VK_UP, CUSTOM_BOX},
                               {0, VK_UP, CUSTOM_BOX},
                               {13, VK_UP, CUSTOM_BOX},
                               {126, VK_DOWN, CUSTOM_BOX},
                               {130, VK_DOWN, CUSTOM_BOX},
                               {139, VK_DOWN, CUSTOM_BOX},
                               {125, VK_DOWN, 139},
                               // row ends wrap to the neighbouring row
                               {13, VK_RIGHT, 14},
                               {14, VK_LEFT, 13},
                               {0, VK_LEFT, CUSTOM_BOX},
                               {139, VK_RIGHT, CUSTOM_BOX},
                               {126, VK_LEFT, 125}};
    for (const ArrowMove& move : moves)
        EXPECT_EQ(ArrowTarget(move.from, move.key), move.to) << "from " << move.from << " key " << move.key;
}

// Expected pixel sizes at one resolution. The grid sizes are written out rather than derived, so
// that an error in a box or margin also shows in the total.
struct Resolution {
    int dpi;
    int boxSize;
    int cellMargin;
    int gridWidth;
    int gridHeight;
};

TEST(PopupMeasures, ScaleWithTheScreensResolution) {
    // At 120 dpi a box of 18 becomes 22.5 and rounds to 23, and a margin of 2 becomes 2.5 and
    // rounds to 3. The grid is then 14 * 23 + 2 * 3 = 328 wide and 10 * 23 + 2 * 3 = 236 high.
    for (const Resolution& r : {Resolution{96, 18, 2, 256, 184}, Resolution{100, 18, 2, 256, 184},
                                Resolution{120, 23, 3, 328, 236}, Resolution{144, 27, 3, 384, 276}}) {
        const ColorCellMetrics metrics = CellMetricsFor(r.dpi, 2);
        EXPECT_EQ(metrics.boxSize, r.boxSize) << r.dpi;
        EXPECT_EQ(metrics.cellMargin, r.cellMargin) << r.dpi;
        EXPECT_EQ(14 * metrics.boxSize + 2 * metrics.cellMargin, r.gridWidth) << r.dpi;
        EXPECT_EQ(10 * metrics.boxSize + 2 * metrics.cellMargin, r.gridHeight) << r.dpi;
    }
    EXPECT_EQ(DpiScale(2, 120), 3);
    EXPECT_EQ(DpiScale(2, 144), 3);
    // Proportional scaling would give 19.7 here, but 105 is only about 9 percent above 96, so the
    // size stays as it is. The row for 100 dpi above relies on the same rule.
    EXPECT_EQ(DpiScale(18, 105), 18) << "below a tenth more than 96";

    // The second argument is the edge width. With edges of 6 the usual 18 pixels are too few, and
    // the box grows to 19.
    const ColorCellMetrics wideEdges = CellMetricsFor(96, 6);
    EXPECT_EQ(wideEdges.boxSize, 2 * 6 + 2 + 5) << "room kept for the swatch";
}

// A window as first placed and where it should end up, with a name for the failure message.
struct Placement {
    const char* name;
    RECT window;
    RECT expected;
};

// The fit moves the window and keeps its size. Past the right edge a width of 260 gives a left
// side of 1100 - 260 = 840. Past the bottom it does not merely slide up, which would cover the
// button: the button spans 580 to 600, so the window's bottom goes to 580 and its top to 580 - 230
// = 350.
TEST(PopupPlacement, StaysOnTheMonitorsWorkArea) {
    // The left edge is not 0, so code that assumes a screen starting at the origin fails the
    // left-edge case.
    const RECT work{100, 0, 1100, 700};  // a second monitor, task bar at the bottom
    const int buttonHeight = 20;
    const Placement placements[] = {
        {"inside", {200, 100, 460, 330}, {200, 100, 460, 330}},
        {"past the right edge", {1000, 100, 1260, 330}, {840, 100, 1100, 330}},
        {"past the left edge", {50, 100, 310, 330}, {100, 100, 360, 330}},
        {"past the bottom: above the button", {200, 600, 460, 830}, {200, 350, 460, 580}},
        {"past the corner", {1000, 600, 1260, 830}, {840, 350, 1100, 580}},
    };
    for (const Placement& p : placements) {
        const RECT fitted = FitIntoWorkArea(p.window, work, buttonHeight);
        EXPECT_TRUE(::EqualRect(&fitted, &p.expected))
            << p.name << ": " << fitted.left << "," << fitted.top << "," << fitted.right << "," << fitted.bottom;
    }
}

}  // namespace
