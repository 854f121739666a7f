/*
 * Reads or writes a file in one go and turns the class library's file exceptions into a HostError
 * with the path and cause.
 */
#include "WholeFiles.h"

#include "HostError.h"

#include <classlib/CFile.h>
#include <classlib/CFileException.h>

#include <limits>

namespace {

// The cause without the file's name, which the message gives already.
CString FileErrorText(const CFileException& error) {
    // A negative value means that no system error code was recorded; the exception's own
    // description then serves, cut before the bracketed file name if that is found.
    if (error.m_lOsError >= 0)
        return SystemErrorText(static_cast<DWORD>(error.m_lOsError));
    CString said = DescribeException(error);
    const int name = said.Find(L" (" + error.m_strFileName);
    return L": " + (name > 0 ? said.Left(name) : said);
}

}  // namespace

std::vector<BYTE> ReadWholeFile(const CString& path) {
    try {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        const ULONGLONG length = file.GetLength();
        // Read takes its size as a UINT, so a longer file could not be asked for in one call.
        if (length > std::numeric_limits<UINT>::max())
            throw HostError(L"the file is too large: " + path);
        std::vector<BYTE> bytes(static_cast<std::size_t>(length));
        if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
            throw HostError(L"the file changed while being read: " + path);
        return bytes;
    } catch (const CFileException& error) {
        throw HostError(L"cannot read " + path + FileErrorText(error));
    }
}

void WriteWholeFile(const CString& path, const void* data, std::size_t size) {
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write(data, static_cast<UINT>(size));
        // Closed explicitly, so that a failure on closing is raised inside the try and becomes a
        // HostError.
        file.Close();
    } catch (const CFileException& error) {
        throw HostError(L"cannot write " + path + FileErrorText(error));
    }
}
