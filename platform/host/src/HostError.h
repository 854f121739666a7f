#pragma once

#include <classlib/CString.h>

#include <windows.h>

#include <utility>

class CException;

// A failure the user hears about as one line on stderr, after which the
// program stops with a non-zero exit and without saving anything.
class HostError {
public:
    explicit HostError(CString message) : m_message(std::move(message)) {}
    const CString& Message() const noexcept { return m_message; }

private:
    CString m_message;
};

// The class library's own description of one of its exceptions.
CString DescribeException(const CException& error);

// " (system error N: the system's description)", appended to a message about a failed system call.
CString SystemErrorText(DWORD error);
