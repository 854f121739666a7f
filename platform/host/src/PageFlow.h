#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <cstddef>
#include <vector>

// Where the editor placed an object on its page.
struct BlockPlace {
    RECT rect{};
    // The block spans the page's width, whatever its rectangle's left and right.
    bool fullWidth = false;
};

// A published page lays its objects out in the document's flow rather than
// at fixed positions: a gallery grows with its pictures (more rows on a
// narrow screen, more pictures after Load More), and a block of fixed
// height would then run over the object below. Objects whose rectangles
// share a stretch of the page's height form one band, side by side; the
// bands follow one another down the page with the gaps the editor left,
// and each block is at least as tall as its rectangle.
struct FlowBand {
    CString style;
    // Indexes into the places given, left to right.
    std::vector<std::size_t> members;
    // One style per member, in the same order.
    std::vector<CString> memberStyles;
};

std::vector<FlowBand> FlowBands(const std::vector<BlockPlace>& places);
