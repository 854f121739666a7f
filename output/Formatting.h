#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <string>
#include <string_view>

// Text pieces of the page fragments: colours, numbers, font sizes,
// descriptions.

// "#RRGGBB", upper-case digits; the top byte of the colour is ignored.
CString ColorToHtml(COLORREF color);
// "rgba(r,g,b,o.oo)" with the opacity alpha / 255, not clamped.
CString ColorToRgba(COLORREF color, int alpha);
CString IntToString(int value);
// Appends IntToString(value).
void AppendInt(std::wstring& out, int value);
// CSS pixels for a point size, without the unit.
CString PointsToPixels(int points);
// Line feeds become "<br>", carriage returns go.
CString FormatDescription(const CString& text);
// Appends FormatDescription(text).
void AppendFormattedDescription(std::wstring& out, std::wstring_view text);
