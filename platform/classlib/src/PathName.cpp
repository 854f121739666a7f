/*
 * Splits paths as plain text at the last backslash or slash, so FolderOf plus NameOf gives back
 * the input; only FullPathOf asks the system.
 */
#include "PathName.h"

#include <algorithm>

namespace classlib::detail {

namespace {

// ReverseFind gives -1 for a missing character, so max picks the later separator, or -1 when there
// is none.
int LastSeparator(const CString& path) {
    return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

}  // namespace

CString FullPathOf(const wchar_t* path) {
    // With no buffer the call returns the size needed, terminator included; the second call
    // returns the length without it.
    const DWORD size = GetFullPathNameW(path, 0, nullptr, nullptr);
    if (size == 0)
        return CString(path);
    CString full;
    const DWORD length = GetFullPathNameW(path, size, full.GetBufferSetLength(static_cast<int>(size)), nullptr);
    full.ReleaseBuffer(length < size ? static_cast<int>(length) : -1);
    return full;
}

CString FolderOf(const CString& path) {
    // Without a separator this is Left(0), and NameOf becomes Mid(0), the whole path.
    return path.Left(LastSeparator(path) + 1);
}

CString NameOf(const CString& path) {
    return path.Mid(LastSeparator(path) + 1);
}

CString TitleOf(const CString& fileName) {
    const int dot = fileName.ReverseFind(L'.');
    return dot < 0 ? fileName : fileName.Left(dot);
}

}  // namespace classlib::detail
