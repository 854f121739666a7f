// Publishing projects of real gallery objects: the page, the files beside
// it where their tags point, and two galleries on one page.

#include "CStringPrinting.h"
#include "FileTree.h"
#include "PictureFiles.h"

#include <classlib/ModulePath.h>

#include <CommandSupport.h>
#include <GalleryEditing.h>
#include <HostApplication.h>
#include <ModuleSet.h>
#include <ObjectSetup.h>
#include <Publisher.h>
#include <Utf8.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Publishes a project into the site folder below a fresh temporary folder. A test first adds its
// pages and galleries, then calls Publish, which returns the text of index.html and leaves its
// reports in progress, missing and unpublished for the test to compare.
class PublisherTest : public ::testing::Test {
protected:
    CTempFolder folder;
    HostApplication application{AfxGetProgramFolder()};
    // Initialized from application, which therefore has to stay declared before it.
    ModuleSet modules{application.ProgramFolder()};
    Project project;
    // Copied and total pictures, as publishing reports them.
    std::vector<std::pair<int, int>> progress;
    std::vector<CString> missing;
    std::vector<CString> unpublished;

    void SetUp() override {
        Page& page = project.pages.emplace_back();
        page.name = L"Home";
        page.fileName = L"index.html";
        // An entry maps an extension to a folder: a.jpg goes to images\a.jpg. A file whose
        // extension has no entry, such as html, lands beside the page.
        project.publish.subFolders = {L"js|scripts", L"jpg|images"};
    }

    // The page is an unchecked index into project.pages, so that page has to be added first. The
    // number becomes both the object's and the gallery record's.
    void AddGallery(int number, RECT rect, std::vector<CString> images, std::size_t page = 0) {
        PageObject placed = NewGalleryObject(modules, number, rect);
        GalleryRecord gallery;
        gallery.id = number;
        gallery.images = std::move(images);
        WriteGallery(*placed.object, gallery);
        project.pages[page].objects.push_back(std::move(placed));
    }

    // Makes a local picture and returns its entry, the path followed by empty fields. The three
    // bytes are the start of a JPEG with no picture behind them: enough to be copied, and a mark
    // that tells a picture from a script or a page.
    CString Picture(const wchar_t* name) {
        WriteFileBytes(folder.File(name), "\xFF\xD8\xFF");
        return folder.File(name) + L"|||||";
    }

    // Galleries have to be in the project before this call. The reports are appended to progress
    // without clearing it, so a second call would add to those of the first.
    std::string Publish() {
        SetUpObjects(project);
        const PublishedSite site =
            PublishProject(project, folder.File(L"site"), application,
                           [this](int copied, int total) { progress.emplace_back(copied, total); });
        EXPECT_EQ(site.pages.size(), project.pages.size());
        EXPECT_EQ(site.pages.at(0), folder.File(L"site\\index.html"));
        missing = site.missingPictures;
        unpublished = site.unpublishedPictures;
        return ReadFileBytes(folder.File(L"site\\index.html"));
    }
};

TEST_F(PublisherTest, PublishesThePageAndTheFilesItsTagsPointTo) {
    AddGallery(1, {0, 0, 960, 600}, {Picture(L"a.jpg"), Picture(L"b.jpg")});
    const std::string page = Publish();

    EXPECT_EQ(page.find("$ID$"), std::string::npos);
    // The montage script is a jQuery plugin and attaches itself to jQuery while it loads, so the
    // jQuery tag has to come first.
    const std::size_t jquery = page.find("<script type=\"text/javascript\" src=\"scripts/jquery-1.12.4.min.js\">");
    const std::size_t montage = page.find("src=\"scripts/jquery.montage.min.js\"");
    ASSERT_NE(jquery, std::string::npos);
    ASSERT_NE(montage, std::string::npos);
    EXPECT_LT(jquery, montage);
    EXPECT_EQ(ReadFileBytes(folder.File(L"site\\scripts\\jquery-1.12.4.min.js")),
              ReadFileBytes(application.InstalledFile(L"jquery-1.12.4.min.js")));
    EXPECT_TRUE(FileExists(folder.File(L"site\\scripts\\jquery.montage.min.js")));
    EXPECT_TRUE(FileExists(folder.File(L"site\\images\\a.jpg")));
    EXPECT_TRUE(FileExists(folder.File(L"site\\images\\b.jpg")));
    EXPECT_NE(page.find("src=\"images/b.jpg\""), std::string::npos);
    // The lightbox package keeps a folder of its own name; its scripts do not follow the js entry
    // of subFolders. Its lightbox.ini stays out of the site.
    EXPECT_TRUE(FileExists(folder.File(L"site\\magnificpopup\\jquery.magnific-popup.min.js")));
    EXPECT_FALSE(FileExists(folder.File(L"site\\magnificpopup\\lightbox.ini")));
    EXPECT_NE(page.find("flex:none;margin:0px 0 0 0;width:100%;min-height:600px;"), std::string::npos)
        << "a gallery of full width spans the page";
    // One report comes before the copying and one after the gallery: two pictures give 0 of 2,
    // then 2 of 2, with nothing in between.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}}));
    EXPECT_TRUE(missing.empty());
}

