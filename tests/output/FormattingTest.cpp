/*
 * Fixes how values become text in published pages: colours, numbers, font sizes, descriptions and
 * escaped texts, along with the web address check and the folder helpers. Results are compared
 * with complete strings, so a change of a single character in the output fails here. The appending
 * functions add to the string they are given, which is why the tests start a new one for each
 * result.
 */
#include "FileTree.h"
#include "CStringPrinting.h"

#include "output/Escaping.h"
#include "core/Folders.h"
#include "output/Formatting.h"
#include "core/WebAddress.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(ColorToHtml, WritesRedGreenBlueAndIgnoresTheTopByte) {
    EXPECT_EQ(ColorToHtml(0x00FFFFFF), L"#FFFFFF");
    EXPECT_EQ(ColorToHtml(0x000000FF), L"#FF0000");
    // The lowest byte is red, then green, then blue: 0x00123456 has red 56, green 34 and blue 12,
    // which HTML writes in the order red, green, blue as #563412.
    EXPECT_EQ(ColorToHtml(0x00123456), L"#563412");
    EXPECT_EQ(ColorToHtml(0xFF123456), L"#563412");
    EXPECT_EQ(ColorToHtml(0x000A0B0C), L"#0C0B0A");
}

TEST(ColorToRgba, WritesTheOpacityWithTwoDecimalsUnclamped) {
    const struct {
        int alpha;
        const wchar_t* text;
    } cases[] = {
        {0, L"rgba(1,2,3,0.00)"},   {1, L"rgba(1,2,3,0.00)"},    {2, L"rgba(1,2,3,0.01)"},   {64, L"rgba(1,2,3,0.25)"},
        {128, L"rgba(1,2,3,0.50)"}, {191, L"rgba(1,2,3,0.75)"},  {254, L"rgba(1,2,3,1.00)"}, {255, L"rgba(1,2,3,1.00)"},
        {300, L"rgba(1,2,3,1.18)"}, {-64, L"rgba(1,2,3,-0.25)"},
    };
    // The opacity is alpha / 255 rounded to two decimals: 1 gives 0.0039 and so 0.00, 2 gives
    // 0.0078 and so 0.01. Values outside 0 to 255 are computed the same way: 300 / 255 becomes
    // 1.18.
    for (const auto& c : cases)
        EXPECT_EQ(ColorToRgba(0xFF030201, c.alpha), c.text) << "alpha " << c.alpha;
}

