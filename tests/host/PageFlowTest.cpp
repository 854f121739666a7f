// Objects of a page laid out in the document's flow: bands of objects that
// share a stretch of the page's height, in the order they stand on the page,
// each band after the gap the editor left above it.

#include "CStringPrinting.h"

#include <PageFlow.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bands as "members@margin-top" per band, e.g. "1,0@20", and each
// member's margins as "top/left".
struct Shape {
    std::vector<std::string> bands;
    std::vector<std::string> margins;
};

std::string MarginOf(const CString& style) {
    const int start = style.Find(L"margin:");
    const int end = style.Find(L';', start);
    std::string text;
    for (int i = start + 7; i < end; ++i)
        text += static_cast<char>(style[i]);
    return text;
}

Shape ShapeOf(const std::vector<BlockPlace>& places) {
    Shape shape;
    for (const FlowBand& band : FlowBands(places)) {
        std::string members;
        for (const std::size_t index : band.members)
            members += (members.empty() ? "" : ",") + std::to_string(index);
        const int top = band.style.Find(L"margin-top:");
        shape.bands.push_back(members + "@" + std::to_string(_wtoi(band.style.GetString() + top + 11)));
        for (const CString& style : band.memberStyles)
            shape.margins.push_back(MarginOf(style));
    }
    return shape;
}

TEST(PageFlowTest, BandsFollowThePlacesOnThePage) {
    struct Case {
        const char* what;
        std::vector<BlockPlace> places;
        std::vector<std::string> bands;
        std::vector<std::string> margins;
    };
    const Case cases[] = {
        {"stacked with a gap",
         {{{0, 0, 960, 600}, true}, {{0, 620, 960, 1220}, true}},
         {"0@0", "1@20"},
         {"0px 0 0 0", "0px 0 0 0"}},
        {"listed bottom first",
         {{{0, 700, 960, 900}, true}, {{0, 50, 960, 650}, true}},
         {"1@50", "0@50"},
         {"0px 0 0 0", "0px 0 0 0"}},
        {"side by side, listed right first",
         {{{500, 30, 900, 330}, false}, {{20, 0, 420, 300}, false}},
         {"1,0@0"},
         {"0px 0 0 20px", "30px 0 0 80px"}},
        {"touching edges make two bands",
         {{{0, 0, 400, 300}, false}, {{0, 300, 400, 600}, false}},
         {"0@0", "1@0"},
         {"0px 0 0 0px", "0px 0 0 0px"}},
        {"a tall object joins both that it reaches",
         {{{0, 0, 300, 900}, false}, {{400, 0, 700, 300}, false}, {{400, 500, 700, 800}, false}},
         {"0,1,2@0"},
         {"0px 0 0 0px", "0px 0 0 100px", "500px 0 0 -300px"}},
        {"no objects", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const Shape shape = ShapeOf(c.places);
        EXPECT_EQ(shape.bands, c.bands) << c.what;
        EXPECT_EQ(shape.margins, c.margins) << c.what;
    }
}

TEST(PageFlowTest, BlocksGrowAndNeverOutgrowTheScreen) {
    const std::vector<FlowBand> bands =
        FlowBands({{{0, 0, 960, 600}, true}, {{40, 620, 540, 920}, false}, {{0, 1000, 300, 990}, false}});
    ASSERT_EQ(bands.size(), 3u);
    // A minimum height, not a height: a taller gallery pushes what follows down.
    EXPECT_EQ(bands[0].memberStyles[0], L"flex:none;margin:0px 0 0 0;width:100%;min-height:600px;");
    EXPECT_EQ(bands[1].memberStyles[0],
              L"flex:none;margin:0px 0 0 40px;width:500px;max-width:calc(100% - 40px);min-height:300px;");
    EXPECT_EQ(bands[2].memberStyles[0], L"flex:none;margin:0px 0 0 0px;width:300px;max-width:100%;min-height:0px;")
        << "a rectangle upside down is an empty one";
    EXPECT_EQ(bands[2].style, L"display:flex;flex-wrap:wrap;align-items:flex-start;margin-top:80px;");
}

}  // namespace
