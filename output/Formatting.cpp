#include "output/Formatting.h"

#include "output/TextReplacing.h"
#include "core/TextView.h"

#include <string_view>

CString ColorToHtml(COLORREF color) {
    CString text;
    // COLORREF keeps red in the lowest byte, so 0x000080FF gives "#FF8000".
    text.Format(L"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

CString ColorToRgba(COLORREF color, int alpha) {
    // Single precision as the page has always been written: 191 gives 0.75.
    const float opacity = static_cast<float>(alpha) / 255.0f;
    CString text;
    text.Format(L"rgba(%d,%d,%d,%0.2f)", GetRValue(color), GetGValue(color), GetBValue(color),
                static_cast<double>(opacity));
    return text;
}

namespace {

// Room for the most negative value's sign and ten digits.
constexpr int kIntDigits = 11;

// The value's decimal digits, a "-" before them when negative, written to
// the end of text; returns where they start.
wchar_t* FormatInt(int value, wchar_t (&text)[kIntDigits]) {
    // Digits of the magnitude in unsigned arithmetic, which also holds the
    // most negative value.
    wchar_t* first = text + kIntDigits;
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--first = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = L'-';
    return first;
}

}  // namespace

CString IntToString(int value) {
    wchar_t text[kIntDigits];
    const wchar_t* const first = FormatInt(value, text);
    return CString(first, static_cast<int>(text + kIntDigits - first));
}

// Without std::to_wstring, which formats through the C library's wide printf.
void AppendInt(std::wstring& out, int value) {
    wchar_t text[kIntDigits];
    const wchar_t* const first = FormatInt(value, text);
    out.append(first, static_cast<std::size_t>(text + kIntDigits - first));
}

CString PointsToPixels(int points) {
    struct Size {
        int points;
        const wchar_t* pixels;
    };
    static constexpr Size sizes[] = {
        {6, L"8"},   {7, L"9.3"}, {8, L"11"},  {9, L"12"},   {10, L"13"},  {11, L"15"}, {12, L"16"},
        {13, L"17"}, {14, L"19"}, {15, L"20"}, {16, L"21"},  {18, L"24"},  {20, L"27"}, {22, L"29"},
        {24, L"32"}, {26, L"35"}, {28, L"37"}, {32, L"43"},  {36, L"48"},  {40, L"53"}, {48, L"64"},
        {56, L"75"}, {64, L"85"}, {72, L"96"}, {80, L"107"}, {96, L"128"},
    };
    // The table must stay ascending, as the first size not below points is taken: 17 gives the
    // "24" of size 18, and 5 gives "8".
    for (const Size& size : sizes) {
        if (points <= size.points)
            return size.pixels;
    }
    return L"12";
}

CString FormatDescription(const CString& text) {
    const std::wstring_view view = ViewOf(text);
    std::wstring html;
    // A break tag is four characters in place of one, hence three more for each line feed.
    html.reserve(view.size() + 3 * static_cast<std::size_t>(std::count(view.begin(), view.end(), L'\n')));
    AppendFormattedDescription(html, view);
    return TextOf(html);
}

void AppendFormattedDescription(std::wstring& out, std::wstring_view text) {
    AppendReplacing(out, text, [](std::wstring_view chars, std::size_t i) -> const wchar_t* {
        switch (chars[i]) {
        case L'\n':
            return L"<br>";
        // An empty text drops the character, where null would keep it.
        case L'\r':
            return L"";
        default:
            return nullptr;
        }
    });
}
