/*
 * Covers how the gallery chooses folders for published files: a table from file extension to
 * sub-folder, a root folder that replaces the publish folder once set, and the shared folder's
 * text. Table entries have the form "extension|sub-folder" and are stored in lower case.
 * PrepareImagesFolder combines the table lookup with creating the folders on disk.
 */
#include "FileTree.h"
#include "Utf8Text.h"
#include "CStringPrinting.h"
#include "PublishTable.h"

#include "core/SitewrightExtension.h"

#include <gtest/gtest.h>

namespace {

TEST(GetPublishSubFolder, TakesTheLastMatchOfTheLowerCasedTable) {
    CSitewrightExtension gallery;
    // Both jpg entries match and the later one wins, giving "pics". A third field has no effect,
    // and "png" without a separator gives an empty sub-folder.
    SetPublishTable(gallery, {L"JPG|Images", L"jpg|pics", L"js|Scripts|ignored", L"png", L"|blank", L"gz|archives"});
    // Only a dot in the file name itself counts, so C:\dir.jpg\noext has no extension, and
    // b.tar.gz has "gz". A trailing dot makes an empty extension, which matches "|blank", while a
    // name without a dot matches nothing.
    const struct {
        const wchar_t* file;
        const wchar_t* subFolder;
    } cases[] = {
        {L"C:\\pics\\a.jpg", L"pics"},
        {L"C:\\pics\\a.JPG", L"pics"},
        {L"x.js", L"scripts"},
        {L"C:\\pics\\a.png", L""},
        {L"C:\\pics\\noext", L""},
        {L"C:\\dir.jpg\\noext", L""},
        {L"C:/dir/b.tar.gz", L"archives"},
        {L"", L""},
        {L"C:\\pics\\trailing.", L"blank"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gallery.GetPublishSubFolder(c.file), c.subFolder) << ToUtf8(c.file);

    const wchar_t* const lowerCased[] = {L"jpg|images", L"jpg|pics", L"js|scripts|ignored",
                                         L"png",        L"|blank",   L"gz|archives"};
    ASSERT_EQ(gallery.publishFolders.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(gallery.publishFolders[i], lowerCased[i]);
}

TEST(GetPublishSubFolder, IsEmptyWithoutTable) {
    CSitewrightExtension gallery;
    EXPECT_EQ(gallery.GetPublishSubFolder(L"a.jpg"), L"");
}

TEST(GetPublishRoot, IsTheRootFolderWhenOneIsSet) {
    CSitewrightExtension gallery;
    EXPECT_EQ(gallery.GetPublishRoot(L"C:\\site\\"), L"C:\\site\\");
    gallery.SetRootFolder(L"C:\\root\\");
    EXPECT_EQ(gallery.GetPublishRoot(L"C:\\site\\"), L"C:\\root\\");
}

TEST(GetSharedFolder, IsTheTextTheHostGave) {
    CSitewrightExtension gallery;
    EXPECT_EQ(gallery.GetSharedFolder(), L"");
    gallery.SetSharedFolder(L"../shared/");
    EXPECT_EQ(gallery.GetSharedFolder(), L"../shared/");
}

TEST(PrepareImagesFolder, CreatesTheBaseAndTheSubFolder) {
    const CTempFolder temp;
    CSitewrightExtension gallery;
    SetPublishTable(gallery, {L"jpg|images"});

    EXPECT_EQ(gallery.PrepareImagesFolder(temp.Path() + L"site\\", L"C:\\pics\\a.jpg"), L"images\\");
    EXPECT_TRUE(FolderExists(temp.Path() + L"site\\images"));

    // No entry matches png, so only the base folder is created and the result is empty. A match
    // returns the sub-folder with a backslash at its end.
    EXPECT_EQ(gallery.PrepareImagesFolder(temp.Path() + L"other\\", L"C:\\pics\\a.png"), L"");
    EXPECT_TRUE(FolderExists(temp.Path() + L"other"));
}

}  // namespace
