#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <cstddef>
#include <vector>

// Whole files, for JSON, archives and published pages; raise HostError on
// failure.
std::vector<BYTE> ReadWholeFile(const CString& path);
void WriteWholeFile(const CString& path, const void* data, std::size_t size);
