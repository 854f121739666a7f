#include "classlib/FileIdentity.h"

#include "classlib/ScopedHandle.h"

#include <windows.h>

std::optional<FileIdentity> IdentityOf(const wchar_t* path) {
    // No access asked for: the attributes need none, and a file that others
    // hold open can still be identified. Backup semantics open folders too.
    const CKernelHandle file(CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file || !GetFileInformationByHandle(file.Get(), &information))
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
}
