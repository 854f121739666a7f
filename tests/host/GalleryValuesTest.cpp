// Values typed for a gallery's fields, held to what each field can mean (the
// Options page's ranges and lists), and lightbox names matched against the
// packages installed.

#include "CStringPrinting.h"
#include "FileTree.h"

#include <GalleryFields.h>
#include <HostApplication.h>
#include <HostError.h>
#include <LightboxCatalogue.h>
#include <Utf8.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The error's text, or "" when the call succeeded.
template <typename Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const HostError& error) {
        return ToUtf8(error.Message());
    }
    return "";
}

// Each case sets one field of a fresh record from text. An accepted value must be stored exactly;
// a refused one must give a message holding the expected words and change nothing.
TEST(GalleryValuesTest, SetHoldsEachFieldToWhatItCanMean) {
    struct Case {
        const char* field;
        const wchar_t* text;
        int stored;           // when accepted
        const char* refusal;  // a part of the message, "" when accepted
    };
    // Number fields take any value an int can hold, so 150 and -1 pass although the arrows stop at
    // 99 and 0, while 2147483648, one more than the largest int, is refused. List fields take an
    // entry's number or its name, whatever the letter case: ALWAYS stores 1, and 3 is refused
    // because captionDisplay ends at 2. Font sizes must be one of the listed sizes, so 96 passes
    // and 17 does not.
    const Case cases[] = {
        {"spacing", L"99", 99, ""},
        {"spacing", L"0", 0, ""},
        // The number boxes read any whole number typed, beyond their arrows.
        {"spacing", L"150", 150, ""},
        {"spacing", L"-1", -1, ""},
        {"spacing", L"wide", 0,
         "bad value 'wide' for spacing: it takes any whole number (the Options page's arrows offer 0 to 99)"},
        {"maxHeight", L"9999", 9999, ""},
        {"minWidth", L"10000", 10000, ""},
        {"minWidth", L"1.5", 0, "arrows offer 0 to 9999"},
        {"captionBackgroundAlpha", L"300", 300, ""},
        {"captionBackgroundAlpha", L"2147483648", 0, "arrows offer 0 to 255"},
        {"imagesPerPage", L"x", 0, "arrows offer 0 to 99"},
        {"captionDisplay", L"hover", 2, ""},
        {"captionDisplay", L"ALWAYS", 1, ""},
        {"captionDisplay", L"0", 0, ""},
        {"captionDisplay", L"3", 0,
         "bad value '3' for captionDisplay: it takes 0 (never), 1 (always) or 2 (hover), by number or name"},
        {"captionDisplay", L"sometimes", 0, "0 (never), 1 (always) or 2 (hover)"},
        {"filter", L"opacity - dark", 5, ""},
        {"filter", L"6", 0, "5 (opacity - dark)"},
        {"captionHorizontalAlign", L"justify", 3, ""},
        {"captionVerticalAlign", L"3", 0, "0 (top), 1 (middle) or 2 (bottom)"},
        {"fullWidth", L"false", 0, ""},
        {"fillLastRow", L"2", 0, "0 (false) or 1 (true)"},
        {"titleFontSize", L"96", 96, ""},
        {"descriptionFontSize", L"17", 0, "bad value '17' for descriptionFontSize: it takes one of the sizes 6, 7,"},
        {"loadMoreFontSize", L"5", 0, "32, 36, 40, 48, 56, 64, 72, 80 or 96"},
        {"id", L"-7", -7, ""},
    };
    for (const Case& c : cases) {
        GalleryRecord record;
        const RecordField* field = FindGalleryField(c.field);
        // The assertion ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(field, nullptr) << c.field;
        const std::string error = ErrorOf([&] { SetCheckedField(record, *field, c.text); });
        const std::string shown = std::string(c.field) + "=" + ToUtf8(c.text);
        if (*c.refusal == '\0') {
            EXPECT_EQ(error, "") << shown;
            // The member is a variant of pointers to members, and std::get throws when it holds
            // another kind than int. This table can therefore only list fields stored as int; a
            // colour and a text are checked after the loop.
            EXPECT_EQ(record.*std::get<int GalleryRecord::*>(field->member), c.stored) << shown;
        } else {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << shown << ": " << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << shown;
            // Comparing the serialized bytes with those of a default record covers the other
            // fields too, so a refused value that touched a neighbour would show.
            EXPECT_EQ(record.ToBytes(), GalleryRecord().ToBytes()) << shown << ": the record is left alone";
        }
    }
    GalleryRecord record;
    // #102030 is red 0x10, green 0x20 and blue 0x30. RGB puts red in the lowest byte, so the
    // stored number is 0x302010, not the digits read as one number.
    SetCheckedField(record, *FindGalleryField("captionTextColor"), L"#102030");
    EXPECT_EQ(record.captionTextColor, RGB(0x10, 0x20, 0x30));
    // A label keeps its bar as plain text, although the entries of a gallery's images use the same
    // character to separate their parts.
    SetCheckedField(record, *FindGalleryField("loadMoreLabel"), L"More | less");
    EXPECT_EQ(record.loadMoreLabel, L"More | less");
}

