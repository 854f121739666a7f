#pragma once

#include <windows.h>

#include <array>

// One named colour of the popup's grid.
struct ColorTableEntry {
    COLORREF color;
    const wchar_t* name;
};

constexpr int ColorTableSize = 140;
constexpr int ColorTableColumns = 14;

// The popup's 140 colours in grid order, row by row, 14 to a row, each named
// as its tooltip shows it: the CSS named colours, except that "Fuchsia" and
// "Aqua", twins of "Magenta" and "Cyan" in CSS, are one step off them so
// that every value is distinct (a colour marks one cell), and "Dark Slate
// Gray" is a plain grey.
extern const std::array<ColorTableEntry, ColorTableSize> ColorTable;

// The first entry of exactly that value (all 32 bits), or -1.
int FindColorTableIndex(COLORREF color);
