#pragma once

#include <classlib/CString.h>

// The host program's folder, ending with a backslash: the lightbox packages
// are installed below it.
CString GetProgramFolder();
// The folder with all its trailing backslashes removed, "\", and the name:
// one separator whether or not the folder ends with one.
CString PathInFolder(const CString& folder, const wchar_t* name);
// Creates every folder along the path; true when the last one was created
// (false when it existed already).
bool CreatePath(const CString& path);
