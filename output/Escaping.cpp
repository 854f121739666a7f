#include "output/Escaping.h"

#include "output/TextReplacing.h"

namespace {

const wchar_t* ScriptReplacement(std::wstring_view text, std::size_t i, const wchar_t* quote) {
    switch (text[i]) {
    case L'\\':
        return L"\\\\";
    case L'"':
        return quote;
    case L'\r':
        return L"\\r";
    case L'\n':
        return L"\\n";
    case L'\u2028':
        return L"\\u2028";
    case L'\u2029':
        return L"\\u2029";
    // "</" would close the script element.
    case L'<':
        return i + 1 < text.size() && text[i + 1] == L'/' ? L"<\\" : nullptr;
    default:
        return nullptr;
    }
}

}  // namespace

void AppendAttributeText(std::wstring& out, std::wstring_view text) {
    AppendReplacing(out, text, [](std::wstring_view chars, std::size_t i) -> const wchar_t* {
        return chars[i] == L'"' ? L"&quot;" : nullptr;
    });
}

void AppendScriptText(std::wstring& out, std::wstring_view text) {
    AppendReplacing(out, text,
                    [](std::wstring_view chars, std::size_t i) { return ScriptReplacement(chars, i, L"\\\""); });
}

void AppendScriptAttributeText(std::wstring& out, std::wstring_view text) {
    // &quot; holds nothing that the script rule changes.
    AppendReplacing(out, text,
                    [](std::wstring_view chars, std::size_t i) { return ScriptReplacement(chars, i, L"&quot;"); });
}

void AppendUrlFileName(std::wstring& out, std::wstring_view name) {
    AppendReplacing(out, name, [](std::wstring_view chars, std::size_t i) -> const wchar_t* {
        switch (chars[i]) {
        case L'%':
            return L"%25";
        case L'#':
            return L"%23";
        case L'?':
            return L"%3F";
        default:
            return nullptr;
        }
    });
}
