/*
 * Describes a failed file operation by a cause, the system's error code and the file name.
 * ThrowOsError maps the code to a cause through OsErrorToException and throws; GetErrorMessage
 * later builds the text from the cause and the name.
 */
#include "classlib/CFileException.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG osError, const wchar_t* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

BOOL CFileException::GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext) const {
    // The cause is the index, so a new cause needs its message at the same place.
    static const wchar_t* const messages[] = {
        L"No error occurred.",
        L"An unexpected error occurred while accessing the file.",
        L"The file could not be found.",
        L"The path is invalid.",
        L"Too many files are open.",
        L"Access to the file was denied.",
        L"An invalid file handle was used.",
        L"The current folder cannot be removed.",
        L"The folder is full.",
        L"The file position could not be set.",
        L"A hardware error occurred while accessing the file.",
        L"A sharing violation occurred while accessing the file.",
        L"A locking violation occurred while accessing the file.",
        L"The disk is full.",
        L"The end of the file was reached.",
    };
    // Fifteen messages make 0 to 14 valid; other causes get the generic text.
    const bool known = m_cause >= 0 && m_cause < static_cast<int>(std::size(messages));
    CString text = known ? messages[m_cause] : messages[genericException];
    // The name comes last, so a short buffer cuts it before the message: "The disk is full.
    // (C:\data\a.txt)".
    if (!m_strFileName.IsEmpty())
        text.AppendFormat(L" (%s)", m_strFileName.GetString());
    return CopyErrorMessage(text, buffer, maxChars, helpContext);
}

// Many system codes share one cause, so the mapping cannot be reversed; code that needs the exact
// reason has to use the stored system error.
int CFileException::OsErrorToException(LONG osError) {
    switch (osError) {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        // Unreachable network names and names that are malformed or too long also count as a bad
        // path.
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_CANNOT_MAKE:
        // A target that already exists is reported as denied access, as is a write-protected disk.
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    // A folder that is not empty, as when removing it fails, maps to directoryFull.
    case ERROR_DIR_NOT_EMPTY:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
        return badSeek;
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
    case ERROR_SHARING_BUFFER_EXCEEDED:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_LOCK_FAILED:
        return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        // Codes not listed here lose their detail in the cause, but ThrowOsError still passes the
        // original code along.
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG osError, const wchar_t* fileName) {
    throw CFileException(OsErrorToException(osError), osError, fileName);
}
