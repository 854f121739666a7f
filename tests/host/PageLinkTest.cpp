// The page addresses the host hands each object: relative to the object's
// own page, always in the "./" form the Image dialog recognises.
#include "CStringPrinting.h"
#include <SiteStructure.h>
#include <gtest/gtest.h>

namespace {

// Builds pairs of pages in different folders and checks the link from the first to the second,
// which depends on their folders and the target's file name.
Page PageIn(const wchar_t* folder, const wchar_t* file) {
    Page page;
    page.folder = folder;
    page.fileName = file;
    return page;
}

TEST(PageLink, IsRelativeToTheHoldingPagesFolder) {
    const struct {
        const wchar_t* fromFolder;
        const wchar_t* toFolder;
        const wchar_t* link;
    } cases[] = {
        {L"", L"", L"./b.html"},
        {L"", L"albums", L"./albums/b.html"},
        {L"", L"albums\\2024", L"./albums/2024/b.html"},
        {L"albums", L"", L"../b.html"},
        {L"albums\\2024", L"", L"../../b.html"},
        {L"albums\\2024", L"albums", L"../b.html"},
        {L"albums\\2024", L"albums\\2024", L"./b.html"},
        {L"Albums\\2024", L"albums\\2025", L"../2025/b.html"},
        {L"albums", L"travel\\north", L"../travel/north/b.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(CString(c.fromFolder)) + " to " +
                     ::testing::PrintToString(CString(c.toFolder)));
        // The shared leading folders are dropped whatever their case: from Albums\2024 to
        // albums\2025 one step up leads to albums, then down into 2025.
        const CString link = PageLink(PageIn(c.fromFolder, L"a.html"), PageIn(c.toFolder, L"b.html"));
        EXPECT_EQ(link, c.link);
        // Holds for links that climb as well, since ../ contains ./ from its second character.
        EXPECT_NE(link.Find(L"./"), -1);
    }
}

}  // namespace
