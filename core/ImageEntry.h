#pragma once

#include <classlib/CString.h>

#include <string_view>

// One picture of a gallery, stored as five fields joined by "|":
// file|title|description|link|target. Nothing escapes the separator.
struct ImageEntry {
    // The five fields as views into the stored text: for readers of many
    // entries, which would otherwise pay a copy of each field. Valid while
    // that text lives unchanged.
    struct Fields {
        std::wstring_view file, title, description, link, target;
    };

    CString file, title, description, link, target;

    // Field k is the text between the k-th and (k+1)-th "|" (or the end);
    // fields beyond the last separator are empty and text after a fifth "|"
    // belongs to no field.
    static ImageEntry Split(const CString& entry);
    // The same fields without copying them.
    static Fields ReadFields(const CString& entry);
    // All five fields with four separators, empty ones included.
    CString Join() const;
};
