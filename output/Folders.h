#pragma once

#include <classlib/CString.h>

// The host program's folder, ending with a backslash: the lightbox packages
// are installed below it.
CString GetProgramFolder();
// Creates every folder along the path; true when the last one was created
// (false when it existed already).
bool CreatePath(const CString& path);
