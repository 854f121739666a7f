#include "classlib/ModulePath.h"

#include "PathName.h"

#include <string>

CString AfxGetModulePath(HMODULE module) {
    // The call cuts the path to the buffer and says so only by filling it.
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    return CString(path.c_str(), static_cast<int>(length));
}

CString AfxGetProgramFolder() {
    return classlib::detail::FolderOf(AfxGetModulePath());
}
