#pragma once

#include <classlib/CString.h>

// One picture of a gallery, stored as five fields joined by "|":
// file|title|description|link|target. Nothing escapes the separator.
struct ImageEntry {
    CString file, title, description, link, target;

    // Field k is the text between the k-th and (k+1)-th "|" (or the end);
    // fields beyond the last separator are empty and text after a fifth "|"
    // belongs to no field.
    static ImageEntry Split(const CString& entry);
    // All five fields with four separators, empty ones included.
    CString Join() const;
};
