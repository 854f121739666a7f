#include "core/PictureNames.h"
#include "core/PublishedFiles.h"
#include "core/GalleryNames.h"
#include "core/PageGalleries.h"
#include "core/ImageEntry.h"
#include "core/NoCaseTable.h"
#include "core/PicturesInPlace.h"
#include "core/SitewrightExtension.h"

#include <classlib/FileNameCase.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct NamedPicture {
    const wchar_t* file;
    const wchar_t* name;
};

void ExpectNames(std::initializer_list<NamedPicture> pictures, std::initializer_list<const wchar_t*> reserved = {}) {
    CPictureNames names;
    for (const wchar_t* name : reserved)
        names.Reserve(name);
    for (const NamedPicture& picture : pictures)
        EXPECT_EQ(names.Next(picture.file), picture.name)
            << "file " << testing::PrintToString(std::wstring(picture.file));
}

TEST(PictureNames, SuffixesNamesThatAnotherSourceHasTaken) {
    ExpectNames({
        {L"a\\x-2.jpg", L"x-2.jpg"},
        {L"a\\x.jpg", L"x.jpg"},
        // x-2.jpg was given as an original name: the search passes over it.
        {L"b\\X.JPG", L"X-3.JPG"},
        {L"c\\x.jpg", L"x-4.jpg"},
        // The same source, differently spelt, keeps the name it got.
        {L"A\\X-2.JPG", L"x-2.jpg"},
        {L"B\\x.jpg", L"X-3.JPG"},
        {L"a\\X.jpg", L"x.jpg"},
        // An original name that was generated before gets a suffix of its own.
        {L"d\\x-3.jpg", L"x-3-2.jpg"},
        {L"e\\x-2.jpg", L"x-2-2.jpg"},
        // An original name the search has not reached yet is free, and the
        // search then passes over it.
        {L"f\\x-5.jpg", L"x-5.jpg"},
        {L"g\\x.jpg", L"x-6.jpg"},
        {L"h\\x-3.jpg", L"x-3-3.jpg"},
    });
}

TEST(PictureNames, GivesNoPictureAReservedName) {
    ExpectNames(
        {
            {L"a\\x.jpg", L"x.jpg"},
            {L"a\\Page.HTML", L"Page-2.HTML"},
            {L"b\\page.html", L"page-3.html"},
            {L"a\\Page.HTML", L"Page-2.HTML"},
            // A free name is never a reserved one either.
            {L"a\\s.js", L"s-3.js"},
            {L"c\\y.jpg", L"y.jpg"},
        },
        {L"page.html", L"s.js", L"S-2.JS", L"page.html", L""});
}

// The pages beside the gallery's are the ones at "./name" or "name", their
// addresses percent-encoded.
TEST(PictureNames, PublishingReservesItsScriptsAndThePagesBesideTheGallerysPage) {
    CSitewrightExtension gallery;
    gallery.SetSiteStructure(
        L"<site><page name=\"Home\" url=\"./index.html\"/><page name=\"B\" url=\"b.html\"/>"
        L"<folder name=\"more\"><page name=\"C\" url=\"./more/c.html\"/>"
        L"<page name=\"D\" url=\"../d.html\"/></folder>"
        L"<page name=\"Fish & Chips\" url=\"./Fish%20&%20Chips.html\"/>"
        L"<page name=\"\x00e7#\" url=\"./%C3%A7%23.html\"/><page name=\"e\" url=\"./%zz.html\"/></site>");
    CPictureNames names;
    ReservePublishedFiles(names, gallery);
    for (const NamedPicture& picture : {NamedPicture{L"x\\index.html", L"index-2.html"},
                                        {L"x\\fish & chips.html", L"fish & chips-2.html"},
                                        {L"x\\\x00e7#.html", L"\x00e7#-2.html"},
                                        {L"x\\%zz.html", L"%zz-2.html"},
                                        {L"x\\B.html", L"B-2.html"},
                                        {L"x\\c.html", L"c.html"},
                                        {L"x\\d.html", L"d.html"},
                                        {L"x\\jquery.montage.min.js", L"jquery.montage.min-2.js"},
                                        {L"x\\jquery-1.12.4.min.js", L"jquery-1.12.4.min-2.js"}})
        EXPECT_EQ(names.Next(picture.file), picture.name);
}

