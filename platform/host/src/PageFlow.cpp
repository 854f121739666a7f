/*
 * Turns rectangles placed on a page into CSS flex rows. FlowBands sorts the places by top, gathers
 * those whose heights overlap into bands, then sorts each band by left edge and takes one style
 * per block from MemberStyle. Positions become margins: a band's is measured from the bottom of
 * the band above, a block's from its band's top and its left neighbour's right edge.
 */
#include "PageFlow.h"

#include <algorithm>
#include <numeric>

namespace {

LONG HeightOf(const RECT& rect) {
    return std::max<LONG>(rect.bottom - rect.top, 0);
}

// Two blocks spanning 0 to 200 and 220 to 400, with tops 0 and 50, share a band with top 0; the
// second gets a top margin of 50, a left margin of 20 and a width of 180.
CString MemberStyle(const BlockPlace& place, LONG bandTop, LONG previousRight) {
    const RECT& r = place.rect;
    const LONG top = r.top - bandTop;
    CString style;
    if (place.fullWidth) {
        style.Format(L"flex:none;margin:%ldpx 0 0 0;width:100%%;min-height:%ldpx;", top, HeightOf(r));
        return style;
    }
    // The block keeps its width where the screen has room for it.
    const LONG left = r.left - previousRight;
    const LONG width = std::max<LONG>(r.right - r.left, 0);
    // The left margin is taken off max-width so that margin and block together fit a narrow row. A
    // block that touches or overlaps its neighbour gets no left margin.
    if (left > 0)
        style.Format(L"flex:none;margin:%ldpx 0 0 %ldpx;width:%ldpx;max-width:calc(100%% - %ldpx);min-height:%ldpx;",
                     top, left, width, left, HeightOf(r));
    else
        style.Format(L"flex:none;margin:%ldpx 0 0 %ldpx;width:%ldpx;max-width:100%%;min-height:%ldpx;", top, left,
                     width, HeightOf(r));
    return style;
}

}  // namespace

std::vector<FlowBand> FlowBands(const std::vector<BlockPlace>& places) {
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return places[a].rect.top < places[b].rect.top; });

    struct Span {
        LONG top;
        LONG bottom;
        std::vector<std::size_t> members;
    };
    std::vector<Span> spans;
    for (const std::size_t index : order) {
        const RECT& r = places[index].rect;
        // A block that starts exactly at the band's bottom opens a new band.
        if (spans.empty() || r.top >= spans.back().bottom)
            spans.push_back({r.top, r.top, {}});
        Span& span = spans.back();
        // A short block must not pull up the bottom set by a taller one.
        span.bottom = std::max(span.bottom, r.top + HeightOf(r));
        span.members.push_back(index);
    }

    std::vector<FlowBand> bands;
    LONG previousBottom = 0;
    for (Span& span : spans) {
        std::stable_sort(span.members.begin(), span.members.end(),
                         [&](std::size_t a, std::size_t b) { return places[a].rect.left < places[b].rect.left; });
        FlowBand& band = bands.emplace_back();
        band.style.Format(L"display:flex;flex-wrap:wrap;align-items:flex-start;margin-top:%ldpx;",
                          std::max<LONG>(span.top - previousBottom, 0));
        LONG previousRight = 0;
        for (const std::size_t index : span.members) {
            band.members.push_back(index);
            band.memberStyles.push_back(MemberStyle(places[index], span.top, previousRight));
            // The block after a full-width one measures from the page's left edge again.
            previousRight = places[index].fullWidth ? 0 : places[index].rect.right;
        }
        previousBottom = span.bottom;
    }
    return bands;
}
