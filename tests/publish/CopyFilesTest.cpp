#include "FileTree.h"
#include "PictureFiles.h"
#include "Utf8Text.h"
#include "LightboxRoot.h"
#include "CStringPrinting.h"
#include "PublishTable.h"

#include "core/ImageEntry.h"
#include "core/SitewrightExtension.h"
#include "core/Folders.h"
#include "publish/ResourceFile.h"
#include "pictures/PictureInfo.h"

#include <classlib/CFileFind.h>
#include <classlib/ScopedHandle.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <regex>
#include <string>

namespace {

// A gallery published from a folder of source pictures into a folder of its
// own, with a lightbox package installed beside the test program.
class CopyFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        packages = std::make_unique<CLightboxRoot>();
        packages->AddFile(L"magnificpopup", L"lightbox.ini", "[attribute]\r\nrel=$ID$\r\n");
        packages->AddFile(L"magnificpopup", L"jquery.lb.js", "lb");
        packages->AddFile(L"magnificpopup", L"img\\b.png", "b");
        // Only the lightbox.ini at the top of a package is left out when publishing; this nested
        // one is copied like other files.
        packages->AddFile(L"magnificpopup", L"img\\lightbox.ini", "inner");
        packages->AddFile(L"magnificpopup", L"img\\deeper\\c.gif", "c");
        // This folder lies beside the lightbox root, where a package name such as "..\outside"
        // would lead. Its file must not turn up in a publication.
        WriteFileBytes(GetProgramFolder() + L"outside\\escaped.js", "escaped");
    }

    static void TearDownTestSuite() {
        // Destroying the object here removes the lightbox root at the end of the suite instead of
        // at program exit, when statics are destroyed.
        packages.reset();
        RemoveTree(GetProgramFolder() + L"outside");
    }

    void SetTable(std::initializer_list<const wchar_t*> entries) { SetPublishTable(gallery, entries); }

    // Writes a source picture whose content is its own relative path.
    CString AddSource(const wchar_t* relativePath) {
        const CString path = sources.Path() + relativePath;
        WriteFileBytes(path, ToUtf8(relativePath));
        return path;
    }

    void AddImage(const CString& file) { gallery.images.Add(ImageEntry{file, L"title", L"", L"", L""}.Join()); }

    // A missing file reads as an empty string, so it fails a comparison with real content instead
    // of stopping the test.
    std::string Published(const wchar_t* relativePath) const { return ReadFileBytes(site() + relativePath); }
    CString site() const { return temp.Path() + L"site\\"; }

    static std::unique_ptr<CLightboxRoot> packages;
    const CTempFolder temp;
    const CTempFolder sources;
    CSitewrightExtension gallery;
};

std::unique_ptr<CLightboxRoot> CopyFiles::packages;

std::string MontageScript() {
    const std::string script = ReadFileBytes(TILORA_MONTAGE_JS);
    // Without this check a missing script would read as empty and could compare equal to a
    // published file that is missing too.
    EXPECT_FALSE(script.empty()) << "the built plug-in is missing";
    return script;
}

TEST_F(CopyFiles, WritesThePlugInPicturesAndPackage) {
    SetTable({L"js|scripts", L"jpg|images"});
    AddImage(AddSource(L"a.JPG"));
    AddImage(AddSource(L"sub\\b.png"));
    AddImage(AddSource(L"noext"));
    AddImage(sources.Path() + L"missing.jpg");
    AddImage(L"http://example.com/c.jpg");
    AddImage(AddSource(L"last.jpg"));
    // Named like the package's folder, which lands beside it.
    AddImage(AddSource(L"pics\\magnificpopup"));

    EXPECT_EQ(gallery.CopyFiles(site(), L"unused"), 1);

    EXPECT_EQ(Published(L"scripts\\jquery.montage.min.js"), MontageScript());
    EXPECT_EQ(Published(L"images\\a.JPG"), "a.JPG");
    EXPECT_EQ(Published(L"b.png"), "sub\\b.png");
    EXPECT_EQ(Published(L"noext"), "noext");
    EXPECT_EQ(Published(L"images\\last.jpg"), "last.jpg");
    EXPECT_EQ(Published(L"magnificpopup-2"), "pics\\magnificpopup");
    EXPECT_FALSE(FileExists(site() + L"images\\missing.jpg"));
    EXPECT_FALSE(FileExists(site() + L"images\\c.jpg"));

    EXPECT_EQ(Published(L"magnificpopup\\jquery.lb.js"), "lb");
    EXPECT_EQ(Published(L"magnificpopup\\img\\b.png"), "b");
    EXPECT_EQ(Published(L"magnificpopup\\img\\lightbox.ini"), "inner");
    EXPECT_EQ(Published(L"magnificpopup\\img\\deeper\\c.gif"), "c");
    EXPECT_FALSE(FileExists(site() + L"magnificpopup\\lightbox.ini"));
}