// Where the pictures land decides which pages and page folders they keep
// off: the sub-folder for their extension below the gallery's page, or with
// a root any folder of the site. An escaped address counts under its file's
// own name.
TEST(PictureNames, PublishingReservesThePagesWhereThePicturesLand) {
    struct Case {
        const wchar_t* subFolder;  // of html files
        const wchar_t* root;
        std::vector<NamedPicture> pictures;
    };
    const Case cases[] = {
        {L"",
         L"",
         {{L"x\\c.html", L"c.html"},
          {L"x\\my page.html", L"my page-2.html"},
          {L"x\\d.html", L"d.html"},
          {L"x\\more", L"more-2"},
          {L"x\\e", L"e"}}},
        {L"MORE",
         L"",
         {{L"x\\c.html", L"c-2.html"},
          {L"x\\my page.html", L"my page-2.html"},
          {L"x\\e.html", L"e.html"},
          {L"x\\more", L"more-2"}}},
        {L"",
         L"C:\\site\\",
         {{L"x\\c.html", L"c-2.html"}, {L"x\\d.html", L"d-2.html"}, {L"x\\e.html", L"e-2.html"}, {L"x\\e", L"e-2"}}},
    };
    for (const Case& c : cases) {
        CSitewrightExtension gallery;
        gallery.SetSiteStructure(L"<site><page name=\"My page\" url=\"./my%20page.html\"/>"
                                 L"<folder name=\"more\"><page name=\"C\" url=\"./more/c.html\"/>"
                                 L"<page name=\"D\" url=\"../d.html\"/><folder name=\"e\">"
                                 L"<page name=\"E\" url=\"./more/e/e.html\"/></folder></folder></site>");
        CStringArray table;
        table.Add(CString(L"html|") + c.subFolder);
        gallery.SetPublishFolders(table);
        gallery.SetRootFolder(c.root);
        CPictureNames names;
        ReservePublishedFiles(names, gallery);
        for (const NamedPicture& picture : c.pictures)
            EXPECT_EQ(names.Next(picture.file), picture.name)
                << "html in " << testing::PrintToString(std::wstring(c.subFolder)) << ", root "
                << testing::PrintToString(std::wstring(c.root));
    }
}

// The module's name table, the host's file-name keys and the file system's
// comparison say alike which names are one file, also where upper and lower
// case are not inverses.
TEST(PictureNames, NamesAreOneFileWhereHostAndFileSystemSaySo) {
    const wchar_t* const names[] = {L"K.jpg",      L"k.JPG",      L"\u212A.jpg", L"S.jpg",
                                    L"\u017F.jpg", L"I.jpg",      L"i.jpg",      L"\u0130.jpg",
                                    L"\u0131.jpg", L"\u00DF.jpg", L"\u1E9E.jpg", L"\u03A3.jpg",
                                    L"\u03C3.jpg", L"\u03C2.jpg", L"\u00C4.jpg", L"\u00E4.jpg"};
    for (const wchar_t* a : names) {
        for (const wchar_t* b : names) {
            const bool sameFile = CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
            EXPECT_EQ(EqualNoCase(a, b), sameFile)
                << testing::PrintToString(std::wstring(a)) << " and " << testing::PrintToString(std::wstring(b));
            EXPECT_EQ(FileNameKey(a) == FileNameKey(b), sameFile)
                << testing::PrintToString(std::wstring(a)) << " and " << testing::PrintToString(std::wstring(b));
        }
    }
    EXPECT_FALSE(EqualNoCase(L"\u212A.jpg", L"k.jpg"));
}

