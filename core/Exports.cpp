#include "core/Exports.h"

#include "res/resource.h"

#include <classlib/AfxResourceHandle.h>

#include <algorithm>
#include <string_view>

namespace {

// Copies as lstrcpynW does (at most capacity - 1 characters and a zero);
// returns the smaller of the text's length and the capacity.
int CopyText(std::wstring_view text, wchar_t* buffer, UINT capacity) {
    const auto length = static_cast<UINT>(text.size());
    // Past length + 1 the copy is the same, and the int argument cannot
    // overflow.
    lstrcpynW(buffer, text.data(), static_cast<int>(std::min(capacity, length + 1)));
    return static_cast<int>(std::min(length, capacity));
}

}  // namespace

extern "C" int GetDescription(wchar_t* buffer, UINT capacity) {
    return CopyText(L"Automatic Image Montage.", buffer, capacity);
}

extern "C" int GetToolbarText(wchar_t* buffer, UINT capacity) {
    return CopyText(L"Tilora", buffer, capacity);
}

extern "C" HBITMAP GetToolbarBitmap() {
    try {
        const wchar_t* name = MAKEINTRESOURCEW(IDB_TOOLBAR);
        // A DIB section keeps the resource's 24-bit format instead of the
        // display's.
        return static_cast<HBITMAP>(
            LoadImageW(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    } catch (...) {
        return nullptr;
    }
}

extern "C" CSitewrightExtension* CreateExtensionObject() {
    try {
        return new CSitewrightExtension;
    } catch (...) {
        return nullptr;
    }
}

extern "C" void DeleteExtensionObject(CSitewrightExtension* object) {
    delete object;
}
