/*
 * Carries the cause of an archive failure with the archive's name, and turns the cause into a
 * message.
 */
#include "classlib/CArchiveException.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, const wchar_t* archiveName)
    : m_cause(cause), m_strFileName(archiveName) {}

BOOL CArchiveException::GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext) const {
    // The cause is the index, so the order here must follow the cause values of the class.
    static const wchar_t* const messages[] = {
        L"No error occurred.",
        L"An unexpected error occurred while reading or writing an archive.",
        L"An attempt was made to write to an archive opened for loading.",
        L"An unexpected end of the archive was reached.",
        L"An attempt was made to read from an archive opened for storing.",
        L"The archive holds data in an invalid format.",
        L"The archive holds an unexpected object.",
        L"The archive holds an object with an unexpected version.",
    };
    // Eight messages make 0 to 7 valid; a cause of -1 or 8 gets the generic text.
    const bool known = m_cause >= 0 && m_cause < static_cast<int>(std::size(messages));
    return CopyErrorMessage(known ? messages[m_cause] : messages[genericException], buffer, maxChars, helpContext);
}