TEST_F(CopyFiles, PutsPicturesBelowTheRootFolderAndTheRestBelowThePublishFolder) {
    gallery.SetRootFolder(temp.Path() + L"root\\");
    SetTable({L"jpg|images"});
    AddImage(AddSource(L"a.jpg"));

    gallery.CopyFiles(site(), L"");

    EXPECT_EQ(ReadFileBytes(temp.Path() + L"root\\images\\a.jpg"), "a.jpg");
    EXPECT_FALSE(FileExists(site() + L"images\\a.jpg"));
    EXPECT_EQ(Published(L"jquery.montage.min.js"), MontageScript());
    EXPECT_EQ(Published(L"magnificpopup\\jquery.lb.js"), "lb");
}

TEST_F(CopyFiles, OverwritesWhatAnEarlierPublicationLeft) {
    // Any of this filler left behind after publishing would break the comparison with the script.
    WriteFileBytes(site() + L"jquery.montage.min.js", std::string(20000, 'x'));
    // "old" has 3 bytes and the source 5, so the sizes differ and the file can't pass for an
    // up-to-date copy.
    WriteFileBytes(site() + L"a.jpg", "old");
    AddImage(AddSource(L"a.jpg"));

    gallery.CopyFiles(site(), L"");

    EXPECT_EQ(Published(L"jquery.montage.min.js"), MontageScript());
    EXPECT_EQ(Published(L"a.jpg"), "a.jpg");
}