TEST(GalleryValuesTest, EveryFieldSaysWhatItMeansAndTakes) {
    for (const RecordField& field : GalleryFields()) {
        EXPECT_GT(std::wcslen(field.meaning), 10u) << field.name;
        EXPECT_FALSE(AllowedValues(field).IsEmpty()) << field.name;
    }
    // The defaults show how each kind of value is written: a list entry as its number with the
    // name in brackets, a colour as # and six hex digits, a text in quotes, a plain number bare.
    const GalleryRecord defaults;
    EXPECT_EQ(FieldValueText(defaults, *FindGalleryField("captionHorizontalAlign")), L"1 (center)");
    EXPECT_EQ(FieldValueText(defaults, *FindGalleryField("captionTextColor")), L"#FFFFFF");
    EXPECT_EQ(FieldValueText(defaults, *FindGalleryField("captionFontFamily")), L"\"Arial\"");
    EXPECT_EQ(FieldValueText(defaults, *FindGalleryField("maxHeight")), L"250");
}

// Builds a small installation for each test, with folders below lightbox that each hold a
// lightbox.ini.
class LightboxCatalogueTest : public ::testing::Test {
protected:
    CTempFolder installation;
    void SetUp() override {
        // Folders the Options page leaves out, a plain file, and two packages.
        for (const wchar_t* folder : {L"Box", L"other", L"Cycle", L"jquery.nivo-slider"})
            WriteFileBytes(installation.File(L"lightbox\\") + folder + L"\\lightbox.ini", "[init]\n");
        WriteFileBytes(installation.File(L"lightbox\\readme.txt"), "not a package");
    }
};

TEST_F(LightboxCatalogueTest, OffersTheInstalledPackagesTheOptionsPageOffers) {
    std::vector<CString> packages = InstalledLightboxPackages(HostApplication(installation.Path()));
    // The order in which the folders are found is not being tested, so the names are sorted before
    // they are compared.
    std::sort(packages.begin(), packages.end());
    EXPECT_EQ(packages, (std::vector<CString>{L"Box", L"other"}));
    // An installation folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(InstalledLightboxPackages(HostApplication(installation.File(L"missing"))).empty());
}

TEST_F(LightboxCatalogueTest, NamesMatchIgnoringCaseAndNearMissesAreNamed) {
    const std::vector<CString> packages{L"Box", L"magnificpopup", L"stripjs"};
    struct Case {
        const wchar_t* typed;
        const wchar_t* stored;  // null when refused
        const char* hint;       // the name suggested, "" for none
    };
    // A match returns the package's own spelling, so box becomes Box. Hints cover a missing letter
    // (bx), two swapped letters (stirpjs) and the start of a name (magnific); colorbox gets none
    // although it ends in box.
    const Case cases[] = {
        {L"box", L"Box", ""},
        {L"StripJS", L"stripjs", ""},
        {L"(NONE)", L"(none)", ""},
        {L"none", nullptr, "did you mean (none)?"},
        {L"magnific", nullptr, "did you mean magnificpopup?"},
        {L"stirpjs", nullptr, "did you mean stripjs?"},
        {L"bx", nullptr, "did you mean Box?"},
        {L"colorbox", nullptr, ""},
        {L"", nullptr, ""},
    };
    for (const Case& c : cases) {
        CString stored;
        const std::string error = ErrorOf([&] { stored = MatchLightboxName(c.typed, packages); });
        if (c.stored != nullptr) {
            EXPECT_EQ(error, "") << ToUtf8(c.typed);
            EXPECT_EQ(stored, c.stored);
            continue;
        }
        EXPECT_NE(error.find("for lightbox: it takes (none) or an installed lightbox package (Box, magnificpopup, "
                             "stripjs)"),
                  std::string::npos)
            << error;
        if (*c.hint == '\0')
            EXPECT_EQ(error.find("did you mean"), std::string::npos) << error;
        else
            EXPECT_NE(error.find(c.hint), std::string::npos) << error;
    }
    // With no packages to list, the refusal has to say so in words.
    EXPECT_NE(ErrorOf([] { MatchLightboxName(L"box", {}); }).find("none is installed"), std::string::npos);
}

}  // namespace