std::vector<std::wstring> PublishedNames(CSitewrightExtension& gallery) {
    CPictureNames names;
    PrepareGalleryNames(names, gallery, GalleriesOfItsPage(gallery), CPicturesInPlace(gallery, L""), L"");
    std::vector<std::wstring> published;
    for (int i = 0; i < gallery.images.GetSize(); ++i)
        published.emplace_back(names.Next(ImageEntry::ReadFields(gallery.images[i]).file));
    return published;
}

// The galleries the holder page lists share their names in the page's
// order; one of another project with the same number and its own structure
// is not on the page, and a gallery the page does not list names alone.
TEST(PictureNames, GalleriesOfOnePageNameTheirPicturesTogether) {
    const wchar_t* const site = L"<site><page name=\"P\" url=\"./p.html\" objects=\"4 2\"/></site>";
    CSitewrightExtension first;
    CSitewrightExtension second;
    CSitewrightExtension elsewhere;
    CSitewrightExtension unlisted;
    first.SetID(4);
    second.SetID(2);
    elsewhere.SetID(4);
    unlisted.SetID(3);
    for (const wchar_t* file : {L"C:\\x\\a.jpg", L"C:\\x\\b.jpg"})
        first.images.Add(file);
    for (const wchar_t* file : {L"C:\\y\\a.jpg", L"C:\\x\\B.JPG", L"C:\\y\\c.jpg"})
        second.images.Add(file);
    elsewhere.images.Add(L"C:\\e\\c.jpg");
    unlisted.images.Add(L"C:\\z\\a.jpg");
    first.SetSiteStructure(site);
    second.SetSiteStructure(site);
    unlisted.SetSiteStructure(site);
    elsewhere.SetSiteStructure(L"<site><page name=\"Q\" url=\"./q.html\" objects=\"4 2\"/></site>");

    EXPECT_EQ(PublishedNames(first), (std::vector<std::wstring>{L"a.jpg", L"b.jpg"}));
    EXPECT_EQ(PublishedNames(second), (std::vector<std::wstring>{L"a-2.jpg", L"b.jpg", L"c.jpg"}));
    EXPECT_EQ(PublishedNames(unlisted), (std::vector<std::wstring>{L"a.jpg"}));
}

TEST(PictureNames, PutsTheSuffixBeforeTheLastExtension) {
    ExpectNames({
        {L"a\\README", L"README"},
        {L"b/readme", L"readme-2"},
        {L"a\\p.tar.gz", L"p.tar.gz"},
        {L"b/p.tar.gz", L"p.tar-2.gz"},
        {L"C:\\a\\b/c\\p.tar.gz", L"p.tar-3.gz"},
        {L"a\\.hidden", L".hidden"},
        {L"b\\.hidden", L"-2.hidden"},
    });
}

// The part that picks a picture's folder: a dot in a folder's name is not
// the picture's extension.
TEST(PictureNames, TakesTheExtensionFromTheNamePartAlone) {
    const struct {
        const wchar_t* file;
        const wchar_t* extension;
    } cases[] = {
        {L"C:\\photos\\a.JPG", L".JPG"},
        {L"a\\p.tar.gz", L".gz"},
        {L"photos.2026\\README", L""},
        {L"photos.2026/README", L""},
        {L"a\\.hidden", L".hidden"},
        {L"name.", L"."},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetExtensionPart(c.file), c.extension) << c.file;
}

TEST(PictureNames, PassesOverNamesThatNameNoFile) {
    ExpectNames({
        {L"a\\", L""},
        {L"b\\", L""},
        {L"a\\..", L".."},
        {L"b\\.", L"."},
        {L"c\\..", L".."},
    });
}

