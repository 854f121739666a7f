#pragma once

#include "classlib/ClassLibApi.h"

// The process's instance and resource handles; both default to the module
// of the process's exe.
CLASSLIB_API HINSTANCE AfxGetInstanceHandle();
CLASSLIB_API HINSTANCE AfxGetResourceHandle();
CLASSLIB_API void AfxSetResourceHandle(HINSTANCE resource);

// The module that holds the resource: the resource handle when it does,
// else the first linked library (CDynLinkLibrary) that does, else the
// resource handle. name and type take MAKEINTRESOURCE values as
// FindResourceW does.
CLASSLIB_API HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type);
