#pragma once

#include <classlib/CString.h>

#include <string>
#include <vector>

// swhost.exe run as a child process, as a user runs it.
struct HostRun {
    DWORD exitCode = 0;
    std::string output;
    std::string errors;
};

HostRun RunHost(const std::vector<CString>& arguments, const CString& program = CString());
