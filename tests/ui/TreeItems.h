#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

// Reading and choosing the items of a tree control, as a person sees and
// clicks them.
HTREEITEM SelectedItem(HWND tree);
std::wstring ItemText(HWND tree, HTREEITEM item);
// Selects the first item in tree order with that text, as a click on it does.
void SelectItem(HWND tree, const std::wstring& text);
