/*
 * Exercises files on disk, files in memory and directory searches against real system behaviour.
 * The disk tests run in a fixture that makes an empty folder for each test and offers helpers to
 * write and read whole files there, so a test can check the result of one CFile through another.
 * The helpers open and close their own file on each call, which makes the sharing modes and
 * lifetimes of the files in the tests matter. The memory file needs no folder and is tested
 * without the fixture.
 */
#include "classlib/CFile.h"
#include "classlib/CFileException.h"
#include "classlib/CFileFind.h"
#include "classlib/CMemFile.h"
#include "classlib/ScopedHandle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A fresh folder below the temporary folder (inside the Wine prefix),
// removed with everything in it afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name keeps the folders of different tests apart. The closing backslash is
        // part of the path, which lets PathOf simply append a name.
        folder = CString(temp) + L"classlib_" + CString(test->name()) + L"\\";
        // Clears what an interrupted run may have left; CreateDirectoryW fails when the folder
        // already exists.
        RemoveTree(folder);
        ASSERT_TRUE(CreateDirectoryW(folder, nullptr));
    }

    void TearDown() override { RemoveTree(folder); }

    CString PathOf(const wchar_t* name) const { return folder + name; }

    // Creates or replaces the file. The local CFile closes it on return, so a test can open it
    // again at once in any sharing mode.
    void WriteText(const wchar_t* name, const std::string& content) const {
        CFile file(PathOf(name), CFile::modeCreate | CFile::modeWrite);
        file.Write(content.data(), static_cast<UINT>(content.size()));
    }

    // Reads the whole file in one call, sized by its length. Sharing everything keeps this helper
    // from shutting out other handles to the file.
    std::string ReadText(const wchar_t* name) const {
        CFile file(PathOf(name), CFile::modeRead | CFile::shareDenyNone);
        std::string content(static_cast<std::size_t>(file.GetLength()), '\0');
        EXPECT_EQ(file.Read(content.data(), static_cast<UINT>(content.size())), content.size());
        return content;
    }

    // Deletes depth first and expects a path that ends in a backslash. For a folder that does not
    // exist the search handle is invalid, the loop is skipped and the final removal simply fails,
    // which is why SetUp can call it unconditionally.
    static void RemoveTree(const CString& path) {
        WIN32_FIND_DATAW data;
        const CFindHandle find(FindFirstFileW(path + L"*", &data));
        if (find) {
            do {
                const CString name(data.cFileName);
                // Following these two entries would recurse into the same folder or climb into its
                // parent. The continue still evaluates the loop condition, so the search moves on.
                if (name == L"." || name == L"..")
                    continue;
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(path + name + L"\\");
                else
                    DeleteFileW(path + name);
            } while (FindNextFileW(find.Get(), &data));
        }
        // Succeeds only on an empty folder, so the contents have to go first.
        RemoveDirectoryW(path);
    }

    CString folder;
};

using CFileTest = TempFolder;

TEST_F(CFileTest, WritesReadsSeeksAndReportsItsPath) {
    CFile file;
    ASSERT_TRUE(file.Open(PathOf(L"data.bin"), CFile::modeCreate | CFile::modeReadWrite));
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetPosition(), 10u);
    file.SeekToBegin();
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    // Two bytes before the end of ten is position 8. The next read asks for 16 bytes and gets the
    // remaining 2, and the one after it gets 0 instead of an exception.
    EXPECT_EQ(file.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(file.Read(buffer, 16), 2u) << "a short count at the end";
    EXPECT_EQ(file.Read(buffer, 16), 0u);
    EXPECT_EQ(file.Seek(3, CFile::begin), 3u);
    EXPECT_EQ(file.Seek(2, CFile::current), 5u);
    EXPECT_EQ(file.SeekToEnd(), 10u);
    // The position was 10, beyond the new end, and moves back to 4 with it.
    file.SetLength(4);
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_TRUE(file.GetFilePath() == PathOf(L"data.bin"));
    EXPECT_TRUE(file.GetFileName() == L"data.bin");
    EXPECT_TRUE(file.GetFileTitle() == L"data");
    file.Flush();
    file.Close();
    EXPECT_EQ(file.m_hFile, INVALID_HANDLE_VALUE);
    // Reopens the file by name, which proves that the shortened content reached the disk.
    EXPECT_EQ(ReadText(L"data.bin"), "0123");
}

