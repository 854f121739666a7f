#include "classlib/DialogListItems.h"

#include <cstring>

namespace {

const wchar_t* const DialogInitResource = MAKEINTRESOURCEW(240);
// The number that resource scripts give CB_ADDSTRING in the resource (the
// message's 16-bit value).
constexpr WORD ScriptComboAddString = 0x0403;

CString FromAnsi(const char* text, int bytes) {
    CString item;
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text, bytes, nullptr, 0);
    ::MultiByteToWideChar(CP_ACP, 0, text, bytes, item.GetBuffer(length), length);
    item.ReleaseBuffer(length);
    return item;
}

}  // namespace

// The resource: records of control identifier (WORD), message (WORD), data
// length (DWORD) and data, ended by a zero identifier. The data of
// CB_ADDSTRING is an item's text in the ANSI code page.
std::vector<CDialogListItem> LoadDialogListItems(HINSTANCE module, UINT templateId) {
    std::vector<CDialogListItem> items;
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), DialogInitResource);
    const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    if (!data)
        return items;
    const BYTE* const end = data + ::SizeofResource(module, resource);
    constexpr size_t headerSize = sizeof(WORD) + sizeof(WORD) + sizeof(DWORD);
    while (static_cast<size_t>(end - data) >= headerSize) {
        WORD control = 0;
        WORD message = 0;
        DWORD length = 0;
        std::memcpy(&control, data, sizeof(control));
        std::memcpy(&message, data + sizeof(WORD), sizeof(message));
        std::memcpy(&length, data + 2 * sizeof(WORD), sizeof(length));
        data += headerSize;
        if (!control || length > static_cast<size_t>(end - data))
            break;
        if (message == ScriptComboAddString || message == CB_ADDSTRING) {
            const auto* text = reinterpret_cast<const char*>(data);
            items.push_back({control, FromAnsi(text, static_cast<int>(strnlen(text, length)))});
        }
        data += length;
    }
    return items;
}
