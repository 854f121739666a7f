// Project files made to hurt: a sub-folder table that leaves the site, page
// folders nested thousands deep, counts far beyond the file, two commands at
// once on one project, device names. Each either works or is refused with
// one line, and nothing is written where it does not belong.

#include "CStringPrinting.h"
#include "HostProcess.h"
#include "FileTree.h"
#include "PictureFiles.h"

#include <classlib/ModulePath.h>

#include <ArchiveBytes.h>
#include <CommandSupport.h>
#include <GalleryEditing.h>
#include <HostError.h>
#include <ModuleSet.h>
#include <ProjectFile.h>
#include <Utf8.h>

#include <classlib/CArchive.h>

#include <gtest/gtest.h>
#include <psapi.h>
#include <nlohmann/json.hpp>

#include <string>
#include <thread>
#include <vector>

namespace {

class HostileProjectTest : public ::testing::Test {
protected:
    CTempFolder folder;
    ModuleSet modules{AfxGetProgramFolder()};
    CString path = folder.File(L"site.swp");
    CString picture = folder.File(L"a.jpg");

    void SetUp() override { WriteFileBytes(picture, TestPictureBytes(L"tiny.jpg")); }

    // A page holding one real gallery with the picture.
    Page GalleryPage(const CString& name, const CString& pageFolder, int number) {
        Page page;
        page.name = name;
        page.fileName = L"index.html";
        page.folder = pageFolder;
        PageObject& placed = page.objects.emplace_back(NewGalleryObject(modules, number, newGalleryRect));
        GalleryRecord gallery;
        gallery.id = number;
        gallery.images = {picture + L"||||"};
        WriteGallery(*placed.object, gallery);
        return page;
    }

    static void ExpectOneLineError(const HostRun& run, const std::string& words) {
        EXPECT_NE(run.exitCode, 0u);
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "not one line: " << run.errors;
        EXPECT_NE(run.errors.find(words), std::string::npos) << run.errors;
    }
};

TEST_F(HostileProjectTest, ASubFolderTableLeavingTheSiteIsRefusedOnLoad) {
    const CString outside = folder.File(L"elsewhere");
    for (const wchar_t* entry : {L"jpg|..\\..\\elsewhere", L"js|..\\x", L"jpg|..", L"jpg|a/b", L"jpg|C:x", L"jpg|nul",
                                 L"jpg", L"|images", L"j.pg|images", L"jpg|images|more"}) {
        Project project;
        project.publish.subFolders = {L"js|scripts", entry};
        project.pages.push_back(GalleryPage(L"Home", L"", 1));
        SaveProject(path, project);
        try {
            LoadProject(path, modules);
            ADD_FAILURE() << ToUtf8(entry) << ": loaded";
        } catch (const HostError& error) {
            EXPECT_NE(error.Message().Find(L"is damaged: its sub-folder table holds"), -1) << ToUtf8(error.Message());
        }
        const HostRun run = RunHost({L"publish", path, folder.File(L"site\\out")});
        ExpectOneLineError(run, "is damaged");
        EXPECT_FALSE(FileExists(folder.File(L"site"))) << ToUtf8(entry);
        EXPECT_FALSE(FileExists(outside)) << ToUtf8(entry);
    }
}

CString NestedFolder(int depth) {
    CString nested = L"d";
    for (int level = 1; level < depth; ++level)
        nested += L"\\d";
    return nested;
}

TEST_F(HostileProjectTest, PageFoldersThousandsDeepWorkOrFailWithOneLine) {
    Project deep;
    deep.pages.push_back(GalleryPage(L"Home", L"", 1));
    deep.pages.push_back(GalleryPage(L"Deep", NestedFolder(6000), 2));
    SaveProject(path, deep);
    const HostRun show = RunHost({L"show", path});
    ASSERT_EQ(show.exitCode, 0u) << show.errors;
    EXPECT_EQ(nlohmann::json::parse(show.output)["pages"][1]["folder"].get<std::string>().size(), 11999u);
    const HostRun tooDeep = RunHost({L"publish", path, folder.File(L"out6000")});
    ExpectOneLineError(tooDeep, "the page 'Deep' lies too deep to publish");
    EXPECT_FALSE(FileExists(folder.File(L"out6000\\d")));

    Project published;
    published.pages.push_back(GalleryPage(L"Deep", NestedFolder(1000), 1));
    SaveProject(path, published);
    const HostRun run = RunHost({L"publish", path, folder.File(L"out")});
    EXPECT_EQ(run.exitCode, 0u) << run.errors;
    const CString page = folder.File(L"out\\") + NestedFolder(1000) + L"\\index.html";
    EXPECT_TRUE(FileExists(page));
    EXPECT_TRUE(FileExists(folder.File(L"out\\") + NestedFolder(1000) + L"\\a.jpg"));
}

struct ProcessMemory {
    std::size_t held = 0;  // private bytes now
    std::size_t peak = 0;  // the most private bytes so far
};

ProcessMemory ReadProcessMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    EXPECT_TRUE(K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters));
    return {counters.PagefileUsage, counters.PeakPagefileUsage};
}

