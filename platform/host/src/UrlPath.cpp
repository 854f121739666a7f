/*
 * Turns a name into UTF-8 and tests each byte, so a letter of two bytes becomes two escapes: é
 * gives %C3%A9.
 */
#include "UrlPath.h"

#include "Utf8.h"

#include <cstring>

namespace {

bool IsPathCharacter(unsigned char byte) {
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
        return true;
    // strchr also finds the string's terminating null, so a zero byte is ruled out first.
    return byte != '\0' && std::strchr("-._~!$&'()*+,;=:@", byte) != nullptr;
}

}  // namespace

CString UrlPathPart(const CString& name) {
    CString encoded;
    for (const char ch : ToUtf8(name)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (IsPathCharacter(byte))
            encoded += static_cast<wchar_t>(byte);
        else
            encoded.AppendFormat(L"%%%02X", byte);
    }
    return encoded;
}
