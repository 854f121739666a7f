#pragma once

#include <string>
#include <string_view>

// Gallery texts written inside the page's quoted values. Texts between tags
// stay verbatim: authors may write markup there.

// Appends the text for a double-quoted attribute value: '"' as &quot;.
void AppendAttributeText(std::wstring& out, std::wstring_view text);
// Appends the text for a double-quoted string literal of an inline script:
// nothing in it can end the string, the line or the script element.
void AppendScriptText(std::wstring& out, std::wstring_view text);
// The same for a string that the script pastes into an attribute value: the
// attribute rule first, then the script rule.
void AppendScriptAttributeText(std::wstring& out, std::wstring_view text);
// Appends a picture's file name for its published address: "%", "#" and
// "?" as %25, %23 and %3F, so that the name is not cut at a "#" or "?".
void AppendUrlFileName(std::wstring& out, std::wstring_view name);