TEST_F(CFileTest, CreateTruncatesUnlessNoTruncate) {
    WriteText(L"a.txt", "old content");
    {
        CFile keep(PathOf(L"a.txt"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        EXPECT_EQ(keep.GetLength(), 11u);
        // Opening leaves the position at the start even with modeNoTruncate; without this seek the
        // "!" would replace the first "o".
        keep.SeekToEnd();
        keep.Write("!", 1);
    }
    EXPECT_EQ(ReadText(L"a.txt"), "old content!");
    { CFile truncate(PathOf(L"a.txt"), CFile::modeCreate | CFile::modeWrite); }
    EXPECT_EQ(ReadText(L"a.txt"), "");
}

TEST_F(CFileTest, OpenFailureIsReportedWithCauseAndName) {
    CFile file;
    // One error object serves two failing calls, so the second check also shows that its cause is
    // overwritten. The file object likewise stays usable after a failed Open.
    CFileException error;
    EXPECT_FALSE(file.Open(PathOf(L"missing.txt"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(error.m_strFileName == PathOf(L"missing.txt"));
    // Here a folder on the way is missing, not the file itself, and the system reports that as a
    // different error.
    EXPECT_FALSE(file.Open(PathOf(L"no\\such\\folder.txt"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_FALSE(file.Open(PathOf(L"missing.txt"), CFile::modeRead)) << "no error object is fine";

    try {
        CFile thrown(PathOf(L"missing.txt"), CFile::modeRead);
        ADD_FAILURE() << "the constructor must throw";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
}

TEST_F(CFileTest, WriteFailureThrows) {
    WriteText(L"readonly.txt", "x");
    // Opening succeeds because the file may be read; the failure comes only with the write, so it
    // has to arrive as an exception and not through Open.
    CFile file(PathOf(L"readonly.txt"), CFile::modeRead);
    try {
        file.Write("abc", 3);
        ADD_FAILURE() << "writing through a read-only handle must throw";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
        EXPECT_TRUE(e.m_strFileName == PathOf(L"readonly.txt"));
    }
}

TEST_F(CFileTest, SharingModesAndTheDestructorRelease) {
    const CString path = PathOf(L"shared.txt");
    WriteText(L"shared.txt", "x");
    {
        CFile exclusive(path, CFile::modeRead | CFile::shareExclusive);
        CFile second;
        CFileException error;
        // The second open shares everything itself; it is refused because the first handle allows
        // no sharing.
        EXPECT_FALSE(second.Open(path, CFile::modeRead | CFile::shareDenyNone, &error));
        EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    }
    // Asking for exclusive access makes this a strict test: a handle still open from the block
    // above would cause a sharing violation.
    CFile again;
    EXPECT_TRUE(again.Open(path, CFile::modeRead | CFile::shareExclusive)) << "the destructor closed the handle";
    again.Abort();
    EXPECT_EQ(again.m_hFile, INVALID_HANDLE_VALUE);
}

TEST_F(CFileTest, RenameAndRemove) {
    WriteText(L"before.txt", "content");
    CFile::Rename(PathOf(L"before.txt"), PathOf(L"after.txt"));
    EXPECT_EQ(ReadText(L"after.txt"), "content");
    // The old name is gone after the first rename, so the same source now fails.
    EXPECT_THROW(CFile::Rename(PathOf(L"before.txt"), PathOf(L"other.txt")), CFileException);
    CFile::Remove(PathOf(L"after.txt"));
    EXPECT_EQ(GetFileAttributesW(PathOf(L"after.txt")), INVALID_FILE_ATTRIBUTES);
    try {
        CFile::Remove(PathOf(L"after.txt"));
        ADD_FAILURE() << "removing a missing file must throw";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
}

TEST(CMemFile, GrowsSeeksAndHandsItsBytesOut) {
    CMemFile file;
    file.Write("abc", 3);
    EXPECT_EQ(file.GetLength(), 3u);
    // Seeking past the end is allowed, and the write at position 5 extends the file to 6 bytes.
    // Bytes 3 and 4, which nobody wrote, read as zero.
    EXPECT_EQ(file.Seek(5, CFile::begin), 5u);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 6u) << "writing past the end fills the gap";
    file.SeekToBegin();
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 6u);
    // The explicit length keeps the embedded zeros in the comparison; a plain C string would stop
    // after "abc".
    EXPECT_EQ(std::string(buffer, 6), std::string("abc\0\0z", 6));
    EXPECT_EQ(file.Read(buffer, 8), 0u);
    // From 6 back to 5. The following seek of -7 would land on -2, and a position before the start
    // is an error.
    EXPECT_EQ(file.Seek(-1, CFile::current), 5u);
    EXPECT_THROW(file.Seek(-7, CFile::current), CFileException);
    EXPECT_EQ(file.GetPosition(), 5u) << "a failed seek leaves the position";
    file.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    // Detach gives the bytes to the caller and leaves the file empty, ready for the Attach below.
    const std::vector<BYTE> bytes = file.Detach();
    EXPECT_EQ(bytes, (std::vector<BYTE>{'a', 'b'}));
    EXPECT_EQ(file.GetLength(), 0u);

    const BYTE data[] = {1, 2, 3};
    file.Attach(data, 3);
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(buffer[1], 2);
    CFileException error;
    EXPECT_FALSE(file.Open(L"x", CFile::modeRead, &error)) << "a memory file has no name to open";
}

using CFileFindTest = TempFolder;

TEST_F(CFileFindTest, ListsEveryEntryWithClassicLoop) {
    WriteText(L"a.txt", "1");
    WriteText(L"b.tar.gz", "22");
    ASSERT_TRUE(CreateDirectoryW(PathOf(L"sub"), nullptr));

    std::set<std::wstring> names;
    std::set<std::wstring> directories;
    std::set<std::wstring> dots;
    CFileFind find;
    // FindFile only tells whether anything matched; the first entry becomes current with the first
    // FindNextFile.
    BOOL more = find.FindFile(PathOf(L"*.*"));
    ASSERT_TRUE(more);
    while (more) {
        // The result says whether another entry follows, not whether this one is valid. The body
        // must therefore also run after FALSE, or the last entry would be lost.
        more = find.FindNextFile();
        const std::wstring name = find.GetFileName().GetString();
        // The insertion fails for a name already in the set, so an entry listed twice is noticed.
        EXPECT_TRUE(names.insert(name).second);
        if (find.IsDirectory())
            directories.insert(name);
        if (find.IsDots())
            dots.insert(name);
        EXPECT_TRUE(find.GetFilePath() == folder + find.GetFileName());
        if (name == L"b.tar.gz") {
            // Only the last extension is dropped from the title, so "b.tar.gz" becomes "b.tar".
            EXPECT_TRUE(find.GetFileTitle() == L"b.tar");
            EXPECT_EQ(find.GetLength(), 2u);
            FILETIME listed{};
            ASSERT_TRUE(find.GetLastWriteTime(&listed));
            WIN32_FILE_ATTRIBUTE_DATA data{};
            ASSERT_TRUE(GetFileAttributesExW(find.GetFilePath(), GetFileExInfoStandard, &data));
            EXPECT_EQ(CompareFileTime(&listed, &data.ftLastWriteTime), 0);
        }
    }
    EXPECT_EQ(names, (std::set<std::wstring>{L".", L"..", L"a.txt", L"b.tar.gz", L"sub"}))
        << "the last entry is current after FindNextFile returned FALSE";
    EXPECT_EQ(directories, (std::set<std::wstring>{L".", L"..", L"sub"}));
    EXPECT_EQ(dots, (std::set<std::wstring>{L".", L".."}));
    EXPECT_FALSE(find.FindNextFile());
}

TEST_F(CFileFindTest, PatternsAndNoMatch) {
    WriteText(L"one.jpg", "");
    WriteText(L"two.png", "");
    CFileFind find;
    ASSERT_TRUE(find.FindFile(PathOf(L"*.jpg")));
    EXPECT_FALSE(find.FindNextFile()) << "one match: nothing remains after it";
    EXPECT_TRUE(find.GetFileName() == L"one.jpg");
    // Reusing the object starts a new search, and its failure also clears the entry of the
    // previous one: the file name is empty afterwards.
    EXPECT_FALSE(find.FindFile(PathOf(L"*.gif")));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_TRUE(find.GetFileName().IsEmpty());
    // Recognisable values show that a failing GetLastWriteTime leaves the caller's variable alone.
    FILETIME untouched{7, 7};
    EXPECT_FALSE(find.GetLastWriteTime(&untouched));
    EXPECT_EQ(untouched.dwLowDateTime, 7u);
    find.Close();
    EXPECT_FALSE(find.FindFile(PathOf(L"missing\\*.*")));
}

}  // namespace
