#pragma once

#include "classlib/CString.h"
#include "classlib/ClassLibApi.h"

#include <windows.h>

// The full path of a module's file, null for the running program, however
// long it is; empty when the system cannot tell.
CLASSLIB_API CString AfxGetModulePath(HMODULE module = nullptr);
// The folder of the running program, ending with a backslash.
CLASSLIB_API CString AfxGetProgramFolder();
