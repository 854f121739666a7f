/*
 * Exercises CCopyBatch, which queues pairs of source and target with Add and copies them in Run.
 * The tests write sources to "from" and expect targets in "to", both below a temporary folder,
 * then read the targets back. Last-write times are set by hand, because they decide together with
 * the size whether a target is copied again. The batch creates no target folders, so a test makes
 * "to" itself unless writing an old target has already done so.
 */
#include "FileTree.h"
#include "CStringPrinting.h"

#include "publish/CopyBatch.h"
#include "publish/FileCopy.h"

#include <classlib/ScopedHandle.h>

#include <gtest/gtest.h>

#include <string>
#include <windows.h>

namespace {

// If the file can't be queried, the failure is recorded and a zero time is returned.
FILETIME LastWrite(const CString& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    EXPECT_TRUE(GetFileAttributesExW(path, GetFileExInfoStandard, &data));
    return data.ftLastWriteTime;
}

void SetLastWrite(const CString& path, FILETIME time) {
    const CKernelHandle file(
        CreateFileW(path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file);
    ASSERT_TRUE(SetFileTime(file.Get(), nullptr, nullptr, &time));
}

// Splits a 64-bit tick count into the two halves of a FILETIME: the cast to DWORD keeps the low 32
// bits and the shift yields the high ones.
FILETIME Time(ULONGLONG ticks) {
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

bool SameTime(FILETIME a, FILETIME b) {
    return CompareFileTime(&a, &b) == 0;
}

class CopyBatch : public ::testing::Test {
protected:
    // Sources share one fixed time unless a test passes its own, so a time difference between
    // files is there only when a test asks for it.
    CString Source(const wchar_t* name, std::string_view bytes, ULONGLONG ticks = 132000000000000000ull) {
        const CString path = temp.Path() + L"from\\" + name;
        WriteFileBytes(path, bytes);
        SetLastWrite(path, Time(ticks));
        return path;
    }
    CString Target(const wchar_t* name) const { return temp.Path() + L"to\\" + name; }

    void Copy(const CString& source, const CString& target) {
        CCopyBatch copies;
        copies.Add(source, target);
        copies.Run();
    }

    const CTempFolder temp;
};

TEST_F(CopyBatch, CopiesKeepTheSourcesLastWriteTime) {
    // This time lies in the past, so a target stamped with the moment of copying would not match
    // it.
    const CString source = Source(L"a.jpg", "picture", 132500000000000000ull);
    CreateDirectoryW(temp.Path() + L"to", nullptr);
    Copy(source, Target(L"a.jpg"));
    EXPECT_EQ(ReadFileBytes(Target(L"a.jpg")), "picture");
    EXPECT_TRUE(SameTime(LastWrite(Target(L"a.jpg")), LastWrite(source)));
}

// A target left in place keeps bytes of its own that a copy would replace:
// that tells a skipped copy from a repeated one.
TEST_F(CopyBatch, LeavesATargetInPlaceOnlyWhenSizeAndTimeEqualTheSources) {
    struct Case {
        const char* what;
        const char* target;
        ULONGLONG targetTicks;
        bool leftInPlace;
    } const cases[] = {
        {"same size and time", "PICTURE", 132000000000000000ull, true},
        {"same size, older", "PICTURE", 131000000000000000ull, false},
        {"same size, newer", "PICTURE", 133000000000000000ull, false},
        {"same time, other size", "PICTURES", 132000000000000000ull, false},
        {"same time, empty", "", 132000000000000000ull, false},
    };
    // The source has 7 bytes and the default time. "PICTURE" is also 7 bytes, so there only the
    // time decides, while "PICTURES" has 8 and must be replaced even at the same time.
    const CString source = Source(L"a.jpg", "picture");
    for (const Case& c : cases) {
        WriteFileBytes(Target(L"a.jpg"), c.target);
        SetLastWrite(Target(L"a.jpg"), Time(c.targetTicks));
        Copy(source, Target(L"a.jpg"));
        EXPECT_EQ(ReadFileBytes(Target(L"a.jpg")), c.leftInPlace ? c.target : "picture") << c.what;
        EXPECT_TRUE(SameTime(LastWrite(Target(L"a.jpg")), c.leftInPlace ? Time(c.targetTicks) : LastWrite(source)))
            << c.what;
    }
}

TEST_F(CopyBatch, FindsATargetWhoseNameDiffersInCase) {
    const CString source = Source(L"a.jpg", "picture");
    WriteFileBytes(Target(L"A.JPG"), "PICTURE");
    // Size and time now equal the source's, so the capitals survive only if the existing file is
    // found under its other spelling.
    SetLastWrite(Target(L"A.JPG"), LastWrite(source));
    Copy(source, Target(L"a.jpg"));
    EXPECT_EQ(ReadFileBytes(Target(L"a.jpg")), "PICTURE");
}

TEST_F(CopyBatch, TheLastSourceThatCanBeCopiedDecidesATargetsContents) {
    const CString first = Source(L"first.jpg", "first");
    const CString second = Source(L"second.jpg", "second");
    const CString missing = temp.Path() + L"from\\missing.jpg";
    CreateDirectoryW(temp.Path() + L"to", nullptr);

    CCopyBatch copies;
    // one.jpg and ONE.jpg are the same target, and the later source wins. For two.jpg the later
    // source is missing, so the earlier one counts. three.jpg has no source that exists, so no
    // file appears.
    copies.Add(first, Target(L"one.jpg"));
    copies.Add(second, Target(L"ONE.jpg"));
    copies.Add(second, Target(L"two.jpg"));
    copies.Add(missing, Target(L"two.jpg"));
    copies.Add(missing, Target(L"three.jpg"));
    copies.Run();

    EXPECT_EQ(ReadFileBytes(Target(L"one.jpg")), "second");
    EXPECT_EQ(ReadFileBytes(Target(L"two.jpg")), "second");
    EXPECT_FALSE(FileExists(Target(L"three.jpg")));
}

TEST_F(CopyBatch, SkipsACopyThatFailsAndGoesOn) {
    const CString locked = Target(L"locked.jpg");
    WriteFileBytes(locked, "old");
    {
        // Share mode 0 makes other attempts to open the file fail. The handle closes at the end of
        // the block, before the content is read back.
        const CKernelHandle holder(CreateFileW(locked, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(holder);
        CCopyBatch copies;
        copies.Add(Source(L"locked.jpg", "new"), locked);
        copies.Add(temp.Path() + L"from\\missing.jpg", Target(L"missing.jpg"));
        // This copy has to arrive although the two queued before it fail.
        copies.Add(Source(L"b.jpg", "b"), Target(L"b.jpg"));
        copies.Add(Source(L"c.jpg", "c"), temp.Path() + L"no\\such\\folder\\c.jpg");
        copies.Run();
    }
    EXPECT_EQ(ReadFileBytes(locked), "old") << "a target held by another stays as it was";
    EXPECT_EQ(ReadFileBytes(Target(L"b.jpg")), "b");
    EXPECT_FALSE(FileExists(Target(L"missing.jpg")));
    EXPECT_FALSE(FolderExists(temp.Path() + L"no"));
}

TEST_F(CopyBatch, CopiesManyFilesAsOneAfterTheOtherWould) {
    // Enough files for several threads, and files larger than one buffer.
    CreateDirectoryW(temp.Path() + L"to", nullptr);
    CCopyBatch copies;
    std::vector<std::string> contents;
    for (int i = 0; i < 200; ++i) {
        std::string bytes = "file " + std::to_string(i) + " ";
        // Files 0, 50, 100 and 150 get 2 MiB plus i bytes, the others 100 + i, so file 7 has 107.
        // The padding letter changes with i as well, so a mix-up between files shows in both size
        // and content.
        bytes.resize(i % 50 == 0 ? (1 << 20) * 2 + static_cast<std::size_t>(i) : 100u + static_cast<std::size_t>(i),
                     static_cast<char>('a' + i % 26));
        const std::wstring name = L"f" + std::to_wstring(i) + L".jpg";
        copies.Add(Source(name.c_str(), bytes), Target(name.c_str()));
        contents.push_back(std::move(bytes));
    }
    copies.Run();
    for (int i = 0; i < 200; ++i) {
        const std::wstring name = L"f" + std::to_wstring(i) + L".jpg";
        EXPECT_EQ(ReadFileBytes(Target(name.c_str())), contents[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(CopyBatch, ARunEmptiesTheQueue) {
    const CString source = Source(L"a.jpg", "a");
    CreateDirectoryW(temp.Path() + L"to", nullptr);
    CCopyBatch copies;
    copies.Add(source, Target(L"a.jpg"));
    copies.Run();
    // With the target gone, a pair still in the queue would bring it back on the second run.
    DeleteFileW(Target(L"a.jpg"));
    copies.Run();
    EXPECT_FALSE(FileExists(Target(L"a.jpg")));
}

}  // namespace
