// A site of several pages in folders, built with swhost's page commands:
// each page is published in its folder, and each gallery sees the other
// pages' addresses from its own page.
#include "CStringPrinting.h"
#include "HostProcess.h"
#include "FileTree.h"

#include <Utf8.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Starts a test with a site of three pages: index in the root with gallery 1, summer in albums
// with gallery 2, and north in travel/far without a gallery. The tests run further commands on the
// project file, which carries the state from one run to the next.
class SitePages : public ::testing::Test {
protected:
    void SetUp() override {
        Run({L"new", project});
        Run({L"page", project, L"add", L"summer", L"--folder", L"albums", L"--title", L"Summer album", L"--gallery",
             galleryJson()});
        Run({L"page", project, L"add", L"north", L"--folder", L"travel/far", L"--title", L"Up north"});
    }
    // The check does not stop the test: a failed command is reported with its errors and the steps
    // after it still run. Commands that are expected to fail go through RunHost directly.
    static HostRun Run(const std::vector<CString>& arguments) {
        HostRun run = RunHost(arguments);
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        return run;
    }
    CString galleryJson() {
        const CString path = folder.File(L"gallery.json");
        const std::string json = R"({"spacing": 7})";
        WriteFileBytes(path, json);
        return path;
    }
    // The extra words follow page list. Output that is not JSON makes the parser throw, which
    // fails the test.
    nlohmann::json Pages(const std::vector<CString>& extra = {}) {
        std::vector<CString> arguments{L"page", project, L"list"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return nlohmann::json::parse(Run(arguments).output);
    }

    CTempFolder folder;
    // The initializer uses folder, which therefore has to stay declared first.
    CString project = folder.File(L"site.swp");
};

TEST_F(SitePages, AreListedWithTheirFoldersTitlesAndGalleries) {
    const nlohmann::json pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], nlohmann::json::parse(
                            R"({"name":"index","title":"Home","folder":"","file":"index.html","objects":[1]})"));
    EXPECT_EQ(pages[1], nlohmann::json::parse(
                            R"({"name":"summer","title":"Summer album","folder":"albums","file":"summer.html",
                                "objects":[2]})"));
    EXPECT_EQ(pages[2], nlohmann::json::parse(
                            R"({"name":"north","title":"Up north","folder":"travel/far","file":"north.html",
                                "objects":[]})"));
    const nlohmann::json shown = nlohmann::json::parse(Run({L"show", project}).output);
    EXPECT_EQ(shown["pages"][1]["objects"][0]["gallery"]["spacing"], 7) << "the gallery set from the JSON";
}

TEST_F(SitePages, EachGallerySeesTheOtherPagesFromItsOwnPage) {
    const struct {
        const wchar_t* object;
        const char* links[3];
    } cases[] = {
        {L"1", {"./index.html", "./albums/summer.html", "./travel/far/north.html"}},
        {L"2", {"../index.html", "./summer.html", "../travel/far/north.html"}},
    };
    // Addresses are relative to the page that holds the gallery: gallery 2 is in albums, so the
    // root page is one step up at ../index.html, and its own page is ./summer.html.
    for (const auto& c : cases) {
        const nlohmann::json pages = Pages({L"--object", c.object});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pages[i]["url"], c.links[i]) << "object " << ToUtf8(c.object) << ", page " << i;
    }
}

TEST_F(SitePages, PublishingWritesEveryPageInItsFolder) {
    const CString site = folder.File(L"out");
    const HostRun run = Run({L"publish", project, site});
    for (const wchar_t* page : {L"index.html", L"albums\\summer.html", L"travel\\far\\north.html"}) {
        const CString path = site + L"\\" + page;
        ASSERT_TRUE(FileExists(path)) << ToUtf8(path);
        // The output has to name the file, here without its folder: albums\summer.html is cut
        // behind its last backslash. For index.html rfind gives npos, and npos + 1 is 0, so the
        // whole name is compared.
        EXPECT_NE(run.output.find(ToUtf8(page).substr(ToUtf8(page).rfind('\\') + 1)), std::string::npos);
    }
    EXPECT_NE(ReadFileBytes(site + L"\\albums\\summer.html").find("<title>Summer album</title>"), std::string::npos);
    EXPECT_TRUE(FileExists(site + L"\\albums\\jquery.montage.min.js")) << "the gallery's files beside its page";
}

TEST_F(SitePages, AGalleryAddedToAPageStandsBelowItsObjects) {
    Run({L"page", project, L"gallery", L"index"});
    Run({L"page", project, L"gallery", L"index"});
    const nlohmann::json objects = nlohmann::json::parse(Run({L"show", project}).output)["pages"][0]["objects"];
    ASSERT_EQ(objects.size(), 3u);
    // A new gallery is 960 by 600 and starts 20 below the object above it: 600 + 20 = 620,
    // reaching down to 1220, then 1220 + 20 = 1240, reaching down to 1840.
    EXPECT_EQ(objects[0]["rect"], nlohmann::json::parse("[0, 0, 960, 600]"));
    EXPECT_EQ(objects[1]["rect"], nlohmann::json::parse("[0, 620, 960, 1220]"));
    EXPECT_EQ(objects[2]["rect"], nlohmann::json::parse("[0, 1240, 960, 1840]"));
}

