#include "publish/ResourceFile.h"

#include "core/Folders.h"
#include "core/WholeFile.h"

#include <classlib/AfxResourceHandle.h>
#include <classlib/CFile.h>
#include <classlib/CFileException.h>

#include <windows.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

// Whether the file holds exactly those bytes. Reading them back costs less
// than writing and flushing the file again, which took 1 to 3.5 ms of each
// publication of a site under Wine.
bool Holds(const CString& path, const void* bytes, DWORD size) {
    const std::optional<std::vector<unsigned char>> held = ReadWholeFile(path);
    return held && held->size() == size && std::memcmp(held->data(), bytes, size) == 0;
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
