/*
 * Checks the four texts a gallery gives its host: head, style sheet, body and ready script. A case
 * function sets up a new gallery, then ExpectFragments builds the texts in a fixed order and
 * compares those the case names with golden files; further tests look at single strings and side
 * effects. With paging on, the first page's pictures go into the body and the others into the
 * script, so many cases choose a page size that sends difficult texts both ways. The token $ID$
 * stays in the fragments for the host to replace.
 */
#include "FileTree.h"
#include "PictureFiles.h"
#include "Utf8Text.h"
#include "OutputFixtures.h"
#include "CStringPrinting.h"

#include "core/SitewrightExtension.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

// The four fragments compared whole with the pages kept in golden/.

namespace {

// The name is joined to TILORA_GOLDEN_DIR without a separator, so the macro has to end with one.
// An empty file counts as missing: a fragment that should be empty cannot have a golden file and
// is compared with an empty string in a test of its own.
std::string ReadGolden(const char* name) {
    const CString path = CString(TILORA_GOLDEN_DIR) + FromUtf8(name);
    const std::string text = ReadFileBytes(path);
    if (text.empty())
        ADD_FAILURE() << "golden file missing or empty: " << name;
    return text;
}

// A row of the table below. The function arrange gets a newly constructed gallery, so settings it
// does not touch keep their defaults, and a changed default can alter golden files of many cases.
struct GalleryCase {
    const char* name;
    void (*arrange)(CSitewrightExtension&);
    // Golden files; null where the case leaves the fragment alone.
    const char* head = nullptr;
    const char* css = nullptr;
    const char* body = nullptr;
    const char* ready = nullptr;
};

// GoogleTest finds this through the namespace of GalleryCase; without it a case would be printed
// as raw bytes.
void PrintTo(const GalleryCase& gallery, std::ostream* out) {
    *out << gallery.name;
}

// Three local pictures: with all fields, with file and title only, and with
// no separator at all.
void DefaultGallery(CSitewrightExtension& gallery) {
    AddImage(gallery, L"C:\\pictures\\summer\\beach.jpg", L"Beach", L"Sand and sea", L"http://example.com/beach",
             L"_blank");
    // The fields of an entry are file, title, description, link and target, separated by bars.
    // Those at the end may be left out, as here.
    gallery.images.Add(L"C:\\pictures\\dunes.png|Dunes");
    gallery.images.Add(L"C:\\pictures\\winter\\snow.jpg");
}

void HeadGallery(CSitewrightExtension& gallery, int filter, const wchar_t* lightbox) {
    gallery.filter = filter;
    gallery.lightbox = lightbox;
}

void ThreeLetters(CSitewrightExtension& gallery) {
    AddImage(gallery, L"C:\\p\\a.jpg", L"A");
    AddImage(gallery, L"C:\\p\\b.jpg", L"B");
    AddImage(gallery, L"C:\\p\\c.jpg", L"C");
}

void PagedGallery(CSitewrightExtension& gallery) {
    // Eight pictures at three a page make pages of 3, 3 and 2: the first three are written into
    // the body, the other five into the script.
    gallery.imagesPerPage = 3;
    gallery.captionDisplay = 1;
    gallery.spacing = 4;
    gallery.minWidth = 80;
    gallery.minHeight = 30;
    gallery.maxHeight = 200;
    gallery.fillLastRow = 1;
    gallery.alternateHeight = 0;
    gallery.alternateHeightMin = 120;
    gallery.alternateHeightMax = 280;
    gallery.SetSharedFolder(L"../");
    // Neither png nor a name without an extension has an entry, so pictures with and without a
    // subfolder both occur.
    SetPublishTable(gallery, {L"js|scripts", L"jpg|images"});
    AddImage(gallery, L"C:\\pictures\\summer\\beach.jpg", L"Beach", L"Sand and sea\r\nat noon",
             L"http://example.com/beach", L"_blank");
    AddImage(gallery, L"C:\\pictures\\dunes.png", L"Dunes");
    AddImage(gallery, L"http://example.com\\photos\\forest.jpg", L"Forest", L"Tall trees");
    AddImage(gallery, L"C:\\pictures\\lake.jpg");
    AddImage(gallery, L"https://example.com/photos/river.jpg", L"River", L"Flowing water");
    AddImage(gallery, L"C:\\pictures\\hill.JPG", L"Hill", L"Green\r\nand\r\nsteep");
    AddImage(gallery, L"C:\\pictures\\noext", L"No extension");
    AddImage(gallery, L"C:\\pictures\\summer\\sunset.jpg", L"Sunset", L"Red sky", L"page.html", L"_self");
}

void CaptionsOnHover(CSitewrightExtension& gallery) {
    gallery.captionDisplay = 2;
    gallery.captionVerticalAlign = 2;
    gallery.captionHorizontalAlign = 0;
    // Blue is stored above green and green above red, so this colour is #996633 in a page. The
    // padding, margin and font sizes set here all differ from each other, so that mixing up two of
    // them would change the golden text.
    gallery.captionTextColor = 0x00336699;
    gallery.captionBackgroundColor = 0x00102030;
    gallery.captionBackgroundAlpha = 191;
    gallery.captionPadding = 7;
    gallery.captionFontFamily = L"Times New Roman";
    gallery.titleFontSize = 18;
    gallery.descriptionFontSize = 9;
    gallery.loadMoreBackgroundColor = 0x000000FF;
    gallery.loadMoreTextColor = 0x0000FF00;
    gallery.loadMoreFontSize = 17;
    gallery.loadMoreMargin = 3;
    gallery.loadMorePaddingHorizontal = 11;
    gallery.loadMorePaddingVertical = 5;
    gallery.imagesPerPage = 2;
}

void CaptionsAtTop(CSitewrightExtension& gallery) {
    gallery.captionDisplay = 1;
    gallery.captionVerticalAlign = 0;
    gallery.captionHorizontalAlign = 2;
    gallery.imagesPerPage = 0;
}

// Values the Options page does not offer: display 3 acts like "always".
void CaptionsOutsideTheLists(CSitewrightExtension& gallery) {
    gallery.captionDisplay = 3;
    gallery.captionVerticalAlign = 5;
    gallery.captionHorizontalAlign = 7;
    gallery.imagesPerPage = 0;
}

// A family that would end the rule and the style element, open a comment
// over the rules below, or lose itself at an unpaired quote, with characters
// that would escape one or break the line.
void FontLeavingTheRule(CSitewrightExtension& gallery) {
    gallery.captionDisplay = 1;
    gallery.imagesPerPage = 0;
    gallery.captionFontFamily =
        L"Arial/*;}</style><script>top.injected=1</script>\\\x7f\r\n\t{\"Times New Roman\"}, 'Serif";
}

void OwnLinks(CSitewrightExtension& gallery) {
    gallery.lightbox = L"(none)";
    gallery.captionDisplay = 2;
    gallery.imagesPerPage = 3;
    gallery.loadMoreLabel = L"Show <b>more</b>";
    // Of the linked files pdf has an entry, while doc and txt have none. The links vary the number
    // and direction of the slashes, and one text holds two file links. Six pictures at three a
    // page put one pdf link into the body and one into the script.
    SetPublishTable(gallery, {L"pdf|files", L"jpg|images"});
    AddImage(gallery, L"C:\\pictures\\a.jpg", L"Report", L"See the report", L"file://C:\\docs\\report.pdf", L"_blank");
    AddImage(gallery, L"C:\\pictures\\b.jpg", L"", L"", L"file:///C:/docs/letter.doc", L"_self");
    AddImage(gallery, L"C:\\pictures\\c.jpg", L"Notes", L"",
             L"see file://C:\\docs\\notes.txt and file://C:\\docs\\other.txt");
    AddImage(gallery, L"C:\\pictures\\d.jpg", L"Home", L"", L"http://example.com/", L"_top");
    AddImage(gallery, L"C:\\pictures\\e.jpg", L"Contact", L"", L"mailto:me@example.com");
    AddImage(gallery, L"C:\\pictures\\f.jpg", L"Letter", L"", L"file://C:\\docs\\letter.pdf", L"_blank");
}

void StripGallery(CSitewrightExtension& gallery) {
    gallery.lightbox = L"stripjs";
    // Options for this lightbox are written into the body, in the attribute
    // data-strip-group-options, so the body's golden file depends on them too.
    gallery.lightboxOptions = L"overlap: false, side: 'top'";
    gallery.imagesPerPage = 2;
    AddImage(gallery, L"C:\\pictures\\a.jpg", L"Alpha");
    AddImage(gallery, L"C:\\pictures\\b.jpg", L"Beta");
    AddImage(gallery, L"C:\\pictures\\c.jpg", L"Gamma");
}

// The options text is empty, so the script takes the package's own.
void PrettyPhotoGallery(CSitewrightExtension& gallery) {
    gallery.lightbox = L"PRETTYPHOTO";
    gallery.lightboxOptions = L"";
    gallery.imagesPerPage = 0;
    ThreeLetters(gallery);
}

void QuotesWithStrip(CSitewrightExtension& gallery) {
    gallery.lightbox = L"stripjs";
    gallery.lightboxOptions = L"title: \"x\"";
    gallery.captionDisplay = 1;
    // With one picture a page the first entry passes through the escapes of the body and the
    // second through those of the script. Both have quotes in title and description, the first
    // also in its file name, the second in its link.
    gallery.imagesPerPage = 1;
    AddImage(gallery, L"http://example.com/a\".jpg", L"The \"big\" wave", L"A \"quoted\" <i>description</i>", L"x",
             L"y");
    AddImage(gallery, L"C:\\pictures\\b.jpg", L"Say \"cheese\"", L"Line \"one\"", L"page.html?q=\"1\"", L"_blank");
}

void QuotesInOwnLink(CSitewrightExtension& gallery) {
    gallery.lightbox = L"(none)";
    gallery.imagesPerPage = 0;
    AddImage(gallery, L"C:\\pictures\\c.jpg", L"Q", L"", L"page.html?a=\"b\"", L"my\"frame");
}

void ScriptStringTexts(CSitewrightExtension& gallery) {
    gallery.lightbox = L"(none)";
    gallery.captionDisplay = 1;
    // Picture A fills the body, so both difficult entries are written by the script.
    gallery.imagesPerPage = 1;
    AddImage(gallery, L"C:\\pictures\\a.jpg", L"A");
    AddImage(gallery, L"http://example.com\\dir\\b\".jpg", L"Back\\slash \"quote\"\r\nnew line",
             L"Ends </script> here\u2028and\u2029 two\r\nlines", L"http://example.com/?q=\"1\"\\x</a>");
    // Control characters, a NUL among them, in every text of an entry.
    constexpr wchar_t controls[] = L"C:\\pictures\\c.jpg|Nul\0 tab\t unit\x1f|Bell\a\0|http://x/\0y|_\0top";
    // The length is passed because the text holds NULs, where a conversion from a plain pointer
    // would stop; the one taken off is the literal's own terminator. The entry is added empty
    // first, since Add gives the index to assign to.
    gallery.images[gallery.images.Add(L"")] = CString(controls, static_cast<int>(std::size(controls)) - 1);
}

// Texts that hold the host's tokens, or would end or comment out the script,
// and picture names that hold them.
void TokensInTexts(CSitewrightExtension& gallery) {
    gallery.captionDisplay = 1;
    gallery.imagesPerPage = 2;
    // Here $ID$ is meant for the host and stays, while in titles, descriptions and local file
    // names it is plain text and has to come out changed. Four pictures at two a page check that
    // in the body and in the script.
    gallery.lightboxOptions = L"tClose: \"Close $ID$\"";
    gallery.loadMoreLabel = L"More for $5";
    SetPublishTable(gallery, {L"jpg|images"});
    AddImage(gallery, L"C:\\pictures\\$ID$.jpg", L"$SETTINGS$", L"Costs $ID$");
    AddImage(gallery, L"http://example.com/$ID$/a.jpg", L"Web $ID$");
    AddImage(gallery, L"C:\\pictures\\Tom & Jerry.jpg", L"<!--<script>", L"$SETTINGS$", L"page.html?id=$ID$");
    AddImage(gallery, L"C:\\pictures\\$SETTINGS$.jpg", L"$SETTINGS$", L"<i>$ID$</i>");
}

void TokensInOwnLinks(CSitewrightExtension& gallery) {
    gallery.lightbox = L"(none)";
    gallery.imagesPerPage = 0;
    AddImage(gallery, L"C:\\pictures\\a.jpg", L"A", L"", L"page.html?id=$ID$", L"$ID$");
    AddImage(gallery, L"C:\\pictures\\b.jpg", L"B", L"", L"file://C:\\docs\\$ID$.pdf", L"_blank");
}

void DuplicateNames(CSitewrightExtension& gallery) {
    // Thirteen pictures at four a page: names have to be unique across body and script together.
    // The first and the third entry are one file in different case, and the sixth already has the
    // name that adding -2 to img_0001.jpg would give. Others hold characters with a meaning in
    // addresses, or end in a backslash and so have no file name.
    gallery.imagesPerPage = 4;
    SetPublishTable(gallery, {L"jpg|images"});
    for (const wchar_t* file :
         {L"C:\\a\\IMG_0001.JPG", L"C:\\b\\img_0001.jpg", L"c:\\A\\img_0001.jpg", L"http://example.com/IMG_0001.JPG",
          L"C:\\c\\IMG_0001.JPG", L"C:\\d\\img_0001-2.jpg", L"C:\\e\\notes", L"C:\\f\\notes", L"C:/g/photos/a#1.jpg",
          L"C:\\g\\100%.jpg", L"C:\\g\\why?.jpg", L"C:\\g\\trailing\\", L"C:\\h\\a#1.jpg"})
        AddImage(gallery, file);
}

// Pictures read from their files: the page gives their sizes and their
// resized copies, and the montage starts at once.
void SizedPictures(CSitewrightExtension& gallery) {
    gallery.imagesPerPage = 2;
    gallery.captionDisplay = 1;
    SetPublishTable(gallery, {L"jpg|images"});
    AddImage(gallery, TestPicturePath(L"landscape.jpg"), L"Land", L"Wide");
    AddImage(gallery, TestPicturePath(L"sideways.jpg"), L"Upright");
    AddImage(gallery, TestPicturePath(L"small.png"), L"Small");
    // The same file as the first entry, but on the second page and so written by the script.
    AddImage(gallery, TestPicturePath(L"landscape.jpg"), L"Again");
}

// A web address and a file that is no picture among pictures read: the
// montage waits for those two only.
void SomeSized(CSitewrightExtension& gallery) {
    // Two a page puts one picture without a known size on either side: the web address into the
    // body, broken.jpg into the script.
    gallery.imagesPerPage = 2;
    gallery.lightbox = L"(none)";
    AddImage(gallery, TestPicturePath(L"landscape.jpg"), L"Land");
    AddImage(gallery, L"http://example.com/web.jpg", L"Web");
    AddImage(gallery, TestPicturePath(L"broken.jpg"), L"Broken");
    AddImage(gallery, TestPicturePath(L"small.png"), L"Small");
}

void NegativePageSize(CSitewrightExtension& gallery) {
    gallery.lightbox = L"(none)";
    gallery.captionDisplay = 1;
    // A page size below zero means no paging, as 0 does; the StyleSheet test checks the same for
    // -1.
    gallery.imagesPerPage = -5;
    ThreeLetters(gallery);
}

// The columns are head, style sheet, body and script; a row may stop early, which leaves the rest
// null. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
const GalleryCase galleries[] = {
    {"default", DefaultGallery, "default.head.html", "default.css", "default.body.html", "default.ready.js"},
    {"no_lightbox", [](CSitewrightExtension& g) { HeadGallery(g, 0, L"(none)"); }, "plain.head.html"},
    {"sepia_script_folder",
     [](CSitewrightExtension& g) {
         HeadGallery(g, 1, L"(none)");
         SetPublishTable(g, {L"JS|Scripts"});
     },
     "sepia.head.html"},
    {"grayscale_package_folders", [](CSitewrightExtension& g) { HeadGallery(g, 2, L"stripjs"); },
     "grayscale.head.html"},
    {"blur_file_names", [](CSitewrightExtension& g) { HeadGallery(g, 3, L"oddfiles"); }, "blur.head.html"},
    {"opacity_light", [](CSitewrightExtension& g) { HeadGallery(g, 4, L"magnificpopup"); }, "opacity-light.head.html"},
    {"opacity_dark", [](CSitewrightExtension& g) { HeadGallery(g, 5, L"PrettyPhoto"); }, "opacity-dark.head.html"},
    {"filter_outside_list", [](CSitewrightExtension& g) { HeadGallery(g, 7, L"(none)"); }, "outside-filter.head.html"},
    {"paged", PagedGallery, nullptr, "paged.css", "paged.body.html", "paged.ready.js"},
    {"captions_hover", CaptionsOnHover, nullptr, "captions-hover.css"},
    {"captions_top", CaptionsAtTop, nullptr, "captions-top.css"},
    {"captions_outside_lists", CaptionsOutsideTheLists, nullptr, "captions-odd.css"},
    {"font_leaving_the_rule", FontLeavingTheRule, nullptr, "font-family.css"},
    {"own_links", OwnLinks, nullptr, nullptr, "own-links.body.html", "own-links.ready.js"},
    {"stripjs", StripGallery, nullptr, nullptr, "stripjs.body.html", "stripjs.ready.js"},
    {"prettyphoto", PrettyPhotoGallery, nullptr, nullptr, "prettyphoto.body.html", "prettyphoto.ready.js"},
    {"quotes_strip", QuotesWithStrip, nullptr, nullptr, "quotes-strip.body.html", "quotes-strip.ready.js"},
    {"quotes_own_link", QuotesInOwnLink, nullptr, nullptr, "quotes-own-link.body.html"},
    {"script_strings", ScriptStringTexts, nullptr, nullptr, nullptr, "script-escaping.ready.js"},
    {"tokens", TokensInTexts, nullptr, nullptr, "tokens.body.html", "tokens.ready.js"},
    {"tokens_own_links", TokensInOwnLinks, nullptr, nullptr, "tokens-own-links.body.html"},
    {"duplicate_names", DuplicateNames, nullptr, nullptr, "duplicate-names.body.html", "duplicate-names.ready.js"},
    {"sized_pictures", SizedPictures, nullptr, nullptr, "sized.body.html", "sized.ready.js"},
    {"some_sized", SomeSized, nullptr, nullptr, "some-sized.body.html", "some-sized.ready.js"},
    {"negative_page_size", NegativePageSize, nullptr, "negative-per-page.css", "negative-per-page.body.html",
     "negative-per-page.ready.js"},
};

void ExpectGolden(const CString& fragment, const char* golden) {
    if (golden != nullptr) {
        // The comparison is of UTF-8 bytes, line ends included. The fragments end their lines with
        // a carriage return and a line feed, so an editor or checkout that converts line ends in
        // the golden files breaks these tests.
        EXPECT_EQ(ToUtf8(fragment), ReadGolden(golden)) << "golden file: " << golden;
    }
}

// In the host's order: the script may fill the options text that the body
// reads on the next publication.
void ExpectFragments(CSitewrightExtension& gallery, const GalleryCase& expected) {
    // The four texts are built in any case, also those without a golden file, so a case that names
    // just the script still runs the three before it.
    ExpectGolden(gallery.GetHeaderHtml(), expected.head);
    ExpectGolden(gallery.GetCSS(), expected.css);
    ExpectGolden(gallery.GetHtml(L""), expected.body);
    ExpectGolden(gallery.GetDocumentReadyScript(), expected.ready);
}

class Fragments : public ::testing::TestWithParam<GalleryCase> {};

TEST_P(Fragments, AreThePagesInTheGoldenFiles) {
    CSitewrightExtension gallery;
    GetParam().arrange(gallery);
    ExpectFragments(gallery, GetParam());
}

// The function names the tests after their cases. Numbered names would shift whenever a row is
// inserted, and test filters would then pick other cases.
INSTANTIATE_TEST_SUITE_P(Galleries, Fragments, ::testing::ValuesIn(galleries),
                         [](const ::testing::TestParamInfo<GalleryCase>& info) { return info.param.name; });

// A package that is missing, has no lightbox.ini, or whose name is not a
// plain folder name: links and script are those of a lightbox with empty
// values, and nothing outside the lightbox root is read or linked. A name
// with a trailing dot or blank would find its package on disk while the page
// addressed files that are not there.
class PackageNotInstalled : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(PackageNotInstalled, WritesEmptyLightboxValues) {
    CSitewrightExtension gallery;
    gallery.lightbox = GetParam();
    // With one picture a page, A shows the empty values in the body and B shows them in the
    // script.
    gallery.imagesPerPage = 1;
    AddImage(gallery, L"C:\\p\\a.jpg", L"A");
    AddImage(gallery, L"C:\\p\\b.jpg", L"B");
    // The package oddfiles has a folder, so its head is not that of a gallery without a lightbox;
    // the case blur_file_names compares it instead. Body and script are still expected to be those
    // of a package that is not installed.
    const bool hasFolder = gallery.lightbox == L"oddfiles";
    ExpectFragments(gallery, {"", nullptr, hasFolder ? nullptr : "plain.head.html", nullptr, "not-installed.body.html",
                              "not-installed.ready.js"});
}

// There is no naming function here, since the values hold characters that test names cannot have;
// the tests are numbered instead. The escape \x01 ends before the p, which is no hex digit.
INSTANTIATE_TEST_SUITE_P(Names, PackageNotInstalled,
                         ::testing::Values(L"ghost", L"oddfiles", L"", L".", L"..", L"..\\outside", L"../outside",
                                           L"magnificpopup\\..\\..", L"magnificpopup/../../outside", L"C:magnificpopup",
                                           L"magnific\x01popup", L"magnificpopup.", L"magnificpopup "));

TEST(ReadyScript, FillsAnEmptyOptionsTextFromThePackage) {
    CSitewrightExtension gallery;
    // The text has to be empty for the package's own to be taken. DefaultGallery changes neither
    // the options nor the lightbox, so the text comes from the package a new gallery starts with.
    gallery.lightboxOptions = L"";
    DefaultGallery(gallery);
    const CString script = gallery.GetDocumentReadyScript();
    // Building the script also writes the package's text into the gallery, so the call changes
    // what a later GetHtml or a saved gallery would see.
    EXPECT_EQ(gallery.lightboxOptions, L"delegate:'a', type:'image'");
    EXPECT_GE(script.Find(L"magnificPopup({delegate:'a', type:'image'});\r\n"), 0) << ToUtf8(script);

    // Kept once filled, also when the package changes its default.
    gallery.lightboxOptions = L"mine";
    EXPECT_GE(gallery.GetDocumentReadyScript().Find(L"magnificPopup({mine});"), 0);
    EXPECT_EQ(gallery.lightboxOptions, L"mine");
}

TEST(ReadyScript, LeavesTheOptionsTextEmptyWithoutPackageSettings) {
    for (const wchar_t* lightbox : {L"(none)", L"stripjs", L"oddfiles", L"ghost", L".."}) {
        CSitewrightExtension gallery;
        gallery.lightbox = lightbox;
        gallery.lightboxOptions = L"";
        // Called for its effect on the options; the script itself is not looked at.
        gallery.GetDocumentReadyScript();
        EXPECT_EQ(gallery.lightboxOptions, L"") << ToUtf8(lightbox);
    }
}

// The options go into the script, but never into a picture's texts: a quote
// in them would end the texts' strings.
TEST(ReadyScript, LeavesSettingsTokensOfPictureTextsAsTyped) {
    CSitewrightExtension gallery;
    // One picture a page sends the second picture, whose texts hold the token, into the script.
    gallery.imagesPerPage = 1;
    gallery.captionDisplay = 1;
    gallery.lightboxOptions = L"tClose: \"x\"";
    AddImage(gallery, L"C:\\p\\a.jpg");
    AddImage(gallery, L"C:\\p\\b.jpg", L"$SETTINGS$", L"$SETTINGS$");
    const CString script = gallery.GetDocumentReadyScript();
    EXPECT_GE(script.Find(L"\"title\" : \"&#36;SETTINGS&#36;\", \"description\" : \"&#36;SETTINGS&#36;\""), 0)
        << ToUtf8(script);
    EXPECT_GE(script.Find(L"magnificPopup({tClose: \"x\"});"), 0) << ToUtf8(script);
}

TEST(BodyHtml, WritesStripOptionsOnlyWhenThereAreSome) {
    CSitewrightExtension gallery;
    StripGallery(gallery);
    // Replaces the options that StripGallery has just set. Find gives -1 when the attribute is
    // absent, hence the check for less than 0.
    gallery.lightboxOptions = L"";
    EXPECT_LT(gallery.GetHtml(L"").Find(L"data-strip-group-options"), 0);
}

// A large window's rows, one more, of 3:2 pictures load at once; the
// pictures after them load only once the visitor scrolls near them.
TEST(BodyHtml, LoadsThePicturesBeyondTheFirstScreenLazily) {
    struct Case {
        int maxHeight;
        int alternateHeight;
        int spacing;
        // The number of pictures without lazy loading, rows times pictures in a row: 5 * 4 = 20
        // and 8 * 8 = 64. A spacing of 20 px leaves room for one picture less in a row, so 8 * 7 =
        // 56.
        std::size_t eager;
    };
    // Rows of 400 px: five rows of four. Alternate heights of 100 to 250 px
    // (the defaults), 175 px on average: eight rows of eight. With a spacing
    // of 20 px: eight rows of seven.
    for (const Case c : {Case{400, 0, 0, 20}, Case{250, 1, 0, 64}, Case{250, 1, 20, 56}}) {
        CSitewrightExtension gallery;
        // Without paging the 70 pictures are all in the body. The count has to stay above 64, the
        // largest number loaded at once, or a case would have no lazy picture to check.
        gallery.imagesPerPage = 0;
        gallery.maxHeight = c.maxHeight;
        gallery.alternateHeight = c.alternateHeight;
        gallery.spacing = c.spacing;
        for (int i = 0; i < 70; ++i)
            AddImage(gallery, TestPicturePath(L"landscape.jpg"));
        const std::string body = ToUtf8(gallery.GetHtml(L""));
        std::vector<bool> lazy;
        // Reads a tag from its start to the next greater-than sign, so such a sign inside an
        // attribute would cut the tag short.
        for (std::size_t img = body.find("<img"); img != std::string::npos; img = body.find("<img", img + 1))
            lazy.push_back(body.substr(img, body.find('>', img) - img).find("loading=\"lazy\"") != std::string::npos);
        ASSERT_EQ(lazy.size(), 70u);
        for (std::size_t i = 0; i < lazy.size(); ++i)
            EXPECT_EQ(lazy[i], i >= c.eager) << "picture " << i << " of rows up to " << c.maxHeight << " px";
    }
}

TEST(StyleSheet, IsEmptyWithoutCaptionsAndPaging) {
    CSitewrightExtension gallery;
    gallery.captionDisplay = 0;
    gallery.imagesPerPage = 0;
    EXPECT_EQ(gallery.GetCSS(), L"");
    gallery.imagesPerPage = -1;
    EXPECT_EQ(gallery.GetCSS(), L"");
}

TEST(BodyHtml, OfAnEmptyGalleryIsTheContainerAndTheButton) {
    CSitewrightExtension gallery;
    // Paging is on by default, so the button is written even with no picture left to load.
    EXPECT_EQ(gallery.GetHtml(L""),
              L"<div class=\"$ID$\" id=\"$ID$\">\r\n</div>\r\n"
              L"<div id=\"$ID$-loadmore\"><button aria-controls=\"$ID$\">Load More...</button></div>\r\n");
}

}  // namespace
