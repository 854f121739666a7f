#pragma once

// Export macro of classlib.dll. The library builds with CLASSLIB_BUILDING
// defined; every other module imports the same symbols, so the host and each
// extension module share one copy of the library's state.
#include <windows.h>

#ifdef CLASSLIB_BUILDING
#define CLASSLIB_API __declspec(dllexport)
#else
#define CLASSLIB_API __declspec(dllimport)
#endif
