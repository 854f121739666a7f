#include "output/Escaping.h"

#include "output/TextReplacing.h"

#include <array>
#include <cstddef>

namespace {

// The rules of the places a text goes to; each replacement holds nothing
// that another rule of the same place changes.
enum Rules : unsigned {
    kDollarRule = 1,  // "$" as &#36;
    kQuoteRule = 2,   // '"' as &quot;
    kScriptRule = 4,  // a double-quoted script string
};

// "\x00" to "\x1F": a control character other than a line end, written as
// an escape so that no stored text, a NUL included, reaches the page raw.
constexpr auto kControlEscapes = [] {
    std::array<std::array<wchar_t, 5>, 0x20> escapes{};
    constexpr wchar_t digits[] = L"0123456789ABCDEF";
    for (std::size_t c = 0; c < escapes.size(); ++c)
        escapes[c] = {L'\\', L'x', digits[c >> 4], digits[c & 0xF], L'\0'};
    return escapes;
}();

template <unsigned rules>
const wchar_t* Replacement(std::wstring_view text, std::size_t i) {
    constexpr bool script = (rules & kScriptRule) != 0;
    if constexpr (script) {
        const wchar_t c = text[i];
        if (c < kControlEscapes.size() && c != L'\r' && c != L'\n')
            return kControlEscapes[c].data();
    }
    switch (text[i]) {
    case L'$':
        return (rules & kDollarRule) != 0 ? L"&#36;" : nullptr;
    case L'"':
        if constexpr ((rules & kQuoteRule) != 0)
            return L"&quot;";
        return script ? L"\\\"" : nullptr;
    case L'\\':
        return script ? L"\\\\" : nullptr;
    case L'\r':
        return script ? L"\\r" : nullptr;
    case L'\n':
        return script ? L"\\n" : nullptr;
    case L'\u2028':
        return script ? L"\\u2028" : nullptr;
    case L'\u2029':
        return script ? L"\\u2029" : nullptr;
    // "</script", "<!--" and "<script" change how the element's text is read.
    case L'<':
        return script ? L"\\x3C" : nullptr;
    default:
        return nullptr;
    }
}

template <unsigned rules>
void AppendWithRules(std::wstring& out, std::wstring_view text) {
    // Through a lambda, whose call the compiler can inline, where a pointer
    // to the function costs a call per character.
    AppendReplacing(out, text, [](std::wstring_view chars, std::size_t i) { return Replacement<rules>(chars, i); });
}

}  // namespace

void AppendHtmlText(std::wstring& out, std::wstring_view text) {
    AppendWithRules<kDollarRule>(out, text);
}

void AppendAttributeText(std::wstring& out, std::wstring_view text) {
    AppendWithRules<kDollarRule | kQuoteRule>(out, text);
}

void AppendOptionsAttributeText(std::wstring& out, std::wstring_view text) {
    AppendWithRules<kQuoteRule>(out, text);
}

void AppendScriptText(std::wstring& out, std::wstring_view text) {
    AppendWithRules<kDollarRule | kScriptRule>(out, text);
}

void AppendScriptAttributeText(std::wstring& out, std::wstring_view text) {
    AppendWithRules<kDollarRule | kQuoteRule | kScriptRule>(out, text);
}

// The "%" of a replacement is not escaped again: "50%#1.jpg" gives "50%25%231.jpg".
void AppendUrlFileName(std::wstring& out, std::wstring_view name) {
    AppendReplacing(out, name, [](std::wstring_view chars, std::size_t i) -> const wchar_t* {
        switch (chars[i]) {
        case L'%':
            return L"%25";
        case L'#':
            return L"%23";
        case L'?':
            return L"%3F";
        case L'&':
            return L"%26";
        case L'$':
            return L"%24";
        default:
            return nullptr;
        }
    });
}
