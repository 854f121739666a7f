/*
 * Wraps a Win32 file handle and turns failed system calls into CFileException. An m_hFile of
 * INVALID_HANDLE_VALUE means closed, and Open, Close and Abort keep the handle and the stored full
 * path in step. Open reports failure by its result; the constructor that takes a name throws
 * instead, as do the transfer and positioning calls.
 */
#include "classlib/CFile.h"

#include "classlib/CFileException.h"
#include "PathName.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

DWORD AccessOf(UINT flags) {
    // The two low bits choose the access; a value that is neither modeRead nor modeWrite gets both
    // rights.
    switch (flags & 3) {
    case CFile::modeRead:
        return GENERIC_READ;
    case CFile::modeWrite:
        return GENERIC_WRITE;
    default:
        return GENERIC_READ | GENERIC_WRITE;
    }
}

DWORD ShareOf(UINT flags) {
    switch (flags & 0x70) {
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    // Any other sharing value opens the file exclusively.
    default:
        return 0;
    }
}

DWORD DispositionOf(UINT flags) {
    if (!(flags & CFile::modeCreate))
        return OPEN_EXISTING;
    // modeNoTruncate matters only together with modeCreate: an existing file is then opened with
    // its contents kept instead of being emptied.
    return (flags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

CFile::CFile() noexcept : m_hFile(INVALID_HANDLE_VALUE) {}

CFile::CFile(const wchar_t* fileName, UINT openFlags) : CFile() {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile() {
    Abort();
}

BOOL CFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error) {
    // A file still open is closed first, and an error in closing it is ignored.
    Abort();
    m_strFileName = classlib::detail::FullPathOf(fileName);
    // Child processes can inherit the handle unless modeNoInherit is given.
    SECURITY_ATTRIBUTES security{sizeof(security), nullptr, (openFlags & modeNoInherit) ? FALSE : TRUE};
    m_hFile = CreateFileW(fileName, AccessOf(openFlags), ShareOf(openFlags), &security, DispositionOf(openFlags),
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile != INVALID_HANDLE_VALUE)
        return TRUE;
    // Taken at once, before another call can replace the thread's last error.
    const LONG osError = static_cast<LONG>(GetLastError());
    if (error)
        *error = CFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
    m_strFileName.Empty();
    return FALSE;
}

// Call it directly after the failing system call, since it reads the thread's last error.
void CFile::ThrowLastError() const {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

// Returns 0 at the end of the file without throwing. A count of 0 returns before the null check,
// so a null buffer is accepted then.
UINT CFile::Read(void* buffer, UINT count) {
    if (count == 0)
        return 0;
    if (!buffer)
        throw CFileException(CFileException::genericException, ERROR_INVALID_PARAMETER, m_strFileName);
    DWORD read = 0;
    if (!ReadFile(m_hFile, buffer, count, &read, nullptr))
        ThrowLastError();
    return read;
}

void CFile::Write(const void* buffer, UINT count) {
    if (count == 0)
        return;
    if (!buffer)
        throw CFileException(CFileException::genericException, ERROR_INVALID_PARAMETER, m_strFileName);
    DWORD written = 0;
    if (!WriteFile(m_hFile, buffer, count, &written, nullptr))
        ThrowLastError();
    // A write that succeeds but is short is reported as a full disk.
    if (written < count)
        throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    // The origin goes straight to SetFilePointerEx, so begin, current and end must match
    // FILE_BEGIN, FILE_CURRENT and FILE_END.
    if (from > end || !SetFilePointerEx(m_hFile, distance, &position, from))
        throw CFileException(CFileException::badSeek, static_cast<LONG>(GetLastError()), m_strFileName);
    return static_cast<ULONGLONG>(position.QuadPart);
}

void CFile::SeekToBegin() {
    Seek(0, begin);
}

ULONGLONG CFile::SeekToEnd() {
    return Seek(0, end);
}

ULONGLONG CFile::GetLength() const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size))
        ThrowLastError();
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::SetLength(ULONGLONG newLength) {
    const ULONGLONG position = GetPosition();
    // SetEndOfFile cuts or extends at the current position, so the position is moved there and put
    // back afterwards. From position 500, a new length of 200 leaves it at 200, while 800 returns
    // it to 500.
    Seek(static_cast<LONGLONG>(newLength), begin);
    const BOOL done = SetEndOfFile(m_hFile);
    // Saved before the Seek below can overwrite it.
    const DWORD osError = GetLastError();
    Seek(static_cast<LONGLONG>(position < newLength ? position : newLength), begin);
    if (!done)
        CFileException::ThrowOsError(static_cast<LONG>(osError), m_strFileName);
}

ULONGLONG CFile::GetPosition() const {
    LARGE_INTEGER position;
    // A move by zero from the current position reports it without changing it.
    if (!SetFilePointerEx(m_hFile, LARGE_INTEGER{}, &position, FILE_CURRENT))
        ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

void CFile::Flush() {
    if (m_hFile != INVALID_HANDLE_VALUE && !FlushFileBuffers(m_hFile))
        ThrowLastError();
}

void CFile::Close() {
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    const BOOL closed = CloseHandle(m_hFile);
    const LONG osError = static_cast<LONG>(GetLastError());
    // The object is marked closed before a failure is thrown, so the handle is not closed twice;
    // the name is copied first because the exception needs it.
    m_hFile = INVALID_HANDLE_VALUE;
    const CString fileName = m_strFileName;
    m_strFileName.Empty();
    if (!closed)
        CFileException::ThrowOsError(osError, fileName);
}

// Closes without reporting errors, which lets the destructor and Open use it.
void CFile::Abort() noexcept {
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_strFileName.Empty();
}

CString CFile::GetFilePath() const {
    return m_strFileName;
}

CString CFile::GetFileName() const {
    return classlib::detail::NameOf(m_strFileName);
}

CString CFile::GetFileTitle() const {
    return classlib::detail::TitleOf(GetFileName());
}

void CFile::Rename(const wchar_t* oldName, const wchar_t* newName) {
    if (!MoveFileW(oldName, newName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), oldName);
}

void CFile::Remove(const wchar_t* fileName) {
    if (!DeleteFileW(fileName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}
