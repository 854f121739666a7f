/*
 * Sends UTF-8 bytes straight to the process's standard handles and keeps a progress text that is
 * redrawn in place on stderr. The output functions, the error line and the progress line all pass
 * through one byte writer, which drops the text silently if the stream is absent or a write fails.
 * Only error lines have their control characters escaped; output lines go out as given.
 */
#include "Console.h"

#include "Utf8.h"

#include <windows.h>

#include <string>

namespace {

void WriteBytes(DWORD which, std::string_view bytes) {
    const HANDLE stream = GetStdHandle(which);
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE)
        return;
    // WriteFile may take fewer bytes than offered, so the loop drops what was written and offers
    // the rest, at most 65536 bytes a call. A call that writes nothing ends it, which keeps it
    // from spinning.
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > 0x10000 ? 0x10000 : static_cast<DWORD>(bytes.size());
        if (!WriteFile(stream, bytes.data(), chunk, &written, nullptr) || written == 0)
            return;
        bytes.remove_prefix(written);
    }
}

// Control characters of the user's own text (a line break or NUL in a path
// or key) shown as escapes, so the message stays one intact line.
CString OneLine(const CString& line) {
    CString shown;
    for (int i = 0; i < line.GetLength(); ++i) {
        const wchar_t c = line[i];
        if (c == L'\n')
            shown += L"\\n";
        else if (c == L'\r')
            shown += L"\\r";
        else if (c == L'\t')
            shown += L"\\t";
        else if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) {
            CString escape;
            // At least two hex digits: 0x1B becomes \x1B, and the line separator 0x2028 becomes
            // \x2028.
            escape.Format(L"\\x%02X", static_cast<unsigned>(c));
            shown += escape;
        } else
            shown += c;
    }
    return shown;
}

bool IsConsole(DWORD which) {
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, and that failure is the answer wanted here.
    return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

}  // namespace

void WriteOutput(std::string_view utf8) {
    WriteBytes(STD_OUTPUT_HANDLE, utf8);
}

void WriteOutputLine(const CString& line) {
    WriteBytes(STD_OUTPUT_HANDLE, ToUtf8(line) + "\n");
}

void WriteErrorLine(const CString& line) {
    WriteBytes(STD_ERROR_HANDLE, ToUtf8(OneLine(line)) + "\n");
}

ProgressLine::ProgressLine() : m_terminal(IsConsole(STD_ERROR_HANDLE)) {}

ProgressLine::~ProgressLine() {
    // The width stays 0 unless Show wrote to a terminal, so a redirected stderr gets no blanks
    // here either.
    if (m_width > 0)
        WriteBytes(STD_ERROR_HANDLE, "\r" + std::string(static_cast<std::size_t>(m_width), ' ') + "\r");
}

void ProgressLine::Show(const CString& text) {
    if (!m_terminal)
        return;
    // Blanks cover what a longer line before left.
    const int blanks = m_width > text.GetLength() ? m_width - text.GetLength() : 0;
    WriteBytes(STD_ERROR_HANDLE, "\r" + ToUtf8(text) + std::string(static_cast<std::size_t>(blanks), ' '));
    m_width = text.GetLength();
}
