#pragma once

#include <classlib/CString.h>

// Writes the module's resource of that name and type, byte for byte, into
// the folder as a file named after the resource in lower case, unless the
// file holds those bytes already. A resource that cannot be found writes
// nothing and counts as success; false when the file could not be written.
bool WriteResourceFile(const wchar_t* name, const wchar_t* type, const CString& folder);