// The script, jQuery and the pages land where pictures of their extensions
// do: a picture of the same name is published under a free one instead.
TEST_F(PublisherTest, PicturesNamedLikeThePublishedFilesTakeFreeNames) {
    // The page about.html lies in the site's root beside index.html, but deeper.html in the folder
    // more. A picture named deeper.html lands in the root, meets no page there and keeps its name.
    Page& other = project.pages.emplace_back();
    other.name = L"About";
    other.fileName = L"about.html";
    Page& below = project.pages.emplace_back();
    below.name = L"Deeper";
    below.fileName = L"deeper.html";
    below.folder = L"more";
    AddGallery(1, {0, 0, 960, 600},
               {Picture(L"jquery.montage.min.js"), Picture(L"JQUERY-1.12.4.MIN.JS"), Picture(L"index.html"),
                Picture(L"about.html"), Picture(L"deeper.html"), Picture(L"a.jpg")});
    const std::string page = Publish();

    EXPECT_NE(ReadFileBytes(folder.File(L"site\\scripts\\jquery.montage.min.js")), "\xFF\xD8\xFF");
    EXPECT_EQ(ReadFileBytes(folder.File(L"site\\scripts\\jquery-1.12.4.min.js")),
              ReadFileBytes(application.InstalledFile(L"jquery-1.12.4.min.js")));
    EXPECT_EQ(page.find("\xFF\xD8\xFF"), std::string::npos) << "the page is the page";
    EXPECT_NE(ReadFileBytes(folder.File(L"site\\about.html")), "\xFF\xD8\xFF");
    // Names are compared without regard to case, since Windows would take both for one file. The
    // number goes before the last extension and the spelling is kept: JQUERY-1.12.4.MIN.JS becomes
    // JQUERY-1.12.4.MIN-2.JS.
    for (const wchar_t* moved : {L"scripts\\jquery.montage.min-2.js", L"scripts\\JQUERY-1.12.4.MIN-2.JS",
                                 L"index-2.html", L"about-2.html", L"deeper.html", L"images\\a.jpg"})
        EXPECT_EQ(ReadFileBytes(folder.File(L"site\\") + moved), "\xFF\xD8\xFF") << ToUtf8(moved);
    for (const char* address : {"\"scripts/jquery.montage.min-2.js\"", "\"scripts/JQUERY-1.12.4.MIN-2.JS\"",
                                "\"index-2.html\"", "\"about-2.html\"", "\"deeper.html\"", "\"images/a.jpg\""})
        EXPECT_NE(page.find(address), std::string::npos) << address;
}

// The second gallery's picture is named like the folder of the first's
// resized copies: the galleries name their pictures together, the picture
// keeps its name and the folder takes another.
TEST_F(PublisherTest, APictureNamedLikeTheCopiesFolderOfAnotherGalleryKeepsItsName) {
    WriteFileBytes(folder.File(L"a.jpg"), TestPictureBytes(L"landscape.jpg"));
    // Without an extension this picture has no subfolder and lands at site\tiles, while the copies
    // go below images. The copies' folder still becomes tiles-2, although the two would not meet
    // on disk.
    WriteFileBytes(folder.File(L"other\\tiles"), TestPictureBytes(L"tiny.jpg"));
    AddGallery(1, {0, 0, 960, 600}, {folder.File(L"a.jpg") + L"||||"});
    AddGallery(2, {0, 620, 960, 1220}, {folder.File(L"other\\tiles") + L"||||"});
    const std::string page = Publish();

    EXPECT_EQ(ReadFileBytes(folder.File(L"site\\tiles")), TestPictureBytes(L"tiny.jpg"));
    EXPECT_TRUE(FileExists(folder.File(L"site\\images\\tiles-2\\250\\a.jpg")));
    // The folder 250 is the height of the copy and 375w its width: a 3:2 picture gives 250 * 3 / 2
    // = 375.
    EXPECT_NE(page.find("images/tiles-2/250/a.jpg 375w"), std::string::npos);
    EXPECT_TRUE(missing.empty() && unpublished.empty());
}

