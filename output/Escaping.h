#pragma once

#include <string>
#include <string_view>

// Gallery texts written into the page. Picture texts and the load-more label
// go in as typed, markup included, with one exception: the host replaces
// "$ID$" in the whole page (and the script "$SETTINGS$"), so their "$" is
// written as the character reference &#36;, which the browser reads back as
// "$" wherever they stand.

// Appends a text written between tags.
void AppendHtmlText(std::wstring& out, std::wstring_view text);
// Appends a text for a double-quoted attribute value: '"' as &quot; too.
void AppendAttributeText(std::wstring& out, std::wstring_view text);
// Appends the lightbox options for a double-quoted attribute value: '"' as
// &quot;, and the "$" kept, as the options may address the gallery by "$ID$".
void AppendOptionsAttributeText(std::wstring& out, std::wstring_view text);
// Appends a text for a double-quoted string literal of an inline script that
// the script writes between tags: nothing in it can end the string, the line
// or the script element, or open a comment or a script inside the element
// ("<" as \x3C). Control characters other than the line ends, a NUL among
// them, go in as escapes such as \x00.
void AppendScriptText(std::wstring& out, std::wstring_view text);
// The same for a string that the script writes into an attribute value: the
// attribute rule first, then the script rule.
void AppendScriptAttributeText(std::wstring& out, std::wstring_view text);
// Appends a local picture's file name for its published address: "%", "#",
// "?", "&" and "$" as %25, %23, %3F, %26 and %24, so that the name is not cut
// at a "#" or "?", read as a character reference, or taken for a token.
void AppendUrlFileName(std::wstring& out, std::wstring_view name);