// A published file marked with bytes of its own, its size and last-write
// time kept: a publication that copies it again replaces the mark.
void Mark(const CString& path) {
    WIN32_FILE_ATTRIBUTE_DATA before{};
    ASSERT_TRUE(GetFileAttributesExW(path, GetFileExInfoStandard, &before));
    std::string bytes = ReadFileBytes(path);
    ASSERT_FALSE(bytes.empty());
    // Filling to the old length keeps the size, one of the two things that decide about copying
    // again.
    bytes.assign(bytes.size(), '#');
    WriteFileBytes(path, bytes);
    const CKernelHandle file(CreateFileW(path, FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // Writing the mark changed the last-write time, so it is put back; otherwise the next
    // publication would replace the file.
    ASSERT_TRUE(SetFileTime(file.Get(), nullptr, nullptr, &before.ftLastWriteTime));
}

void GiveAnotherLastWriteTime(const CString& path) {
    ASSERT_TRUE(SetLastWriteTime(path, FILETIME{0, 0x01E00000}));
}

// The names of the folder's files that match the pattern, sorted.
std::vector<CString> ListFiles(const CString& folder, const wchar_t* pattern) {
    std::vector<CString> names;
    CFileFind find;
    for (BOOL more = find.FindFile(folder + pattern); more;) {
        more = find.FindNextFile();
        if (!find.IsDirectory())
            names.push_back(find.GetFileName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsMarked(const std::string& bytes) {
    // Empty content doesn't count as marked, so a missing file can't pass for one left in place.
    return !bytes.empty() && bytes.find_first_not_of('#') == std::string::npos;
}

TEST_F(CopyFiles, PublishingAgainCopiesOnlyWhatChanged) {
    SetTable({L"jpg|images"});
    AddImage(AddSource(L"same.jpg"));
    const CString changed = AddSource(L"changed.jpg");
    AddImage(changed);
    gallery.CopyFiles(site(), L"");
    Mark(site() + L"images\\same.jpg");
    Mark(site() + L"images\\changed.jpg");
    Mark(site() + L"magnificpopup\\jquery.lb.js");
    // Same size, another time.
    WriteFileBytes(changed, "CHANGED.jpg");
    GiveAnotherLastWriteTime(changed);

    gallery.CopyFiles(site(), L"");

    EXPECT_TRUE(IsMarked(Published(L"images\\same.jpg")));
    EXPECT_TRUE(IsMarked(Published(L"magnificpopup\\jquery.lb.js")));
    EXPECT_EQ(Published(L"images\\changed.jpg"), "CHANGED.jpg");
    EXPECT_EQ(Published(L"jquery.montage.min.js"), MontageScript());
}

TEST_F(CopyFiles, GivesPicturesThatShareANameNamesOfTheirOwn) {
    SetTable({L"jpg|images"});
    AddImage(AddSource(L"a\\IMG_0001.JPG"));
    AddImage(AddSource(L"b\\img_0001.jpg"));
    // This is the first picture again, its path spelled in other case. It counts as the same file
    // and uses up no number, which is why the picture from folder c becomes -3 and not -4.
    AddImage(sources.Path() + L"A\\img_0001.JPG");
    AddImage(AddSource(L"c\\IMG_0001.JPG"));
    AddImage(AddSource(L"d\\img_0001-2.jpg"));
    // The characters '#' and '%' have a special meaning in web addresses, but the file names on
    // disk keep them.
    AddImage(AddSource(L"e\\a#1.jpg"));
    AddImage(AddSource(L"f\\100%.jpg"));
    CString forwardSlashes = AddSource(L"g\\fwd.jpg");
    forwardSlashes.Replace(L'\\', L'/');
    AddImage(forwardSlashes);

    gallery.CopyFiles(site(), L"");

    EXPECT_EQ(Published(L"images\\IMG_0001.JPG"), "a\\IMG_0001.JPG");
    // Names are compared without regard to case, so b's img_0001.jpg clashes with IMG_0001.JPG and
    // gets -2, keeping its own spelling. That takes the name d's picture came with, so d's becomes
    // img_0001-2-2.jpg.
    EXPECT_EQ(Published(L"images\\img_0001-2.jpg"), "b\\img_0001.jpg");
    EXPECT_EQ(Published(L"images\\IMG_0001-3.JPG"), "c\\IMG_0001.JPG");
    EXPECT_EQ(Published(L"images\\img_0001-2-2.jpg"), "d\\img_0001-2.jpg");
    EXPECT_EQ(Published(L"images\\a#1.jpg"), "e\\a#1.jpg");
    EXPECT_EQ(Published(L"images\\100%.jpg"), "f\\100%.jpg");
    EXPECT_EQ(Published(L"images\\fwd.jpg"), "g\\fwd.jpg");
}

// A site made in the folder of some of its pictures: a picture that lies
// where a picture of its name is published stays there under its name, and
// the others take free names, on the page and on disk alike. The site's
// pictures are spelled unlike the publish folder, as the file system finds
// them all the same.
TEST_F(CopyFiles, NeverWritesOverAPictureOfTheGallery) {
    SetTable({L"jpg|images"});
    gallery.lightbox = L"(none)";
    const CString outside = AddSource(L"photos\\a.jpg");
    WriteFileBytes(site() + L"images\\a.jpg", "in the site");
    WriteFileBytes(site() + L"images\\b.jpg", "b in the site");
    const CString inSite = temp.Path() + L"SITE\\.\\images\\A.JPG";
    const CString forwardSlashes = temp.Path() + L"site/images/b.jpg";
    for (const CString& file : {outside, inSite, forwardSlashes, AddSource(L"photos\\b.jpg")})
        AddImage(file);
    gallery.imagesPerPage = 2;

    const CString html = gallery.GetHtml(site());
    const CString script = gallery.GetDocumentReadyScript();
    gallery.CopyFiles(site(), L"");

    EXPECT_EQ(ReadFileBytes(outside), "photos\\a.jpg");
    EXPECT_EQ(Published(L"images\\a.jpg"), "in the site");
    EXPECT_EQ(Published(L"images\\b.jpg"), "b in the site");
    EXPECT_EQ(Published(L"images\\a-2.jpg"), "photos\\a.jpg");
    EXPECT_EQ(Published(L"images\\b-2.jpg"), "photos\\b.jpg");
    const std::string body = ToUtf8(html);
    EXPECT_LT(body.find("\"images/a-2.jpg\""), body.find("\"images/A.JPG\"")) << body;
    const std::string more = ToUtf8(script);
    EXPECT_LT(more.find("\"images/b.jpg\""), more.find("\"images/b-2.jpg\"")) << more;
}

TEST_F(CopyFiles, CopiesNoPackageWithoutLightbox) {
    gallery.lightbox = L"(none)";
    gallery.CopyFiles(site(), L"");
    EXPECT_TRUE(FileExists(site() + L"jquery.montage.min.js"));
    EXPECT_FALSE(FolderExists(site() + L"(none)"));
    EXPECT_FALSE(FolderExists(site() + L"magnificpopup"));
}

// Such a name would address a folder outside the lightbox root, and a
// destination outside the publish folder.
TEST_F(CopyFiles, CopiesNoPackageForANameThatIsNotAPlainFolderName) {
    // For "..\outside" the source would be the folder with escaped.js beside the lightbox root,
    // and the destination would be "outside" next to the site folder. The other names cover
    // forward slashes and bare dots.
    for (const wchar_t* name : {L"..\\outside", L"../outside", L"..", L"."}) {
        gallery.lightbox = name;
        gallery.CopyFiles(site(), L"");
        EXPECT_FALSE(FileExists(temp.Path() + L"outside\\escaped.js")) << ToUtf8(name);
        EXPECT_FALSE(FolderExists(temp.Path() + L"outside")) << ToUtf8(name);
        EXPECT_FALSE(FileExists(site() + L"escaped.js")) << ToUtf8(name);
        EXPECT_FALSE(FolderExists(site() + L"magnificpopup")) << ToUtf8(name);
    }
}

TEST_F(CopyFiles, CreatesTheFolderOfAMissingPackage) {
    // The suite installs no package of this name, and its folder is still made in the site.
    gallery.lightbox = L"ghost";
    gallery.CopyFiles(site(), L"");
    EXPECT_TRUE(FolderExists(site() + L"ghost"));
}

// The resized copies of the pictures, in a folder beside them: one folder per
// height, each copy under its picture's name.
class TileCopies : public CopyFiles {
protected:
    // A copy of one of the test pictures among the sources.
    CString AddPicture(const wchar_t* name, const wchar_t* as) {
        const CString path = sources.Path() + as;
        const std::string bytes = TestPictureBytes(name);
        EXPECT_FALSE(bytes.empty()) << ToUtf8(name);
        WriteFileBytes(path, bytes);
        AddImage(path);
        return path;
    }

    // Width and height of a published picture as shown, 0 x 0 when it is none.
    std::pair<int, int> SizeOf(const wchar_t* relativePath) const {
        const PictureInfo info = ReadPictureInfo(site() + relativePath);
        return {info.width, info.height};
    }

    // The addresses the page gives the browser to choose from.
    std::vector<std::string> Candidates() {
        const std::string body = ToUtf8(gallery.GetHtml(L""));
        std::vector<std::string> addresses;
        const std::regex srcset("srcset=\"([^\"]*)\"");
        for (auto match = std::sregex_iterator(body.begin(), body.end(), srcset); match != std::sregex_iterator();
             ++match) {
            const std::string candidates = (*match)[1];
            const std::regex address("([^ ,]+) [0-9]+w");
            for (auto one = std::sregex_iterator(candidates.begin(), candidates.end(), address);
                 one != std::sregex_iterator(); ++one)
                addresses.push_back((*one)[1]);
        }
        return addresses;
    }
};

TEST_F(TileCopies, AreWrittenInAFolderOfTheirOwnBesideThePictures) {
    SetTable({L"jpg|images"});
    AddPicture(L"landscape.jpg", L"landscape.jpg");
    // Named like the copies' folder: it keeps its name, and the folder takes
    // another.
    AddImage(AddSource(L"tiles"));
    AddPicture(L"sideways.jpg", L"sideways.jpg");
    AddPicture(L"small.png", L"small.png");
    AddPicture(L"landscape.jpg", L"other\\landscape.jpg");

    gallery.CopyFiles(site(), L"");

    EXPECT_EQ(Published(L"images\\landscape.jpg"), ReadFileBytes(sources.Path() + L"landscape.jpg"));
    EXPECT_EQ(Published(L"tiles"), "tiles");
    EXPECT_EQ(SizeOf(L"images\\tiles-2\\250\\landscape.jpg"), std::make_pair(375, 250));
    EXPECT_EQ(SizeOf(L"images\\tiles-2\\375\\landscape.jpg"), std::make_pair(563, 375));
    EXPECT_EQ(SizeOf(L"images\\tiles-2\\500\\landscape.jpg"), std::make_pair(750, 500));
    // Turned upright: the copy holds the portrait as shown.
    EXPECT_EQ(SizeOf(L"images\\tiles-2\\250\\sideways.jpg"), std::make_pair(167, 250));
    EXPECT_EQ(SizeOf(L"images\\tiles-2\\375\\sideways.jpg"), std::make_pair(250, 375));
    EXPECT_EQ(SizeOf(L"images\\tiles-2\\500\\sideways.jpg"), std::make_pair(333, 500));
    EXPECT_EQ(ReadPictureInfo(site() + L"images\\tiles-2\\500\\sideways.jpg").orientation, 1);
    EXPECT_EQ(SizeOf(L"images\\tiles-2\\250\\landscape-2.jpg"), std::make_pair(375, 250));
    // The pictures' folder holds the pictures alone.
    EXPECT_EQ(ListFiles(site() + L"images\\", L"*"),
              (std::vector<CString>{L"landscape-2.jpg", L"landscape.jpg", L"sideways.jpg"}));
    // Too small for copies: the original serves every tile.
    EXPECT_EQ(Published(L"small.png"), ReadFileBytes(sources.Path() + L"small.png"));
    EXPECT_EQ(ListFiles(site(), L"small*"), std::vector<CString>{L"small.png"});
    EXPECT_FALSE(FolderExists(site() + L"tiles-2"));

    // The page offers what was written.
    const std::vector<std::string> candidates = Candidates();
    EXPECT_EQ(candidates.size(), 9u);
    for (const std::string& address : candidates) {
        CString file = FromUtf8(address.c_str());
        file.Replace(L'/', L'\\');
        EXPECT_TRUE(FileExists(site() + file)) << address;
    }
}

TEST_F(TileCopies, AreMadeAgainOnlyWhenTheirSourceChanged) {
    const CString changed = AddPicture(L"landscape.jpg", L"changed.jpg");
    AddPicture(L"landscape.jpg", L"same.jpg");
    gallery.CopyFiles(site(), L"");
    for (const wchar_t* copy :
         {L"tiles\\250\\changed.jpg", L"tiles\\500\\changed.jpg", L"tiles\\250\\same.jpg", L"tiles\\500\\same.jpg"})
        Mark(site() + copy);
    GiveAnotherLastWriteTime(changed);

    gallery.CopyFiles(site(), L"");

    EXPECT_TRUE(IsMarked(Published(L"tiles\\250\\same.jpg")));
    EXPECT_TRUE(IsMarked(Published(L"tiles\\500\\same.jpg")));
    EXPECT_EQ(SizeOf(L"tiles\\250\\changed.jpg"), std::make_pair(375, 250));
    EXPECT_EQ(SizeOf(L"tiles\\500\\changed.jpg"), std::make_pair(750, 500));

    // A copy that went missing is made again, with its sibling.
    DeleteFileW(site() + L"tiles\\250\\same.jpg");
    gallery.CopyFiles(site(), L"");
    EXPECT_EQ(SizeOf(L"tiles\\250\\same.jpg"), std::make_pair(375, 250));
}

// Read again when it changed since the page was written: another picture
// under the same name gives copies of its own shape.
TEST_F(TileCopies, OfAReplacedPictureHaveItsShape) {
    const CString picture = AddPicture(L"landscape.jpg", L"p.jpg");
    gallery.GetDocumentReadyScript();
    gallery.CopyFiles(site(), L"");
    WriteFileBytes(picture, TestPictureBytes(L"sideways.jpg"));
    GiveAnotherLastWriteTime(picture);

    gallery.CopyFiles(site(), L"");

    EXPECT_EQ(SizeOf(L"tiles\\250\\p.jpg"), std::make_pair(167, 250));
    EXPECT_EQ(SizeOf(L"tiles\\500\\p.jpg"), std::make_pair(333, 500));
}

// A picture that already lies where it is published stays as it is; its
// copies are made in the folder beside it, under the names the page gives
// them.
TEST_F(TileCopies, OfAPictureInItsPlaceAreMadeBesideIt) {
    const CString inPlace = site() + L"landscape.jpg";
    WriteFileBytes(inPlace, TestPictureBytes(L"landscape.jpg"));
    AddImage(inPlace);
    gallery.GetHtml(site());
    gallery.CopyFiles(site(), L"");

    EXPECT_EQ(Published(L"landscape.jpg"), TestPictureBytes(L"landscape.jpg"));
    EXPECT_EQ(SizeOf(L"tiles\\250\\landscape.jpg"), std::make_pair(375, 250));
    for (const std::string& address : Candidates())
        EXPECT_TRUE(FileExists(site() + FromUtf8(address.c_str()))) << address;
}

// Galleries of one page land in one folder: every picture of the page is
// named before the copies' folder, so a later gallery's picture named like
// it keeps its name, and both galleries' copies go to one other folder.
TEST_F(TileCopies, OfGalleriesOfOnePageTakeNoNameOfTheirPictures) {
    const wchar_t* const page = L"<site><page name=\"P\" url=\"./p.html\" objects=\"4 2\"/></site>";
    gallery.SetID(4);
    gallery.SetSiteStructure(page);
    AddPicture(L"landscape.jpg", L"a.jpg");
    CSitewrightExtension second;
    second.SetID(2);
    second.SetSiteStructure(page);
    const CString named = sources.Path() + L"other\\tiles";
    WriteFileBytes(named, "named like the copies' folder");
    second.images.Add(ImageEntry{named, L"", L"", L"", L""}.Join());
    const CString picture = sources.Path() + L"other\\b.jpg";
    WriteFileBytes(picture, TestPictureBytes(L"sideways.jpg"));
    second.images.Add(ImageEntry{picture, L"", L"", L"", L""}.Join());

    for (CSitewrightExtension* each : {&gallery, &second}) {
        each->GetHtml(site());
        each->GetDocumentReadyScript();
        each->CopyFiles(site(), L"");
    }

    EXPECT_EQ(Published(L"tiles"), "named like the copies' folder");
    EXPECT_EQ(SizeOf(L"tiles-2\\250\\a.jpg"), std::make_pair(375, 250));
    EXPECT_EQ(SizeOf(L"tiles-2\\250\\b.jpg"), std::make_pair(167, 250));
    for (const std::string& address : Candidates())
        EXPECT_TRUE(FileExists(site() + FromUtf8(address.c_str()))) << address;
    EXPECT_NE(ToUtf8(gallery.GetHtml(site())).find("tiles-2/250/a.jpg 375w"), std::string::npos);
    EXPECT_NE(ToUtf8(second.GetHtml(site())).find("tiles-2/250/b.jpg 167w"), std::string::npos);
}

TEST_F(TileCopies, NoneForAFileThatIsNotAPicture) {
    AddPicture(L"broken.jpg", L"broken.jpg");
    AddImage(AddSource(L"text.png"));

    gallery.CopyFiles(site(), L"");

    EXPECT_EQ(Published(L"broken.jpg"), ReadFileBytes(sources.Path() + L"broken.jpg"));
    EXPECT_EQ(Published(L"text.png"), "text.png");
    EXPECT_FALSE(FolderExists(site() + L"tiles"));
    EXPECT_EQ(gallery.GetHtml(L"").Find(L"width="), -1);
}

// A JPEG whose header reads but whose picture data is cut short: the page
// lists its copies before they are made, and a browser that picks a missing
// one shows a broken tile, so the picture itself stands under their names.
TEST_F(TileCopies, OfAPictureThatDoesNotDecodeAreThePictureItself) {
    const std::string whole = TestPictureBytes(L"landscape.jpg");
    const CString cut = sources.Path() + L"cut.jpg";
    const std::string cutBytes = whole.substr(0, whole.size() / 2);
    WriteFileBytes(cut, cutBytes);
    AddImage(cut);
    gallery.GetHtml(site());

    gallery.CopyFiles(site(), L"");

    const std::vector<std::string> candidates = Candidates();
    EXPECT_EQ(candidates.size(), 3u);
    for (const std::string& address : candidates)
        EXPECT_TRUE(Published(FromUtf8(address.c_str())) == cutBytes) << address;
    // Held as the copies are, until the picture changes.
    Mark(site() + L"tiles\\250\\cut.jpg");
    gallery.CopyFiles(site(), L"");
    EXPECT_TRUE(IsMarked(Published(L"tiles\\250\\cut.jpg")));
}

TEST(WriteResourceFile, WritesNothingForAResourceThatIsNotThere) {
    const CTempFolder temp;
    // A resource that doesn't exist counts as success: the result is true although no file is
    // written.
    EXPECT_TRUE(WriteResourceFile(L"NO.SUCH.JS", L"JS", temp.Path()));
    EXPECT_FALSE(FileExists(temp.Path() + L"no.such.js"));
}

TEST(WriteResourceFile, WritesAgainOnlyAFileWhoseBytesDiffer) {
    const CTempFolder temp;
    const CString path = temp.Path() + L"jquery.montage.min.js";
    ASSERT_TRUE(WriteResourceFile(L"JQUERY.MONTAGE.MIN.JS", L"JS", temp.Path()));
    const auto lastWrite = [&] {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        EXPECT_TRUE(GetFileAttributesExW(path, GetFileExInfoStandard, &data));
        return data.ftLastWriteTime;
    };
    GiveAnotherLastWriteTime(path);
    const FILETIME given = lastWrite();
    ASSERT_TRUE(WriteResourceFile(L"JQUERY.MONTAGE.MIN.JS", L"JS", temp.Path()));
    const FILETIME kept = lastWrite();
    EXPECT_EQ(CompareFileTime(&kept, &given), 0) << "a file that holds the script is left in place";
    // Unlike a copy's, the file's size and time do not tell that it holds the
    // script.
    Mark(path);
    ASSERT_TRUE(WriteResourceFile(L"JQUERY.MONTAGE.MIN.JS", L"JS", temp.Path()));
    EXPECT_EQ(ReadFileBytes(path), MontageScript());
}

TEST(WriteResourceFile, ReportsAFileThatCannotBeWritten) {
    const CTempFolder temp;
    // The call doesn't create missing folders, so writing fails and the result is false.
    EXPECT_FALSE(WriteResourceFile(L"jquery.montage.min.js", L"JS", temp.Path() + L"missing\\folder\\\\"));
    // The resource is found by its name in capitals too, and surplus backslashes do no harm: this
    // path ends in three.
    EXPECT_TRUE(WriteResourceFile(L"JQUERY.MONTAGE.MIN.JS", L"JS", temp.Path() + L"\\\\"));
    EXPECT_EQ(ReadFileBytes(temp.Path() + L"jquery.montage.min.js"), MontageScript());
}

}  // namespace