TEST_F(PublisherTest, TwoGalleriesOnOnePageKeepTheirOwnIdentifiers) {
    AddGallery(1, {0, 0, 960, 600}, {Picture(L"a.jpg")});
    AddGallery(2, {0, 620, 960, 1220}, {Picture(L"b.jpg")});
    const std::string page = Publish();

    EXPECT_EQ(page.find("$ID$"), std::string::npos);
    for (const char* id : {"montage1", "montage2"}) {
        // The identifier is montage with the gallery's number. Markup and script have to agree on
        // it, or one gallery's script would arrange the other's pictures.
        EXPECT_NE(page.find(std::string("<div class=\"") + id + "\" id=\"" + id + "\">"), std::string::npos) << id;
        EXPECT_NE(page.find(std::string("$('#") + id + "').find('img')"), std::string::npos) << id;
    }
    EXPECT_LT(page.find("id=\"montage1\""), page.find("id=\"montage2\""));
    EXPECT_EQ(page.find("jquery.montage.min.js"), page.rfind("jquery.montage.min.js")) << "loaded once";
}

TEST_F(PublisherTest, ProgressCountsTheLocalPicturesCopiedOfAllPages) {
    Page& second = project.pages.emplace_back();
    second.name = L"more";
    second.fileName = L"more.html";
    // The three local pictures of both pages make the total. After the starting report comes one
    // for each gallery: still 0 after the empty one, 2 after a.jpg and b.jpg, 3 after c.jpg.
    AddGallery(1, {0, 0, 960, 600}, {});
    AddGallery(2, {0, 620, 960, 1220}, {Picture(L"a.jpg"), L"http://pictures.invalid/w.jpg||||", Picture(L"b.jpg")});
    AddGallery(3, {0, 0, 960, 600}, {Picture(L"c.jpg")}, 1);
    SetUpObjects(project);
    PublishProject(project, folder.File(L"site"), application,
                   [this](int copied, int total) { progress.emplace_back(copied, total); });
    // Web addresses are not copied; an empty gallery adds nothing.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {2, 3}, {3, 3}}));
}

TEST_F(PublisherTest, MissingPicturesAreListedOnceAndTheRestIsPublished) {
    const CString gone = folder.File(L"gone.jpg");
    AddGallery(1, {0, 0, 960, 600},
               {gone + L"|Gone|||", Picture(L"a.jpg"), L"http://pictures.invalid/w.jpg||||", gone + L"||||"});
    // The same path in capitals is the same file and adds no second entry; the list keeps the
    // spelling and order of the first mention.
    CString shouted = gone;
    shouted.MakeUpper();
    AddGallery(2, {0, 620, 960, 1220}, {folder.File(L"lost.png") + L"||||", shouted + L"||||"});
    Publish();
    EXPECT_EQ(missing, (std::vector<CString>{gone, folder.File(L"lost.png")}));
    EXPECT_TRUE(FileExists(folder.File(L"site\\images\\a.jpg")));
}

// Each gallery names its own pictures: a gallery of a later page in the
// same folder replaces an earlier gallery's picture of the same name.
TEST_F(PublisherTest, APictureReplacedByAnotherPagesIsReported) {
    Page& second = project.pages.emplace_back();
    second.name = L"more";
    second.fileName = L"more.html";
    CreateDirectoryW(folder.File(L"other"), nullptr);
    WriteFileBytes(folder.File(L"other\\a.jpg"), "another picture");
    AddGallery(1, {0, 0, 960, 600}, {Picture(L"a.jpg"), Picture(L"b.jpg")});
    // The two a.jpg files come from different folders but both go to images\a.jpg, where the later
    // page wins. The picture b.jpg is one source file on both pages, so nothing is lost and it is
    // not reported.
    AddGallery(2, {0, 0, 960, 600}, {folder.File(L"other\\a.jpg") + L"||||", Picture(L"b.jpg")}, 1);
    Publish();
    EXPECT_EQ(unpublished, std::vector<CString>{folder.File(L"a.jpg")});
    EXPECT_TRUE(missing.empty());
}

TEST(DescribeMissingPicturesTest, CountsThemAndNamesTheFirstFew) {
    EXPECT_EQ(DescribeMissingPictures({L"C:\\a.jpg"}), L"1 picture is missing and was not published: C:\\a.jpg");
    EXPECT_EQ(DescribeMissingPictures({L"a", L"b", L"c"}), L"3 pictures are missing and were not published: a, b, c");
    // Three names are written out, and the other 5 - 3 = 2 are counted.
    EXPECT_EQ(DescribeMissingPictures({L"a", L"b", L"c", L"d", L"e"}),
              L"5 pictures are missing and were not published: a, b, c and 2 more");
}

}  // namespace
