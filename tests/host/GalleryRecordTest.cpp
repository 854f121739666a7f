// The host's view of a gallery's stored part against the real module: the
// same defaults, the same bytes, every field reachable by name.

#include "CStringPrinting.h"

#include <Utf8.h>
#include "FileTree.h"

#include <classlib/ModulePath.h>

#include <ArchiveBytes.h>
#include <GalleryEditing.h>
#include <GalleryFields.h>
#include <GalleryJson.h>
#include <GalleryRecord.h>
#include <HostApplication.h>
#include <HostError.h>
#include <ModuleSet.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Every field away from its default, texts with characters beyond Latin-1.
GalleryRecord ChangedRecord() {
    // Starts from the defaults and goes through GalleryFields, so a field added to that table is
    // covered here without a change. The result is the same on each call, which lets tests call
    // this twice and compare the bytes.
    GalleryRecord record;
    // Numeric and colour fields get 1001, 1002 and so on, all different, so two fields stored in
    // each other's place would show up in the bytes. These numbers run past what the choice fields
    // offer, so the helper needs SetFieldFromText to take them regardless.
    int next = 1000;
    for (const RecordField& field : GalleryFields()) {
        // The type of the member pointer tells a text field from a numeric one. Text fields get
        // their own name as part of the value, which keeps them distinct too.
        const bool text = std::holds_alternative<CString GalleryRecord::*>(field.member);
        SetFieldFromText(record, field,
                         text ? CString(L"text \x4e2d ") + CString(field.name)
                              : CString(std::to_wstring(++next).c_str()));
    }
    // Set by hand because the pictures are not in the field table. The three entries cover all
    // five parts with a line break inside one, an entry without separators, and an empty one.
    record.images = {L"C:\\a.jpg|Title|Two\r\nlines|http://x/|_blank", L"b.png", L""};
    return record;
}

class GalleryRecordTest : public ::testing::Test {
protected:
    // Must stay declared before object: members are initialised in order, so the set exists when
    // Create runs, and it is destroyed only after the object pointer.
    ModuleSet modules{AfxGetProgramFolder()};
    ExtensionObjectPtr object = modules.Create(L"Tilora.swx64");
};

TEST_F(GalleryRecordTest, ANewObjectStoresTheRecordsDefaults) {
    EXPECT_EQ(StoreObject(*object), GalleryRecord().ToBytes());
}

TEST_F(GalleryRecordTest, AChangedRecordLoadsIntoTheObjectAndComesBackByteForByte) {
    const std::vector<BYTE> bytes = ChangedRecord().ToBytes();
    // Checked in both directions: the module's own stored bytes must equal the host's, and reading
    // them back into a record must give those bytes again.
    WriteGallery(*object, ChangedRecord());
    EXPECT_EQ(StoreObject(*object), bytes);
    EXPECT_EQ(ReadGallery(*object).ToBytes(), bytes);
}

TEST_F(GalleryRecordTest, BytesThatAreNotExactlyOneRecordAreRefused) {
    std::vector<BYTE> bytes = GalleryRecord().ToBytes();
    // One byte too many: the reader has to notice what is left over after a full record, and the
    // module has to refuse it as the host does.
    bytes.push_back(0);
    EXPECT_THROW(GalleryRecord::FromBytes(bytes), HostError);
    EXPECT_THROW(LoadObject(*object, bytes), HostError);
    // The vector is one byte over at this point, so taking off two leaves it one byte short of a
    // full record.
    bytes.resize(bytes.size() - 2);
    EXPECT_THROW(GalleryRecord::FromBytes(bytes), HostError);
    EXPECT_THROW(LoadObject(*object, bytes), HostError);
}

// The order matters: the refusal expected for an unknown lightbox lists the names as "(colorbox,
// stripjs)".
const std::vector<CString> packages{L"colorbox", L"stripjs"};

TEST(GalleryJsonTest, ShowsFormIsTakenBackUnchanged) {
    GalleryRecord shown;
    shown.spacing = 150;  // typed beyond the arrows' 0 to 99
    shown.minHeight = -5;
    shown.captionDisplay = 2;
    shown.fullWidth = 1;
    shown.lightbox = L"stripjs";
    shown.titleFontSize = 96;
    shown.captionTextColor = RGB(1, 2, 3);
    shown.captionFontFamily = L"text \x4e2d";
    shown.images = {L"C:\\a.jpg|Title|Two\r\nlines|http://x/|_blank", L"b.png", L""};
    GalleryRecord record;
    // Goes through dump and parse rather than handing the JSON object over, so the written text,
    // with its escapes and line breaks, is what gets read back.
    ApplyGalleryJson(record, nlohmann::json::parse(GalleryToJson(shown).dump()), packages);
    EXPECT_EQ(record.ToBytes(), shown.ToBytes());
}

