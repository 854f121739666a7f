#pragma once

#include "FileTree.h"

#include <classlib/CString.h>
#include <classlib/ScopedHandle.h>

#include <string>
#include <vector>

// swhost.exe run as a child process, as a user runs it.
struct HostRun {
    DWORD exitCode = 0;
    std::string output;
    std::string errors;
};

// swhost.exe started and left running: its output and errors go to files
// until it ends, while the test works with its windows.
class HostProcess {
public:
    explicit HostProcess(const std::vector<CString>& arguments, const CString& program = CString());
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;
    // Ends a run that outlived its test.
    ~HostProcess();

    bool Started() const { return static_cast<bool>(m_process); }
    DWORD Id() const { return m_id; }
    HANDLE Handle() const { return m_process.Get(); }

    // Waits at most timeout milliseconds for the end: a run that is still
    // going then is a failure, and is ended.
    HostRun Finish(DWORD timeout = INFINITE);

private:
    CTempFolder m_streams;
    CKernelHandle m_process;
    DWORD m_id = 0;
};

HostRun RunHost(const std::vector<CString>& arguments, const CString& program = CString());
