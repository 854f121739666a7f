#include "Console.h"

#include "Utf8.h"

#include <windows.h>

#include <string>

namespace {

void WriteBytes(DWORD which, std::string_view bytes) {
    const HANDLE stream = GetStdHandle(which);
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE)
        return;
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > 0x10000 ? 0x10000 : static_cast<DWORD>(bytes.size());
        if (!WriteFile(stream, bytes.data(), chunk, &written, nullptr) || written == 0)
            return;
        bytes.remove_prefix(written);
    }
}

bool IsConsole(DWORD which) {
    DWORD mode = 0;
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
    WriteBytes(STD_ERROR_HANDLE, ToUtf8(line) + "\n");
}

ProgressLine::ProgressLine() : m_terminal(IsConsole(STD_ERROR_HANDLE)) {}

ProgressLine::~ProgressLine() {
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