// A gallery added to the first page later stores the next free number (3),
// but --object counts it second, and the list says what --object takes.
TEST_F(SitePages, ListsTheGalleriesByTheNumbersObjectTakes) {
    Run({L"page", project, L"gallery", L"index"});
    const nlohmann::json pages = Pages();
    // The numbers run through the pages in order, so the gallery added to index becomes 2 and
    // summer's moves from 2 to 3. A number noted before such a change can name another gallery
    // afterwards.
    EXPECT_EQ(pages[0]["objects"], nlohmann::json::parse("[1, 2]"));
    EXPECT_EQ(pages[1]["objects"], nlohmann::json::parse("[3]"));
    const nlohmann::json shown = nlohmann::json::parse(Run({L"show", project}).output)["pages"];
    EXPECT_EQ(shown[0]["objects"][1]["object"], 2);
    EXPECT_EQ(shown[0]["objects"][1]["number"], 3) << "the stored number, apart";
    EXPECT_EQ(shown[2]["folder"], "travel/far") << "as page list and --folder write it";
}

TEST_F(SitePages, RemovingAPageTakesItsGalleriesAlong) {
    // The page was added with travel/far; the backslash form finds it too.
    Run({L"page", project, L"gallery", L"north", L"--folder", L"travel\\far"});
    EXPECT_EQ(Pages()[2]["objects"], nlohmann::json::parse("[3]"));
    // Name and folder are matched without regard to case.
    Run({L"page", project, L"remove", L"SUMMER", L"--folder", L"Albums"});
    const nlohmann::json pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]["name"], "north");
    EXPECT_EQ(nlohmann::json::parse(Run({L"show", project}).output)["pages"].size(), 2u);
}

// Every page 'page add' takes is one publishing can write to a file of its
// own: a name the system would shorten, a device, a control character or a
// path too long is refused with one line, and the project stays as it was.
TEST_F(SitePages, NamesPublishingCannotWriteAreRefused) {
    // The text grows from one character by two a step, so 1770 steps give 3541, the first length
    // not below 3540. With the separator and p.html the path has 3541 + 1 + 6 = 3548 characters,
    // the number in the expected message.
    CString deep = L"d";
    while (deep.GetLength() < 3540)
        deep += L"\\d";
    // The words follow page add, and fault is a part of the expected message. The file's length
    // includes .html: 251 + 5 = 256, one above the limit. Windows can still take a device name for
    // the device when an extension or blanks follow it, or when its digit is a superscript one.
    const struct {
        std::vector<CString> words;
        const char* fault;
    } cases[] = {
        {{L"p", L"--folder", L"albums."}, "has a part that ends in a dot or a blank"},
        {{L"p", L"--folder", L"albums /x"}, "has a part that ends in a dot or a blank"},
        {{L"p", L"--folder", L"a/."}, "has a part that ends in a dot or a blank"},
        {{L"CONIN$"}, "its file names a device"},
        {{L"p", L"--folder", L"a/conout$"}, "has a part that names a device"},
        {{L"com0"}, "its file names a device"},
        {{L"LPT\x00B9"}, "its file names a device"},
        {{L"nul  .txt"}, "its file names a device"},
        {{L"p", L"--folder", L"a/Con     .x.y"}, "has a part that names a device"},
        {{L"p\tq"}, "its file holds a control character"},
        {{L"p", L"--folder", L"a\nb"}, "has a part that holds a control character"},
        {{CString(L'n', 251)}, "its file is 256 characters long, at most 255"},
        {{L"p", L"--folder", CString(L'f', 256)}, "is 256 characters long"},
        {{L"p", L"--folder", deep}, "its path in the site would have 3548 characters, at most 3540"},
        {{L"a\"b"}, "its file holds '\"'"},
    };
    const std::string before = ReadFileBytes(project);
    for (const auto& c : cases) {
        std::vector<CString> arguments{L"page", project, L"add"};
        arguments.insert(arguments.end(), c.words.begin(), c.words.end());
        const HostRun run = RunHost(arguments);
        EXPECT_NE(run.exitCode, 0u) << c.fault;
        // The first line feed has to be the last character as well.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "not one line: " << run.errors;
        EXPECT_NE(run.errors.find(c.fault), std::string::npos) << run.errors;
        EXPECT_EQ(ReadFileBytes(project), before) << c.fault;
    }
    Run({L"page", project, L"add", L"p", L"--folder", L"albums"});
    // Index 3 is the place right after the three pages of SetUp, so none of the refused pages was
    // added.
    EXPECT_EQ(Pages()[3]["file"], "p.html") << "the plain folder beside them still takes the page";
}

}  // namespace
