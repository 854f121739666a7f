#pragma once

#include <classlib/CString.h>
#include <classlib/CStringArray.h>

// The lightbox packages installed in the "lightbox" folder beside the host
// program: one folder per package, with a "lightbox.ini" telling how to hook
// the package to the gallery's links.

// The package's folder, without a trailing backslash.
CString GetLightboxFolder(const CString& name);
// One value of the package's "lightbox.ini", at most capacity - 1
// characters; empty when the file, the key or the package is missing.
CString ReadLightboxValue(const CString& name, const wchar_t* section, const wchar_t* key, int capacity);
// Appends the packages to offer, in the file system's order.
void ListLightboxPackages(CStringArray& packages);

// Capacities the readers pass, terminating zero included.
inline constexpr int kInitValueCapacity = 512;
inline constexpr int kRelValueCapacity = 256;
