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
#include <PageNames.h>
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

// Each test gets its own temporary folder with a real picture in it. The folder is declared first
// because path and picture are built from it.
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
        page.fileName = name + L".html";
        page.folder = pageFolder;
        PageObject& placed = page.objects.emplace_back(NewGalleryObject(modules, number, newGalleryRect));
        GalleryRecord gallery;
        gallery.id = number;
        // The path is followed by four empty parts, the first of them the picture's title.
        gallery.images = {picture + L"||||"};
        WriteGallery(*placed.object, gallery);
        return page;
    }

    static void ExpectOneLineError(const HostRun& run, const std::string& words) {
        EXPECT_NE(run.exitCode, 0u);
        // The first line break must be the last character. With no text at all both sides equal
        // npos and agree, so it is the search for the words below that catches a silent failure.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "not one line: " << run.errors;
        EXPECT_NE(run.errors.find(words), std::string::npos) << run.errors;
    }
};

TEST_F(HostileProjectTest, ASubFolderTableLeavingTheSiteIsRefusedOnLoad) {
    // Publishing goes to site\out, from where ..\..\elsewhere leads to this folder beside site.
    const CString outside = folder.File(L"elsewhere");
    for (const wchar_t* entry : {L"jpg|..\\..\\elsewhere", L"js|..\\x", L"jpg|..", L"jpg|a/b", L"jpg|C:x", L"jpg|nul",
                                 L"jpg", L"|images", L"j.pg|images", L"jpg|images|more"}) {
        Project project;
        // A sound entry comes first, so the check has to go beyond the start of the table.
        project.publish.subFolders = {L"js|scripts", entry};
        project.pages.push_back(GalleryPage(L"Home", L"", 1));
        SaveProject(path, project);
        try {
            // Loading in this process shows the exact fault. The publish run below shows that the
            // program stops on it too, before it makes even site, the parent of the output folder.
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

// Each change makes a project a host never writes; each is refused on load
// with one line, and publishing it writes nothing.
TEST_F(HostileProjectTest, CraftedPagesObjectsAndFoldersAreRefusedOnLoad) {
    // Each case spoils a project that is otherwise accepted and gives the words expected in the
    // refusal. The lambdas capture nothing, which is what lets them convert to a plain function
    // pointer.
    const struct {
        const char* fault;
        void (*craft)(Project&);
    } cases[] = {
        {"its root folder '\\' is not a full path", [](Project& p) { p.publish.rootFolder = L"\\"; }},
        {"its root folder '..\\..\\elsewhere\\' is not a full path",
         [](Project& p) { p.publish.rootFolder = L"..\\..\\elsewhere\\"; }},
        {"is not a full path", [](Project& p) { p.publish.rootFolder = L"C:images\\"; }},
        {"is not a full path", [](Project& p) { p.publish.rootFolder = L"Z:\\site\\..\\..\\"; }},
        {"page 2's file is not named after the page",
         [](Project& p) { p.pages[1].fileName = L"jquery.montage.min.js"; }},
        {"page 2's file is not named after the page", [](Project& p) { p.pages[1].fileName = L"Home.html."; }},
        {"page 2 is written to the file of an earlier page",
         [](Project& p) {
             // Name and file change together, so the file is still named after its page and that
             // check passes. Only letter case then separates HOME.html from page 1's Home.html,
             // and in one folder Windows takes them for the same file.
             p.pages[1].name = L"HOME";
             p.pages[1].fileName = L"HOME.html";
             p.pages[1].folder = L"";
         }},
        {"page 2 cannot be published: its folder has a part that ends in a dot",
         [](Project& p) { p.pages[1].folder = L"x."; }},
        {"page 2 cannot be published: its file names a device",
         [](Project& p) {
             p.pages[1].name = L"CONOUT$";
             p.pages[1].fileName = L"CONOUT$.html";
         }},
        {"page 2's title holds a control character",
         [](Project& p) {
             // The literal is split because b is a hex digit and would otherwise be read as part
             // of the \x escape.
             p.pages[1].title = L"a\x0001"
                                L"b";
         }},
        {"object 1 of page 2 has a number another object has", [](Project& p) { p.pages[1].objects[0].number = 1; }},
        {"object 1 of page 2 has the HTML identifier of another object",
         [](Project& p) { p.pages[1].objects[0].htmlId = L"montage1"; }},
        {"object 1 of page 2 has a place outside the page",
         [](Project& p) { p.pages[1].objects[0].rect.right = 1'000'001; }},
        {"object 1 of page 2 has a place outside the page",
         [](Project& p) { p.pages[1].objects[0].rect.top = -2'000'000'000; }},
        {"object 1 of page 2: picture 1's title holds the control character U+0000",
         [](Project& p) {
             GalleryRecord gallery = ReadGallery(*p.pages[1].objects[0].object);
             // The length is passed because the text holds a null character: reading up to a
             // terminator would keep only a.jpg|ti.
             gallery.images = {CString(L"a.jpg|ti\0tle|||", 16)};
             WriteGallery(*p.pages[1].objects[0].object, gallery);
         }},
        {"object 1 of page 2: loadMoreLabel holds the control character U+001B",
         [](Project& p) {
             GalleryRecord gallery = ReadGallery(*p.pages[1].objects[0].object);
             // U+001B starts a terminal's control sequences; printed as it stands, this one would
             // clear the screen.
             gallery.loadMoreLabel = L"\x001B[2J";
             WriteGallery(*p.pages[1].objects[0].object, gallery);
         }},
    };
    for (const auto& c : cases) {
        // The project is built anew for each case, so the changes do not add up. Both pages are
        // called Home but lie in different folders, and their objects are numbered 1 and 2, so
        // nothing clashes until the case is applied.
        Project project;
        project.pages.push_back(GalleryPage(L"Home", L"", 1));
        project.pages.push_back(GalleryPage(L"Home", L"sub", 2));
        c.craft(project);
        SaveProject(path, project);
        const HostRun run = RunHost({L"show", path});
        ExpectOneLineError(run, "is damaged: ");
        EXPECT_NE(run.errors.find(c.fault), std::string::npos) << c.fault << ": " << run.errors;
        ExpectOneLineError(RunHost({L"publish", path, folder.File(L"out")}), c.fault);
        EXPECT_FALSE(FileExists(folder.File(L"out"))) << c.fault;
    }
}

// A root folder stored in full form still sends the pictures out of the site
// when it is not inside it: publishing refuses it before anything is written.
TEST_F(HostileProjectTest, ARootFolderOutsideTheSiteIsRefusedOnPublish) {
    Project project;
    // This is a full path, so loading accepts it. Whether it lies inside the site can only be
    // judged once the site folder is given.
    project.publish.rootFolder = folder.File(L"elsewhere\\");
    project.pages.push_back(GalleryPage(L"Home", L"", 1));
    SaveProject(path, project);
    ExpectOneLineError(RunHost({L"publish", path, folder.File(L"site")}), "is not inside the site folder");
    EXPECT_FALSE(FileExists(folder.File(L"elsewhere")));
    EXPECT_FALSE(FileExists(folder.File(L"site")));

    // The folder given with --root takes the place of the stored one, so the same project file
    // publishes as soon as its pictures stay inside the site.
    const HostRun inside = RunHost({L"publish", path, folder.File(L"site"), L"--root", folder.File(L"site\\pictures")});
    EXPECT_EQ(inside.exitCode, 0u) << inside.errors;
    EXPECT_TRUE(FileExists(folder.File(L"site\\pictures\\a.jpg")));
}

// The host numbers its objects: a number set by hand could be another
// object's, or leave no number for the next gallery.
TEST_F(HostileProjectTest, TheObjectsNumberCannotBeSet) {
    Project project;
    project.pages.push_back(GalleryPage(L"Home", L"", 1));
    project.pages.push_back(GalleryPage(L"Other", L"", 2));
    SaveProject(path, project);
    const std::string before = ReadFileBytes(path);
    // 1 belongs to the object on the first page; 2147483647 is the largest int, after which no
    // next number could be counted.
    for (const wchar_t* assignment : {L"id=1", L"id=2147483647"}) {
        ExpectOneLineError(RunHost({L"set", path, L"--object", L"2", assignment}), "is given by swhost and stays 2");
        EXPECT_EQ(ReadFileBytes(path), before);
    }
    // Giving the object the number it already has is no change, so it must not fail the command or
    // the assignment beside it.
    EXPECT_EQ(RunHost({L"set", path, L"--object", L"2", L"id=2", L"spacing=3"}).exitCode, 0u);
    EXPECT_EQ(RunHost({L"page", path, L"gallery", L"Home"}).exitCode, 0u);
}

// Joins depth folders named d with backslashes, which takes 2 * depth - 1 characters: a depth of 3
// gives d\d\d, 5 characters. The result has at least one folder, even for a depth of 0.
CString NestedFolder(int depth) {
    CString nested = L"d";
    for (int level = 1; level < depth; ++level)
        nested += L"\\d";
    return nested;
}

TEST_F(HostileProjectTest, PageFoldersThousandsDeepWorkOrFailWithOneLine) {
    // Beyond what a page path below any site folder can hold: refused on load.
    Project deep;
    deep.pages.push_back(GalleryPage(L"Home", L"", 1));
    deep.pages.push_back(GalleryPage(L"Deep", NestedFolder(6000), 2));
    SaveProject(path, deep);
    // 6000 folders take 11999 characters, the separator 1 and Deep.html 9, together 12009.
    ExpectOneLineError(RunHost({L"show", path}), "page 2 cannot be published: its path in the site would have 12009");
    const HostRun tooDeep = RunHost({L"publish", path, folder.File(L"out6000")});
    ExpectOneLineError(tooDeep, "is damaged");
    EXPECT_FALSE(FileExists(folder.File(L"out6000")));

    Project published;
    // 1000 folders make a path of about 2000 characters, far over the classic Windows limit of
    // 260, and this one has to work.
    published.pages.push_back(GalleryPage(L"Deep", NestedFolder(1000), 1));
    SaveProject(path, published);
    const HostRun run = RunHost({L"publish", path, folder.File(L"out")});
    EXPECT_EQ(run.exitCode, 0u) << run.errors;
    const CString page = folder.File(L"out\\") + NestedFolder(1000) + L"\\Deep.html";
    EXPECT_TRUE(FileExists(page));
    EXPECT_TRUE(FileExists(folder.File(L"out\\") + NestedFolder(1000) + L"\\a.jpg"));

    // The longest page the host takes, below a site folder longer than most:
    // refused before any folder is made.
    Project longest;
    // With n folders the path takes 2n - 1 characters, a separator 1 and p.html 6, in all 2n + 6.
    // For n = (longestPathInSite - 6) / 2 that is the limit itself, or one less if the limit is
    // odd.
    longest.pages.push_back(GalleryPage(L"p", NestedFolder((longestPathInSite - 6) / 2), 1));
    SaveProject(path, longest);
    // Loading accepts the project, so the refusal that follows depends on the length of the site
    // folder.
    ASSERT_EQ(RunHost({L"show", path}).exitCode, 0u);
    const CString longSite = folder.File(L"site-") + CString(L'x', 200) + L"\\" + CString(L'y', 200);
    ExpectOneLineError(RunHost({L"publish", path, longSite}), "the page 'p' lies too deep to publish");
    EXPECT_FALSE(FileExists(longSite + L"\\d"));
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
        // The inner block destroys this project before the first reading is taken, so it does not
        // count as memory in use when the loaded copy is measured.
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
    // The sizes are unsigned, so a process that shrank counts as 0 instead of wrapping to a huge
    // number.
    const std::size_t held = after.held > before.held ? after.held - before.held : 0;
    std::printf("[ memory ] %zu bytes of project with 2000 galleries: %zu MB held once open\n", size, held >> 20);
    EXPECT_LT(held, 40 * size);
}

TEST_F(HostileProjectTest, CountsBeyondTheFileCostNoMemory) {
    // 30 MB that claim 15 million pages, which are not there.
    std::vector<BYTE> claim = WriteToBytes([](CArchive& ar) {
        ar << projectTag << projectFormat;
        ar.WriteCount(0);
        ar << CString() << CString() << CString(defaultLanguage);
        ar.WriteCount(15'000'000);
    });
    // Zeros fill the rest up to 31457280 bytes, about two for each claimed page, so the count is
    // not larger than the number of bytes present.
    claim.resize(30u << 20);
    const ProcessMemory before = ReadProcessMemory();
    EXPECT_THROW(ReadProject(claim, path, modules), HostError);
    const ProcessMemory after = ReadProcessMemory();
    std::printf("[ memory ] 30 MB claiming 15 million pages: peak grew by %zu MB\n", (after.peak - before.peak) >> 20);
    // The peak is compared, not what is held, because the exception has already given back what
    // the reader had reserved.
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

    // Reads the gallery through a separate show command, so a test sees what was really saved. It
    // takes the first object of the first page.
    nlohmann::json Gallery() {
        const HostRun run = RunHost({L"show", path});
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        return nlohmann::json::parse(run.output)["pages"][0]["objects"][0]["gallery"];
    }
};

TEST_F(ConcurrentCommandTest, SetsAtOnceLoseNoUpdate) {
    const std::vector<std::pair<const char*, int>> changes = {
        {"spacing", 11}, {"minWidth", 12}, {"maxHeight", 313}, {"minHeight", 14}};
    // Sized before the threads start, so each thread writes to its own element and the vector does
    // not move under them.
    std::vector<HostRun> runs(changes.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        CString assignment;
        assignment.Format(L"%S=%d", changes[i].first, changes[i].second);
        // i and assignment are copied because the loop goes on while the thread runs; runs is
        // shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i, assignment] { runs[i] = RunHost({L"set", path, assignment}); });
    }
    for (std::thread& thread : threads)
        thread.join();
    const nlohmann::json gallery = Gallery();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A command that meets another may be refused, but a reported success has to be in the
        // file. A set that read the project before another one saved it would write the old value
        // back, and the comparison would show that.
        if (runs[i].exitCode == 0)
            EXPECT_EQ(gallery[changes[i].first], changes[i].second) << changes[i].first << ": reported done, lost";
        else
            EXPECT_NE(runs[i].errors.find("is being changed by another command"), std::string::npos) << runs[i].errors;
    }
    EXPECT_FALSE(FileExists(path + L".saving"));
}

TEST_F(ConcurrentCommandTest, AWriterHoldingTheProjectMakesTheNextFailButNotShow) {
    {
        // The lock lasts until the end of this block, and the child process meets it as it would
        // another command's.
        const ProjectLock held(path);
        const HostRun set = RunHost({L"set", path, L"spacing=5"});
        ExpectOneLineError(set, "is being changed by another command");
        // Reading does not need the lock: show works while it is held, and finds the 0 that the
        // refused set left in place.
        EXPECT_EQ(Gallery()["spacing"], 0);
    }
    EXPECT_FALSE(FileExists(path + L".saving"));
    const HostRun set = RunHost({L"set", path, L"spacing=5"});
    EXPECT_EQ(set.exitCode, 0u) << set.errors;
    EXPECT_EQ(Gallery()["spacing"], 5);
}

// Only another command holding the temporary file means waiting; whatever
// else is in its way is said at once, in its own words.
TEST_F(ConcurrentCommandTest, WhatIsInTheLocksWayIsSaidInItsOwnWords) {
    const CString temporary = path + L".saving";
    // A folder of this name will not go away when some command ends, so waiting for it would be
    // pointless.
    ASSERT_TRUE(CreateDirectoryW(temporary, nullptr));
    ExpectOneLineError(RunHost({L"set", path, L"spacing=5"}),
                       ".saving is a folder; the project is saved through a file of that name");
    ASSERT_TRUE(RemoveDirectoryW(temporary));
    EXPECT_EQ(Gallery()["spacing"], 0);

    ExpectOneLineError(RunHost({L"show", folder.Path()}), "is a folder, not a project file");
    ExpectOneLineError(RunHost({L"set", folder.Path(), L"spacing=5"}), "is a folder, not a project file");
}

TEST_F(ConcurrentCommandTest, AStaleTemporaryFileIsReplacedByTheNextSave) {
    // No process holds this file open, so its presence alone must not count as a lock.
    WriteFileBytes(path + L".saving", "half");
    const HostRun set = RunHost({L"set", path, L"spacing=9"});
    EXPECT_EQ(set.exitCode, 0u) << set.errors;
    EXPECT_EQ(Gallery()["spacing"], 9);
    EXPECT_FALSE(FileExists(path + L".saving"));
}

}  // namespace
