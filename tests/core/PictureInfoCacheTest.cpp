#include "FileTree.h"

#include "core/PictureInfoCache.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What a read gives, with a mark that Restore looks for, as a damaged store
// may give back bytes that no read gives.
struct TestInfo {
    int mark = 0;
};

constexpr int kReadMark = 7;

std::mutex readsLock;
std::map<std::wstring, int> reads;

TestInfo CountedRead(const wchar_t* file, std::wstring*) {
    const std::lock_guard lock(readsLock);
    ++reads[file];
    return {kReadMark};
}

bool MarkedRestore(const unsigned char* bytes, TestInfo& info) {
    std::memcpy(&info, bytes, sizeof info);
    return info.mark == kReadMark;
}

using Cache = CPictureInfoCache<TestInfo, CountedRead, MarkedRestore>;

// The store the tests' caches keep, unless a test names another.
constexpr const wchar_t* kStore = L"Tilora\\picture-headers.bin";

// Each cache made here is one run of the host; the store lies in a local
// application data folder of the test's own.
class PictureInfoCache : public ::testing::Test {
protected:
    PictureInfoCache() {
        wchar_t saved[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH);
        m_hadFolder = length > 0 && length < MAX_PATH;
        m_savedFolder = saved;
        const CString folder = appData.Path() + L"local";
        CreateDirectoryW(folder, nullptr);
        SetEnvironmentVariableW(L"LOCALAPPDATA", folder);
        reads.clear();
    }
    ~PictureInfoCache() override {
        SetEnvironmentVariableW(L"LOCALAPPDATA", m_hadFolder ? m_savedFolder.c_str() : nullptr);
    }

    // The page's pictures, written as files.
    std::vector<std::wstring> Pictures(int page, int count) const {
        std::vector<std::wstring> files;
        for (int i = 0; i < count; ++i) {
            const CString path = pictures.Path() + L"page" + std::to_wstring(page).c_str() + L"\\" +
                                 std::to_wstring(i).c_str() + L".jpg";
            WriteFileBytes(path, "picture");
            files.emplace_back(path.GetString());
        }
        return files;
    }

    static void Update(Cache& cache, const std::vector<std::wstring>& files) {
        cache.Update(std::vector<std::wstring_view>(files.begin(), files.end()));
    }

    // A run that brings the pages' pictures up to date page by page, as the
    // galleries of a site's pages do; the reads it made.
    static int PublishPageByPage(const std::vector<std::vector<std::wstring>>& pages, const wchar_t* store = kStore) {
        reads.clear();
        {
            Cache cache(store);
            for (const std::vector<std::wstring>& page : pages)
                Update(cache, page);
        }
        int count = 0;
        for (const auto& [file, times] : reads)
            count += times;
        return count;
    }

    std::string Store() const { return ReadFileBytes(appData.Path() + L"local\\Tilora\\picture-headers.bin"); }

    const CTempFolder appData;
    const CTempFolder pictures;

private:
    bool m_hadFolder = false;
    std::wstring m_savedFolder;
};

TEST_F(PictureInfoCache, ANewRunReadsOnlyWhatChanged) {
    const std::vector<std::vector<std::wstring>> pages = {Pictures(0, 5), Pictures(1, 5)};
    EXPECT_EQ(PublishPageByPage(pages), 10);
    EXPECT_EQ(PublishPageByPage(pages), 0);

    ASSERT_TRUE(SetLastWriteTime(CString(pages[1][2].c_str()), FILETIME{0, 0x01E00000}));
    EXPECT_EQ(PublishPageByPage(pages), 1);
    EXPECT_EQ(reads[pages[1][2]], 1);
}

// A run that reads a few pictures early keeps in the store every picture it
// used, also those of the pages after the last read.
TEST_F(PictureInfoCache, ARunThatReadsLittleKeepsEveryPictureItUsed) {
    std::vector<std::vector<std::wstring>> pages;
    for (int page = 0; page < 8; ++page)
        pages.push_back(Pictures(page, 4));
    EXPECT_EQ(PublishPageByPage(pages), 32);

    ASSERT_TRUE(SetLastWriteTime(CString(pages[0][0].c_str()), FILETIME{0, 0x01E00000}));
    EXPECT_EQ(PublishPageByPage(pages), 1);
    EXPECT_EQ(PublishPageByPage(pages), 0);
}