// A folder publishing makes is named after every picture: a picture named
// like it keeps its name and the folder takes the next free one, as it does
// from a reserved file; the folder asked for twice keeps its name, and its
// name given once stays taken for the pictures named after it.
TEST(PictureNames, NamesFoldersAfterThePicturesWithoutTakingTheirNames) {
    struct Case {
        std::vector<std::wstring_view> reserved;
        std::vector<std::wstring_view> pictures;
        std::wstring_view folder;
    };
    const Case cases[] = {
        {{}, {L"C:\\a\\beach.jpg", L"C:\\a\\tiles.jpg"}, L"tiles"},
        {{}, {L"C:\\a\\Tiles", L"C:\\b\\tiles"}, L"tiles-3"},
        {{}, {L"C:\\a\\tiles", L"C:\\a\\tiles-2"}, L"tiles-3"},
        {{L"TILES"}, {L"C:\\a\\beach.jpg"}, L"tiles-2"},
    };
    for (const Case& c : cases) {
        CPictureNames names;
        for (const std::wstring_view name : c.reserved)
            names.Reserve(name);
        std::vector<std::wstring> given;
        for (const std::wstring_view file : c.pictures)
            given.emplace_back(names.Next(file));
        EXPECT_EQ(names.NextFolder(L"tiles"), c.folder);
        EXPECT_EQ(names.NextFolder(L"tiles"), c.folder);
        for (std::size_t i = 0; i < c.pictures.size(); ++i)
            EXPECT_EQ(names.Next(c.pictures[i]), given[i]);
        EXPECT_NE(names.Next(L"C:\\z\\" + std::wstring(c.folder)), c.folder);
    }
}

// The rule as it reads, one name and one source after another, against
// which the tables are checked for many colliding names.
class NaiveNames {
public:
    std::wstring Next(const std::wstring& file) {
        const std::wstring namePart(GetNamePart(file));
        if (!IsPublishableName(namePart))
            return namePart;
        for (const auto& [source, name] : m_given)
            if (EqualNoCase(source, file))
                return name;
        std::wstring name = namePart;
        if (IsGiven(name)) {
            const std::size_t dot = namePart.rfind(L'.');
            const std::wstring extension = dot == std::wstring::npos ? L"" : namePart.substr(dot);
            for (int suffix = 2; IsGiven(name = namePart.substr(0, dot) + L"-" + std::to_wstring(suffix) + extension);
                 ++suffix) {
            }
        }
        m_given.emplace_back(file, name);
        return name;
    }

private:
    bool IsGiven(std::wstring_view name) const {
        for (const auto& given : m_given)
            if (EqualNoCase(given.second, name))
                return true;
        return false;
    }

    std::vector<std::pair<std::wstring, std::wstring>> m_given;
};

// A few folders and names, with suffixed originals and case differences,
// so that most pictures collide and sources repeat.
std::vector<std::wstring> CollidingFiles(int count) {
    static const wchar_t* const folders[] = {L"C:\\a\\", L"C:\\A\\", L"C:\\b\\", L"d/", L"E:\\pics\\c\\"};
    static const wchar_t* const names[] = {L"img.jpg", L"IMG.JPG", L"img-2.jpg", L"img-3.JPG",  L"Img-2-2.jpg",
                                           L"img",     L"IMG-2",   L"photo.png", L"photo-2.png"};
    std::vector<std::wstring> files;
    std::uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t folder = (state >> 8) % 5;
        const std::uint32_t name = (state >> 16) % 9;
        const std::uint32_t album = (state >> 24) % 40;
        files.push_back(folders[folder] + std::to_wstring(album) + L"\\" + names[name]);
    }
    return files;
}

TEST(PictureNames, GivesTheNamesOfTheRuleForManyCollidingPictures) {
    const std::vector<std::wstring> files = CollidingFiles(3000);
    // Without a reservation the tables grow through every size.
    for (const int expected : {0, 3000}) {
        CPictureNames names(expected);
        NaiveNames naive;
        std::vector<std::wstring_view> given;
        for (const std::wstring& file : files) {
            const std::wstring name = naive.Next(file);
            given.push_back(names.Next(file));
            ASSERT_EQ(given.back(), name) << "file " << testing::PrintToString(file) << ", reserved " << expected;
        }
        // The names stay valid while the object lives.
        for (std::size_t i = 0; i < files.size(); ++i)
            ASSERT_EQ(given[i], naive.Next(files[i]));
    }
}

}  // namespace
