/*
 * Checks the gallery's asset calls, which read and change the file name in each entry of its
 * images list, and the script name it asks the host to include. An entry is one string with up to
 * five fields split by '|', the file first, so after a change the tests compare whole entries.
 */
#include "CStringPrinting.h"

#include "core/SitewrightExtension.h"

#include <classlib/CInvalidArgException.h>
#include <classlib/CStringArray.h>

#include <gtest/gtest.h>

namespace {

class Assets : public ::testing::Test {
protected:
    void SetUp() override {
        // The three entries carry one, five and two fields, to cover short and complete ones.
        gallery.images.Add(L"C:\\pics\\only.jpg");
        gallery.images.Add(L"C:\\pics\\full.jpg|Title|Two\r\nlines|http://example.com/|_blank");
        gallery.images.Add(L"C:\\pics\\title.jpg|Title");
    }

    CSitewrightExtension gallery;
};

TEST_F(Assets, AreThePicturesFiles) {
    EXPECT_EQ(gallery.GetAssetCount(), 3);
    EXPECT_EQ(gallery.GetAssetFileName(0), L"C:\\pics\\only.jpg");
    EXPECT_EQ(gallery.GetAssetFileName(1), L"C:\\pics\\full.jpg");
    EXPECT_EQ(CSitewrightExtension().GetAssetCount(), 0);
}

TEST_F(Assets, RelocatingKeepsTheOtherFieldsAndWritesAllFive) {
    gallery.SetAssetFileName(0, L"D:\\moved\\only.jpg");
    gallery.SetAssetFileName(1, L"D:\\moved\\full.jpg");
    gallery.SetAssetFileName(2, L"D:\\moved\\title.jpg");
    // Missing fields are filled in as empty ones: five fields need four separators, so a lone file
    // name gains "||||".
    EXPECT_EQ(gallery.images[0], L"D:\\moved\\only.jpg||||");
    EXPECT_EQ(gallery.images[1], L"D:\\moved\\full.jpg|Title|Two\r\nlines|http://example.com/|_blank");
    EXPECT_EQ(gallery.images[2], L"D:\\moved\\title.jpg|Title|||");
}

TEST_F(Assets, OutsideTheListRaiseInvalidArgumentAndChangeNothing) {
    // With three entries the valid indexes are 0 to 2, and these are the nearest ones outside.
    for (const int index : {-1, 3}) {
        EXPECT_THROW(gallery.GetAssetFileName(index), CInvalidArgException);
        EXPECT_THROW(gallery.SetAssetFileName(index, L"x.jpg"), CInvalidArgException);
    }
    ASSERT_EQ(gallery.images.GetSize(), 3);
    EXPECT_EQ(gallery.images[0], L"C:\\pics\\only.jpg");
}

TEST(IncludeResource, AsksForJQueryOnce) {
    CSitewrightExtension gallery;
    CStringArray names;
    gallery.IncludeResource(names);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], L"jquery-1.12.4.min.js");

    // The name is in the list by now, so a second call adds nothing.
    gallery.IncludeResource(names);
    EXPECT_EQ(names.GetSize(), 1);

    CStringArray capitals;
    capitals.Add(L"other.js");
    // The check for an existing name is case-sensitive: the capitals don't count, and the list
    // grows from two names to three.
    capitals.Add(L"JQUERY-1.12.4.MIN.JS");
    gallery.IncludeResource(capitals);
    ASSERT_EQ(capitals.GetSize(), 3);
    EXPECT_EQ(capitals[2], L"jquery-1.12.4.min.js");
}

}  // namespace
