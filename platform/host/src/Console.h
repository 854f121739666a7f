#pragma once

#include <classlib/CString.h>

#include <string_view>

// Standard output and error as UTF-8 bytes, whatever they are connected to.
void WriteOutput(std::string_view utf8);
void WriteOutputLine(const CString& line);
void WriteErrorLine(const CString& line);
