/*
 * Finds a resource of the module and writes its bytes to a file, each lookup step running only
 * when the one before succeeded.
 */
#include "publish/ResourceFile.h"

#include "core/Folders.h"

#include <classlib/AfxResourceHandle.h>
#include <classlib/CFile.h>
#include <classlib/CFileException.h>

#include <windows.h>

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
    try {
        // An existing file is emptied first, so a longer old one leaves no tail.
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes, size);
        file.Flush();
        // Closed inside the try, so that a file exception from closing also gives false.
        file.Close();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