// A site's first publication: the store is written a few times as the reads
// grow, not once for each page, and holds them all in the end.
TEST_F(PictureInfoCache, AFirstPublicationWritesTheStoreAFewTimes) {
    std::vector<std::vector<std::wstring>> pages;
    for (int page = 0; page < 64; ++page)
        pages.push_back(Pictures(page, 1));
    int writes = 0;
    {
        Cache cache(kStore);
        std::string store = Store();
        for (const std::vector<std::wstring>& page : pages) {
            Update(cache, page);
            if (Store() != store) {
                ++writes;
                store = Store();
            }
        }
    }
    // After 1, 2, 4, ... 64 pictures read.
    EXPECT_LE(writes, 7);
    EXPECT_EQ(PublishPageByPage(pages), 0);
}

// A run that reads nothing, such as one that shows a single page of the
// site, leaves the store as it is: the next publication of the whole site
// reads nothing either.
TEST_F(PictureInfoCache, ARunThatReadsNothingLeavesTheStoreAsItIs) {
    const std::vector<std::wstring> shown = Pictures(0, 3), others = Pictures(1, 3);
    EXPECT_EQ(PublishPageByPage({shown, others}), 6);
    EXPECT_EQ(PublishPageByPage({shown}), 0);
    EXPECT_EQ(PublishPageByPage({shown, others}), 0);
}

// Each program's cache keeps a store of its own: what one read, the other
// reads again once, and neither store gives the other's records.
TEST_F(PictureInfoCache, EachStoreIsKeptApart) {
    const std::vector<std::wstring> page = Pictures(0, 3);
    constexpr const wchar_t* other = L"other\\picture-headers.bin";
    EXPECT_EQ(PublishPageByPage({page}), 3);
    EXPECT_EQ(PublishPageByPage({page}, other), 3);
    EXPECT_EQ(PublishPageByPage({page}, other), 0);
    EXPECT_EQ(PublishPageByPage({page}), 0);
    EXPECT_FALSE(ReadFileBytes(appData.Path() + L"local\\other\\picture-headers.bin").empty());
}

// A store that is damaged, or whose records a read would not give, costs the
// reads and nothing else.
TEST_F(PictureInfoCache, WhatTheStoreCannotGiveBackIsReadAgain) {
    const std::vector<std::wstring> page = Pictures(0, 4);
    EXPECT_EQ(PublishPageByPage({page}), 4);
    std::string store = Store();
    ASSERT_FALSE(store.empty());
    // The last record's info, before its empty reason: marked no more.
    store[store.size() - 4 - sizeof(TestInfo)] = 0;
    const CString path = appData.Path() + L"local\\Tilora\\picture-headers.bin";
    WriteFileBytes(path, store);
    EXPECT_EQ(PublishPageByPage({page}), 1);

    WriteFileBytes(path, store.substr(0, store.size() / 2));
    EXPECT_EQ(PublishPageByPage({page}), 4);
    WriteFileBytes(path, "not a store");
    EXPECT_EQ(PublishPageByPage({page}), 4);
    EXPECT_EQ(PublishPageByPage({page}), 0);
}

// A stamp an Update asked for is taken once: what takes it next finds it
// spent until another Update; a file that is not there gives none.
TEST_F(PictureInfoCache, AStampAskedForIsTakenFreshOnce) {
    const std::vector<std::wstring> page = Pictures(0, 2);
    const std::wstring gone = pictures.Path().GetString() + std::wstring(L"gone.jpg");
    Cache cache(kStore);
    EXPECT_FALSE(cache.TakeFresh(page[0]));
    cache.Update({page[0], page[1], gone});

    EXPECT_TRUE(cache.TakeFresh(page[0]));
    EXPECT_FALSE(cache.TakeFresh(page[0]));
    EXPECT_FALSE(cache.TakeFresh(gone));
    cache.Update({page[0]});
    EXPECT_TRUE(cache.TakeFresh(page[0]));
    EXPECT_TRUE(cache.TakeFresh(page[1]));
}

}  // namespace
