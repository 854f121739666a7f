#pragma once

#include <classlib/CString.h>

#include <string_view>

// Standard output and error as UTF-8 bytes, whatever they are connected to.
void WriteOutput(std::string_view utf8);
void WriteOutputLine(const CString& line);
void WriteErrorLine(const CString& line);

// A line that publishing rewrites in place on stderr while it works, when
// stderr is a terminal (a console); when it is a file or a pipe, nothing is
// written, so a script reads the result alone. The line is wiped when the
// object goes, before any result or error line.
class ProgressLine {
public:
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(const CString& text);

private:
    bool m_terminal;
    int m_width = 0;
};
