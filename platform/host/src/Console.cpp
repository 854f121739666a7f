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
