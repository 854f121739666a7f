// Page assembly: identifiers in place, files before the scripts that need
// them, every object in its block and its own script scope.

#include "CStringPrinting.h"

#include <PageAssembly.h>
#include <Utf8.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Hits may overlap, because the search goes on one character after the last hit: "aa" in "aaa"
// counts as 2. The tests compare with an exact number, so a doubled fragment fails as surely as a
// missing one.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Fragments as an object hands them over, with $ID$ still in place. The four strings fill the
// structure by position: files and styles for the head, style rules, markup, script. Each object
// gets the same include line, which is what lets a test see whether it is loaded once.
ObjectFragments GalleryLike() {
    return {L"<style>#$ID$ .am-wrapper{}</style>\r\n<script type=\"text/javascript\" "
            L"src=\"js/jquery.montage.min.js\"></script>\r\n",
            L"#$ID$-loadmore { display: none; }\r\n", L"<div class=\"$ID$\" id=\"$ID$\"></div>\r\n",
            L"   var $imgs = $('#$ID$').find('img');\r\n   var count_$ID$ = 0;\r\n"};
}

class PageAssemblyTest : public ::testing::Test {
protected:
    // The rectangles share no stretch of height: the first ends at 600 and the second starts at
    // 620, so each gets its own block row with 20px between them. The flag makes the first 100%
    // wide; the second keeps its own 540 - 40 = 500px.
    std::string Assemble() {
        std::vector<PlacedFragments> placed = {
            {WithIdentifier(GalleryLike(), L"montage1"), RECT{0, 0, 960, 600}, true},
            {WithIdentifier(GalleryLike(), L"second_2"), RECT{40, 620, 540, 920}, false},
        };
        return AssemblePage({L"Fish & <chips>", L"pt-BR", L"<h1>Fish</h1>\r\n", L"<p>Credits</p>\r\n"},
                            {IncludeTag(L"js/jquery-1.12.4.min.js")}, placed);
    }
};

TEST_F(PageAssemblyTest, EveryIdentifierTokenIsReplacedByItsObjectsIdentifier) {
    const std::string page = Assemble();
    EXPECT_EQ(Count(page, "$ID$"), 0u);
    for (const char* id : {"montage1", "second_2"}) {
        // The attribute name is part of the search, so the class attribute with the same value is
        // not counted.
        EXPECT_EQ(Count(page, std::string("id=\"") + id + "\""), 1u) << id;
        EXPECT_EQ(Count(page, std::string("count_") + id), 1u) << id;
        EXPECT_EQ(Count(page, std::string("#") + id + "-loadmore"), 1u) << id;
    }
}

TEST_F(PageAssemblyTest, JQueryComesFirstAndEachFileIsLoadedOnce) {
    const std::string page = Assemble();
    const std::size_t jquery = page.find("<script type=\"text/javascript\" src=\"js/jquery-1.12.4.min.js\"></script>");
    const std::size_t montage = page.find("src=\"js/jquery.montage.min.js\"");
    // These must stop the test: npos is the largest size, so a missing montage script would pass
    // the order check below.
    ASSERT_NE(jquery, std::string::npos);
    ASSERT_NE(montage, std::string::npos);
    EXPECT_LT(jquery, montage);
    // Both objects bring this include, yet it may stand once. The style elements differ by
    // identifier, so both of them have to stay.
    EXPECT_EQ(Count(page, "jquery.montage.min.js"), 1u);
    EXPECT_EQ(Count(page, "#montage1 .am-wrapper"), 1u);
    EXPECT_EQ(Count(page, "#second_2 .am-wrapper"), 1u);
}

TEST_F(PageAssemblyTest, ObjectsStandInTheirBlocksAndRunInTheirOwnScope) {
    const std::string page = Assemble();
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\r\n<html lang=\"pt-BR\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n", 0), 0u);
    EXPECT_NE(page.find("<title>Fish &amp; &lt;chips&gt;</title>"), std::string::npos);
    // One main element holds the header and every object; the footer follows it.
    EXPECT_NE(page.find("<body style=\"margin:0;\">\r\n<main>\r\n<h1>Fish</h1>\r\n"
                        "<div style=\"display:flex;flex-wrap:wrap;align-items:flex-start;margin-top:0px;\">\r\n"
                        "<div style=\"flex:none;margin:0px 0 0 0;width:100%;min-height:600px;\">\r\n"
                        "<div class=\"montage1\" id=\"montage1\"></div>\r\n</div>\r\n</div>\r\n"
                        "<div style=\"display:flex;flex-wrap:wrap;align-items:flex-start;margin-top:20px;\">\r\n"
                        "<div style=\"flex:none;margin:0px 0 0 40px;width:500px;max-width:calc(100% - 40px);"
                        "min-height:300px;\">\r\n"
                        "<div class=\"second_2\" id=\"second_2\"></div>\r\n</div>\r\n</div>\r\n</main>\r\n"
                        "<footer>\r\n<p>Credits</p>\r\n</footer>\r\n<script"),
              std::string::npos);
    EXPECT_EQ(Count(page, "<main>"), 1u);
    EXPECT_EQ(Count(page, "$(document).ready(function()"), 1u);
    // Both scripts declare $imgs. In one shared function the second var would overwrite the first,
    // and the first gallery would then work on the wrong pictures.
    EXPECT_NE(
        page.find(
            "(function()\r\n{\r\n   var $imgs = $('#montage1').find('img');\r\n   var count_montage1 = 0;\r\n})();\r\n"
            "(function()\r\n{\r\n   var $imgs = $('#second_2')"),
        std::string::npos);
    // The rules of both objects are gathered in one style element, in the objects' order.
    const std::size_t style = page.find("<style type=\"text/css\">\r\n#montage1-loadmore { display: none; }\r\n"
                                        "#second_2-loadmore { display: none; }\r\n</style>");
    EXPECT_NE(style, std::string::npos);
    EXPECT_LT(style, page.find("</head>"));
}

TEST(PageAssemblyWithoutObjects, HasNoStartUpScript) {
    // Nothing includes jQuery on such a page: a ready call would fail there.
    const std::string page = AssemblePage({L"Plain", L"en", L"", L""}, {}, {});
    // The tag is left open in the search so that it finds an include as well as an inline script.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("<title>Plain</title>"), std::string::npos);
    EXPECT_NE(page.find("<body style=\"margin:0;\">\r\n<main>\r\n</main>\r\n</body>"), std::string::npos)
        << "no footer element without a footer";
}

TEST(IncludeTagTest, ScriptsAndStyleSheets) {
    EXPECT_EQ(IncludeTag(L"js/a.min.js"), L"<script type=\"text/javascript\" src=\"js/a.min.js\"></script>");
    // The extension is recognised whatever its case, while the address keeps the case it was
    // given.
    EXPECT_EQ(IncludeTag(L"Theme.CSS"), L"<link rel=\"stylesheet\" href=\"Theme.CSS\" type=\"text/css\">");
}

}  // namespace
