/*
 * Checks the exceptions of classlib from the outside: how they are caught, what they say and how
 * they are filled. The first test provokes real failures in an array and an archive and inspects
 * what arrives in the handlers. The others build exceptions directly, read their text through
 * GetErrorMessage, and run system error codes through OsErrorToException and ThrowOsError. The
 * tests share no state, so their order does not matter.
 */
#include "classlib/CArchive.h"
#include "classlib/CArchiveException.h"
#include "classlib/CFileException.h"
#include "classlib/CInvalidArgException.h"
#include "classlib/CMemFile.h"
#include "classlib/CStringArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each of these throws from code inside classlib.dll; the test exe catches
// by type, which needs the type information shared across the modules.
TEST(ExceptionAcrossModules, CaughtByExactTypeAndByBase) {
    // The array stays empty, so even index 0 is out of range for GetAt, and RemoveAt(3) fails in
    // the same way.
    CStringArray array;
    EXPECT_THROW(array.GetAt(0), CInvalidArgException);
    try {
        array.RemoveAt(3);
        ADD_FAILURE() << "nothing thrown";
    } catch (CException& e) {
        // The handler takes the base by reference: catching by value would slice the object and
        // lose the class that these checks ask for.
        EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CInvalidArgException)));
        EXPECT_STREQ(e.GetRuntimeClass()->m_lpszClassName, "CInvalidArgException");
    }

    // With no bytes in the file, extracting an int runs into the end at once.
    CMemFile empty;
    try {
        CArchive ar(&empty, CArchive::load);
        int value = 0;
        ar >> value;
        ADD_FAILURE() << "nothing thrown";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CException)));
        EXPECT_FALSE(e.IsKindOf(RUNTIME_CLASS(CFileException)));
    }
}

TEST(ExceptionMessages, CopiedAndCutToTheBuffer) {
    const CArchiveException archive(CArchiveException::endOfFile);
    wchar_t buffer[256];
    // Starts at 99 so that the later comparison with 0 proves that GetErrorMessage wrote to it.
    UINT help = 99;
    EXPECT_TRUE(archive.GetErrorMessage(buffer, 256, &help));
    EXPECT_EQ(help, 0u);
    EXPECT_EQ(std::wstring(buffer), L"An unexpected end of the archive was reached.");

    // Five elements hold four characters and the terminating zero, so the text is cut to "An u"
    // and the call still reports success.
    wchar_t small[5];
    EXPECT_TRUE(archive.GetErrorMessage(small, 5));
    EXPECT_EQ(std::wstring(small), L"An u");

    const CFileException file(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"C:\\x.txt");
    EXPECT_TRUE(file.GetErrorMessage(buffer, 256));
    EXPECT_EQ(std::wstring(buffer), L"The file could not be found. (C:\\x.txt)");

    // A cause with no text of its own still yields a message. Only a part of it is compared, so
    // the rest of the wording may change.
    const CArchiveException unknown(1234);
    EXPECT_TRUE(unknown.GetErrorMessage(buffer, 256));
    EXPECT_NE(std::wstring(buffer).find(L"unexpected error"), std::wstring::npos);
}

TEST(CFileExceptionCauses, MappedFromSystemErrors) {
    // Several system errors may share one cause: a missing path and an invalid name both become
    // badPath. ERROR_NOT_SUPPORTED stands for the codes that end up as genericException.
    const struct {
        LONG osError;
        int cause;
    } cases[] = {
        {NO_ERROR, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_INVALID_NAME, CFileException::badPath},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_INVALID_HANDLE, CFileException::invalidFile},
        {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
        {ERROR_DIR_NOT_EMPTY, CFileException::directoryFull},
        {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
        {ERROR_CRC, CFileException::hardIO},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_NOT_SUPPORTED, CFileException::genericException},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileException::OsErrorToException(c.osError), c.cause) << "error " << c.osError;

    try {
        CFileException::ThrowOsError(ERROR_DISK_FULL, L"full.bin");
    } catch (const CFileException& e) {
        // The exception carries the mapped cause beside the untouched system error, so a handler
        // can use either.
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
        EXPECT_EQ(e.m_lOsError, static_cast<LONG>(ERROR_DISK_FULL));
        EXPECT_TRUE(e.m_strFileName == L"full.bin");
    }
}

}  // namespace