TEST(IntToString, WritesSignedDecimals) {
    const struct {
        int value;
        // INT_MIN has no positive counterpart in an int, so its sign cannot be dropped by negating
        // it.
        const wchar_t* text;
    } cases[] = {{0, L"0"}, {7, L"7"}, {-17, L"-17"}, {INT_MAX, L"2147483647"}, {INT_MIN, L"-2147483648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(IntToString(c.value), c.text) << c.value;
        // Appended after what the text holds, nothing before it changed.
        std::wstring appended = L"x=";
        AppendInt(appended, c.value);
        EXPECT_EQ(appended, std::wstring(L"x=") + c.text) << c.value;
    }
}

TEST(PointsToPixels, TakesTheFirstRowNotBelowTheSize) {
    // A size of 81 has no row of its own and takes that of 96, which is 128 pixels. Sizes up to 6
    // take the first row, and above 96 the result falls back to 12.
    const struct {
        int points;
        const wchar_t* pixels;
    } cases[] = {
        {INT_MIN, L"8"}, {0, L"8"},    {6, L"8"},   {7, L"9.3"},      {8, L"11"},  {9, L"12"},  {10, L"13"},
        {11, L"15"},     {12, L"16"},  {13, L"17"}, {14, L"19"},      {15, L"20"}, {16, L"21"}, {17, L"24"},
        {18, L"24"},     {20, L"27"},  {22, L"29"}, {24, L"32"},      {26, L"35"}, {28, L"37"}, {32, L"43"},
        {36, L"48"},     {40, L"53"},  {48, L"64"}, {56, L"75"},      {64, L"85"}, {72, L"96"}, {80, L"107"},
        {81, L"128"},    {96, L"128"}, {97, L"12"}, {INT_MAX, L"12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points << " points";
}

TEST(FormatDescription, TurnsLineFeedsIntoBreaksAndDropsCarriageReturns) {
    // The line feed alone makes the break, so a Windows line end gives one break and not two.
    EXPECT_EQ(FormatDescription(L"two\r\nlines"), L"two<br>lines");
    EXPECT_EQ(FormatDescription(L"no breaks"), L"no breaks");
    EXPECT_EQ(FormatDescription(L"lone\rreturn"), L"lonereturn");
    EXPECT_EQ(FormatDescription(L"lone\nfeed"), L"lone<br>feed");
    EXPECT_EQ(FormatDescription(L"\r\n\r\n"), L"<br><br>");
}

TEST(IsWebAddress, LooksForHttpOrHttpsAnywhereIgnoringCase) {
    EXPECT_TRUE(IsWebAddress(L"HTTP://EXAMPLE.COM/A.JPG"));
    EXPECT_TRUE(IsWebAddress(L"see http://example.com"));
    EXPECT_TRUE(IsWebAddress(L"https://example.com/a.jpg"));
    EXPECT_TRUE(IsWebAddress(L"HTTPS://example.com/a.jpg"));
    EXPECT_FALSE(IsWebAddress(L"C:\\pictures\\a.jpg"));
    EXPECT_FALSE(IsWebAddress(L"file://C:\\pictures\\a.jpg"));
    EXPECT_FALSE(IsWebAddress(L"http:/example.com"));
    EXPECT_FALSE(IsWebAddress(L""));
}

TEST(Escaping, ScriptTextCannotEndTheStringTheLineOrTheScript) {
    // The less-than sign is replaced so that no script tag or comment opener can form, and U+2028
    // and U+2029 because they can count as line ends in a script. The dollar sign becomes an
    // entity so that no token is left for the host to fill. HTML knows no backslash escapes, so
    // the attribute form writes a quote as an entity.
    const struct {
        const wchar_t* text;
        const wchar_t* script;
        const wchar_t* scriptAttribute;
    } cases[] = {
        {L"plain", L"plain", L"plain"},
        {L"a\\b\"c", L"a\\\\b\\\"c", L"a\\\\b&quot;c"},
        {L"\r\n\u2028\u2029", L"\\r\\n\\u2028\\u2029", L"\\r\\n\\u2028\\u2029"},
        {L"</script><</<", L"\\x3C/script>\\x3C\\x3C/\\x3C", L"\\x3C/script>\\x3C\\x3C/\\x3C"},
        {L"<!--<script>", L"\\x3C!--\\x3Cscript>", L"\\x3C!--\\x3Cscript>"},
        {L"'single'", L"'single'", L"'single'"},
        {L"$SETTINGS$ $ID$", L"&#36;SETTINGS&#36; &#36;ID&#36;", L"&#36;SETTINGS&#36; &#36;ID&#36;"},
    };
    for (const auto& c : cases) {
        std::wstring script;
        AppendScriptText(script, c.text);
        EXPECT_EQ(script, c.script);
        std::wstring scriptAttribute;
        AppendScriptAttributeText(scriptAttribute, c.text);
        EXPECT_EQ(scriptAttribute, c.scriptAttribute);
    }
}

// Only the options keep their "$": they may address the gallery by "$ID$".
TEST(Escaping, PageTextsHoldNoDollarButTheOptions) {
    // Tags and entities in a text stay as typed. In the attribute forms the quote is replaced as
    // well, since it would end the value.
    const wchar_t* const text = L"<b>$ID$</b> \"$SETTINGS$\" &amp;";
    std::wstring html;
    AppendHtmlText(html, text);
    EXPECT_EQ(html, L"<b>&#36;ID&#36;</b> \"&#36;SETTINGS&#36;\" &amp;");
    std::wstring attribute;
    AppendAttributeText(attribute, text);
    EXPECT_EQ(attribute, L"<b>&#36;ID&#36;</b> &quot;&#36;SETTINGS&#36;&quot; &amp;");
    std::wstring options;
    AppendOptionsAttributeText(options, text);
    EXPECT_EQ(options, L"<b>$ID$</b> &quot;$SETTINGS$&quot; &amp;");
}

TEST(Escaping, PublishedFileNamesCannotCutTheAddressOrFormTokens) {
    std::wstring url;
    AppendUrlFileName(url, L"$ID$ 100% #1?&amp;.jpg");
    // In an address # starts a fragment, ? a query and % an escape, while & could begin an HTML
    // entity. Blanks stay as they are.
    EXPECT_EQ(url, L"%24ID%24 100%25 %231%3F%26amp;.jpg");
}

TEST(GetProgramFolder, IsTheFolderOfTheRunningProgram) {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const CString path(program);
    EXPECT_EQ(GetProgramFolder(), path.Left(path.ReverseFind(L'\\') + 1));
}

TEST(CreatePath, CreatesEveryFolderAlongThePath) {
    const CTempFolder temp;
    EXPECT_TRUE(CreatePath(temp.Path() + L"a\\b\\c"));
    EXPECT_TRUE(FolderExists(temp.Path() + L"a\\b\\c"));
    // The last folder exists by now and cannot be created again, so false does not mean that the
    // path is absent.
    EXPECT_FALSE(CreatePath(temp.Path() + L"a\\b\\c"));

    // The whole text is tried again after its last folder: that fails.
    EXPECT_FALSE(CreatePath(temp.Path() + L"x\\y\\"));
    EXPECT_TRUE(FolderExists(temp.Path() + L"x\\y"));
}

}  // namespace
