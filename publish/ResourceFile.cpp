#include "publish/ResourceFile.h"

#include "core/Folders.h"

#include <classlib/AfxResourceHandle.h>
#include <classlib/CFile.h>
#include <classlib/CFileException.h>
#include <classlib/ScopedHandle.h>

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// Whether the file holds exactly those bytes. Reading them back costs less
// than writing and flushing the file again, which took 1 to 3.5 ms of each
// publication of a site under Wine.
bool Holds(const CString& path, const void* bytes, DWORD size) {
    const CKernelHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER length{};
    if (!file || !GetFileSizeEx(file.Get(), &length) || length.QuadPart != size)
        return false;
    std::vector<BYTE> held(size);
    DWORD read = 0;
    return ReadFile(file.Get(), held.data(), size, &read, nullptr) && read == size &&
           std::memcmp(held.data(), bytes, size) == 0;
}

}  // namespace

bool WriteResourceFile(const wchar_t* name, const wchar_t* type, const CString& folder) {
    const HINSTANCE module = AfxFindResourceHandle(name, type);
    const HRSRC resource = module ? FindResourceW(module, name, type) : nullptr;
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return true;
    const DWORD size = SizeofResource(module, resource);

    CString path = PathInFolder(folder, name);
    path.MakeLower();
    if (Holds(path, bytes, size))
        return true;
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes, size);
        file.Flush();
        file.Close();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