TEST(GalleryJsonTest, KeysLeftOutKeepTheirValues) {
    // This record holds choice values outside their lists, so the test also shows that fields
    // whose keys are left out are not checked again.
    GalleryRecord record = ChangedRecord();
    ApplyGalleryJson(
        record, nlohmann::json::parse(R"({"spacing": -3, "captionTextColor": 255, "loadMoreTextColor": "#0A0B0C"})"),
        packages);
    GalleryRecord expected = ChangedRecord();
    expected.spacing = -3;
    // A plain number is the COLORREF itself, with red in the low byte, while the # form puts red
    // first: 255 is pure red, and #0A0B0C is stored as 0x0C0B0A.
    expected.captionTextColor = 0xFF;
    expected.loadMoreTextColor = RGB(0x0A, 0x0B, 0x0C);
    EXPECT_EQ(record.ToBytes(), expected.ToBytes());
}

// The JSON is held to what set takes: lists by index or name, the sizes of
// the size lists, an installed lightbox; the number boxes any whole number.
TEST(GalleryJsonTest, ValuesAreCheckedAsSetChecksThem) {
    struct Case {
        const char* text;
        const char* refusal;  // a part of the message, "" when accepted
    };
    const Case cases[] = {
        {R"({"spacing": 500, "maxHeight": "12", "titleFontSize": 18, "lightbox": "ColorBox"})", ""},
        {R"({"captionDisplay": 7})", "bad value '7' for captionDisplay: it takes 0 (never), 1 (always) or 2 (hover)"},
        {R"({"captionVerticalAlign": "centre"})", "0 (top), 1 (middle) or 2 (bottom)"},
        {R"({"fillLastRow": 2})", "0 (false) or 1 (true)"},
        {R"({"titleFontSize": 17})", "bad value '17' for titleFontSize: it takes one of the sizes 6, 7,"},
        {R"({"lightbox": "nosuch"})", "bad value 'nosuch' for lightbox: it takes (none) or an installed lightbox "
                                      "package (colorbox, stripjs)"},
        {R"({"lightbox": "stirpjs"})", "did you mean stripjs?"},
        {R"({"spacing": 1, "spaceing": 2})", "unknown gallery field 'spaceing' in the gallery JSON; did you mean "
                                             "spacing? ('swhost --help fields' lists them)"},
        {R"({"spacing": 2.5})", "bad value '2.5' for spacing: it takes any whole number (the Options page's arrows "
                                "offer 0 to 99"},
        {R"({"spacing": 2147483648})", "bad value '2147483648' for spacing"},
        {R"({"spacing": null})", "bad value 'null' for spacing"},
        {R"({"captionTextColor": "#12345"})", "captionTextColor"},
        {R"({"captionTextColor": -1})", "captionTextColor"},
        {R"({"lightbox": 3})", "lightbox in the gallery JSON: a text is expected"},
        {R"({"loadMoreLabel": 3})", "loadMoreLabel in the gallery JSON: a text is expected"},
        {R"({"images": "a.jpg"})", "images"},
        {R"({"images": ["a.jpg", 2]})", "images"},
        {R"([1, 2])", "must be an object"},
    };
    for (const Case& c : cases) {
        GalleryRecord record;
        std::string error;
        try {
            ApplyGalleryJson(record, nlohmann::json::parse(c.text), packages);
        } catch (const HostError& refused) {
            // Only HostError is caught, so an exception of another type, such as one from the JSON
            // library, fails the test instead of passing as a refusal.
            error = ToUtf8(refused.Message());
        }
        // Accepted cases are handled apart because searching for an empty string succeeds in any
        // message and would hide an unwanted refusal.
        if (*c.refusal == '\0') {
            EXPECT_EQ(error, "") << c.text;
            continue;
        }
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.text << ": " << error;
        // A refusal must leave the record whole: in the misspelt "spaceing" case the valid spacing
        // of 1 beside it must not be applied either.
        EXPECT_EQ(record.ToBytes(), GalleryRecord().ToBytes()) << c.text << ": nothing changes";
    }
    GalleryRecord record;
    // Names are turned into indexes here: "always" becomes 1, "Opacity - Dark" 5 and true 1.
    ApplyGalleryJson(record, nlohmann::json::parse(R"({"captionDisplay": "always", "spacing": 500,
        "lightbox": "ColorBox", "filter": "Opacity - Dark", "fullWidth": true})"),
                     packages);
    EXPECT_EQ(record.captionDisplay, 1);
    EXPECT_EQ(record.spacing, 500);
    EXPECT_EQ(record.lightbox, L"colorbox") << "under the package's own name";
    EXPECT_EQ(record.filter, 5);
    EXPECT_EQ(record.fullWidth, 1);
}

TEST(GalleryFieldsTest, ValuesAsTypedOnTheCommandLine) {
    struct Case {
        const char* field;
        const wchar_t* text;
        bool valid;
    };
    // Numbers are tried at the edges of int: -2147483648 is taken and 2147483648, one past the
    // highest, is not. For colours, 4294967296 is the first value that no longer fits 32 bits. An
    // empty text is refused for a number but valid for a text field.
    const Case cases[] = {
        {"spacing", L"12", true},
        {"spacing", L"-2147483648", true},
        {"spacing", L"2147483648", false},
        {"spacing", L"+5", true},
        {"spacing", L"", false},
        {"spacing", L"1e3", false},
        {"spacing", L" 4", false},
        {"captionTextColor", L"#FF8000", true},
        {"captionTextColor", L"#ff8000", true},
        {"captionTextColor", L"16744448", true},
        {"captionTextColor", L"0x0080FF", true},
        {"captionTextColor", L"#FF800", false},
        {"captionTextColor", L"red", false},
        {"captionTextColor", L"4294967296", false},
        {"loadMoreLabel", L"", true},
    };
    for (const Case& c : cases) {
        GalleryRecord record;
        const RecordField* field = FindGalleryField(c.field);
        ASSERT_NE(field, nullptr);
        if (c.valid)
            EXPECT_NO_THROW(SetFieldFromText(record, *field, c.text)) << c.field << "=" << ToUtf8(c.text);
        else
            EXPECT_THROW(SetFieldFromText(record, *field, c.text), HostError) << c.field;
    }
    GalleryRecord record;
    SetFieldFromText(record, *FindGalleryField("captionTextColor"), L"#FF8000");
    // The digits are red first, but the COLORREF holds 0x0080FF; ColourToText has to swap the
    // bytes back.
    EXPECT_EQ(record.captionTextColor, RGB(0xFF, 0x80, 0x00));
    EXPECT_EQ(ColourToText(record.captionTextColor), L"#FF8000");
    EXPECT_EQ(FindGalleryField("images"), nullptr);
    // Includes the object's number, but not the pictures, which cannot be found by name. Adding a
    // field to the table means raising this count.
    EXPECT_EQ(GalleryFields().size(), 31u);
}

TEST(LightboxChoiceTest, ChoosingAPackageTakesItsOptionsUnlessTheyAreGiven) {
    CTempFolder installation;
    // CreateDirectoryW makes one level at a time, so the parent comes first.
    CreateDirectoryW(installation.File(L"lightbox"), nullptr);
    CreateDirectoryW(installation.File(L"lightbox\\box"), nullptr);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the application below looks at the folder.
    std::ofstream(installation.File(L"lightbox\\box\\lightbox.ini").GetString())
        << "[init]\nsettings=speed: 3, loop: true\nscript=$('#$ID$').box({$SETTINGS$});\n";
    const HostApplication application(installation.Path());

    GalleryRecord record;
    record.lightbox = L"box";
    // The record already holds the new choice and the second argument is the one before it. They
    // differ and no options were given, so the package's settings line becomes the options.
    FollowLightboxChoice(record, L"magnificpopup", false, application);
    EXPECT_EQ(record.lightboxOptions, L"speed: 3, loop: true");

    record.lightboxOptions = L"mine";
    FollowLightboxChoice(record, L"magnificpopup", true, application);
    EXPECT_EQ(record.lightboxOptions, L"mine");
    FollowLightboxChoice(record, L"box", false, application);
    EXPECT_EQ(record.lightboxOptions, L"mine") << "the same package again changes nothing";

    // Leaving a package for none empties the options, even the "mine" kept by the steps before.
    record.lightbox = L"(none)";
    FollowLightboxChoice(record, L"box", false, application);
    EXPECT_EQ(record.lightboxOptions, L"");
}

}  // namespace
