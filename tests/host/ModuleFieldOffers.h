#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <span>
#include <string>
#include <variant>
#include <vector>

// The module's gallery fields and what its Options page offers for each, in
// types that the module and the host share. The two field tables use the
// same type names, so no file includes both: this one is filled from the
// module's, and the field table test holds the host's to it.

// The control that takes a field on the Options page. A number box with a
// spin reads any whole number typed; the spin's arrows step through less.
enum class PageControl { spin, checkBox, list, colourButton, textEdit, fontList, lightboxList };

struct ModuleField {
    std::string name;
    std::variant<int, COLORREF, CString> defaultValue;  // of the field's type
    PageControl control;
    int lower = 0;  // the range of a spin's arrows
    int upper = 0;
    // A list's entries in their order; for the lightbox list, the ones the
    // page's template gives before the packages.
    std::vector<CString> entries;
};

// The module's thirty fields, in the order the module stores them.
std::vector<ModuleField> ModuleFields();

// The lightbox packages the Options page lists, in its order.
std::vector<CString> OfferedLightboxPackages();

// Font sizes as a size list shows them.
std::vector<CString> SizeTexts(std::span<const int> sizes);