// A project of many pages, one gallery each, all galleries told of every
// page: the memory it holds once open is a small multiple of the file, not
// of the pages squared.
TEST_F(HostileProjectTest, MemoryStaysNearTheProjectsSize) {
    {
        Project many;
        for (int page = 1; page <= 2000; ++page) {
            CString name;
            name.Format(L"Page %d", page);
            many.pages.push_back(GalleryPage(name, name, page));
        }
        SaveProject(path, many);
    }
    const std::size_t size = ReadFileBytes(path).size();
    const ProcessMemory before = ReadProcessMemory();
    const Project loaded = LoadProject(path, modules);
    const ProcessMemory after = ReadProcessMemory();
    ASSERT_EQ(loaded.pages.size(), 2000u);
    const std::size_t held = after.held > before.held ? after.held - before.held : 0;
    std::printf("[ memory ] %zu bytes of project with 2000 galleries: %zu MB held once open\n", size, held >> 20);
    EXPECT_LT(held, 40 * size);
}

TEST_F(HostileProjectTest, CountsBeyondTheFileCostNoMemory) {
    // 30 MB that claim 15 million pages, which are not there.
    std::vector<BYTE> claim = WriteToBytes([](CArchive& ar) {
        ar << projectTag << projectFormat;
        ar.WriteCount(0);
        ar << CString() << CString();
        ar.WriteCount(15'000'000);
    });
    claim.resize(30u << 20);
    const ProcessMemory before = ReadProcessMemory();
    EXPECT_THROW(ReadProject(claim, path, modules), HostError);
    const ProcessMemory after = ReadProcessMemory();
    std::printf("[ memory ] 30 MB claiming 15 million pages: peak grew by %zu MB\n", (after.peak - before.peak) >> 20);
    EXPECT_LT(after.peak - before.peak, 2 * claim.size());

    WriteFileBytes(path, claim);
    const HostRun run = RunHost({L"show", path});
    ExpectOneLineError(run, "is damaged");
}

class ConcurrentCommandTest : public HostileProjectTest {
protected:
    void SetUp() override {
        HostileProjectTest::SetUp();
        Project project;
        project.pages.push_back(GalleryPage(L"Home", L"", 1));
        SaveProject(path, project);
    }

    nlohmann::json Gallery() {
        const HostRun run = RunHost({L"show", path});
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        return nlohmann::json::parse(run.output)["pages"][0]["objects"][0]["gallery"];
    }
};

TEST_F(ConcurrentCommandTest, SetsAtOnceLoseNoUpdate) {
    const std::vector<std::pair<const char*, int>> changes = {
        {"spacing", 11}, {"minWidth", 12}, {"maxHeight", 313}, {"minHeight", 14}};
    std::vector<HostRun> runs(changes.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        CString assignment;
        assignment.Format(L"%S=%d", changes[i].first, changes[i].second);
        threads.emplace_back([&, i, assignment] { runs[i] = RunHost({L"set", path, assignment}); });
    }
    for (std::thread& thread : threads)
        thread.join();
    const nlohmann::json gallery = Gallery();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (runs[i].exitCode == 0)
            EXPECT_EQ(gallery[changes[i].first], changes[i].second) << changes[i].first << ": reported done, lost";
        else
            EXPECT_NE(runs[i].errors.find("is being changed by another command"), std::string::npos) << runs[i].errors;
    }
    EXPECT_FALSE(FileExists(path + L".saving"));
}

TEST_F(ConcurrentCommandTest, AWriterHoldingTheProjectMakesTheNextFailButNotShow) {
    {
        const ProjectLock held(path);
        const HostRun set = RunHost({L"set", path, L"spacing=5"});
        ExpectOneLineError(set, "is being changed by another command");
        EXPECT_EQ(Gallery()["spacing"], 0);
    }
    EXPECT_FALSE(FileExists(path + L".saving"));
    const HostRun set = RunHost({L"set", path, L"spacing=5"});
    EXPECT_EQ(set.exitCode, 0u) << set.errors;
    EXPECT_EQ(Gallery()["spacing"], 5);
}

TEST_F(ConcurrentCommandTest, AStaleTemporaryFileIsReplacedByTheNextSave) {
    WriteFileBytes(path + L".saving", "half");
    const HostRun set = RunHost({L"set", path, L"spacing=9"});
    EXPECT_EQ(set.exitCode, 0u) << set.errors;
    EXPECT_EQ(Gallery()["spacing"], 9);
    EXPECT_FALSE(FileExists(path + L".saving"));
}

}  // namespace
