// What each system call of a file copy costs, per file: 2,000 pictures of
// 58 KB copied by publishing's own copy routine, and the parts of such a
// copy on their own (opening and reading the sources, creating new files
// in one folder or in 20 folders of 100, overwriting files that are there,
// setting the last-write time, listing a folder, asking for one file's
// stamp), on one thread and on four. Prints the best of a few rounds of each
// in microseconds per file, and the whole copy against opening and reading
// the sources alone: the floor that no copy through these calls goes under.
// The folder to work in may be given (the default lies in the temporary
// folder), and after it the start of the names of the variants to run.
#include "FigureLine.h"

#include "publish/FileCopy.h"

#include <classlib/ScopedHandle.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Keep this a multiple of 100: with 2,050 files foldersOfHundred would still be 20, but file 2,000
// would want folder f20, which FreshTargets does not make.
constexpr int fileCount = 2000;
// 59,392 bytes, which fits the 1 MiB buffer of each worker, so a single ReadFile takes in a whole
// source.
constexpr DWORD fileSize = 58 * 1024;
constexpr int rounds = 3;
constexpr int foldersOfHundred = fileCount / 100;
// One printed column for each entry. The count includes the calling thread.
constexpr int threadCounts[] = {1, 2, 4, 8, 16};

// Shared by the worker threads through a const reference. The path builders derive everything from
// the index: file 1234 is p1234.jpg in one folder, or f12\p1234.jpg in the folders of 100.
struct Bench {
    std::wstring sources;
    std::wstring targets;
    std::vector<BYTE> contents = std::vector<BYTE>(fileSize);
    // A manual-reset event that nothing waits on, so setting it again and again wakes no thread
    // and costs just the call.
    CKernelHandle event{CreateEventW(nullptr, TRUE, FALSE, nullptr)};

    std::wstring Source(int i) const { return sources + L"\\p" + std::to_wstring(i) + L".jpg"; }
    std::wstring InOneFolder(int i) const { return targets + L"\\p" + std::to_wstring(i) + L".jpg"; }
    std::wstring InFolderOfHundred(int i) const {
        return targets + L"\\f" + std::to_wstring(i / 100) + L"\\p" + std::to_wstring(i) + L".jpg";
    }
};

// Reads the last error at this point, so a Require has to follow the call it checks before another
// call can change that value.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s failed (error %lu)\n", what, GetLastError());
    std::exit(1);
}

void Require(bool done, const char* what) {
    if (!done)
        Fail(what);
}

// The caller owns the handle. Variants that use the result as a temporary close it at the end of
// the statement, which puts the close inside the measured time.
CKernelHandle OpenSource(const std::wstring& path) {
    CKernelHandle in(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    Require(static_cast<bool>(in), "opening a source");
    return in;
}

// CREATE_NEW fails when the file exists, while CREATE_ALWAYS empties it and goes on. A variant
// with CREATE_NEW therefore needs a fresh folder before each round.
CKernelHandle CreateTarget(const std::wstring& path, DWORD disposition) {
    CKernelHandle out(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    Require(static_cast<bool>(out), "creating a target");
    return out;
}

// Asks for as much as the buffer holds and makes a single call; a file longer than the buffer
// would be read in part.
void ReadAll(HANDLE in, std::vector<BYTE>& buffer) {
    DWORD read = 0;
    Require(ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) != 0, "reading");
}

// Writes fileSize bytes whatever the length of contents, which must hold at least that many. A
// short write counts as a failure.
void WriteAll(HANDLE out, const std::vector<BYTE>& contents) {
    DWORD written = 0;
    Require(WriteFile(out, contents.data(), fileSize, &written, nullptr) && written == fileSize, "writing");
}

// Works depth first, because RemoveDirectoryW takes only an empty folder. A missing folder returns
// at once, so callers need not test for it. Deletions are not checked here; a folder left over
// makes the CreateDirectoryW that follows in FreshTargets or main fail.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW data;
    const CFindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &data));
    if (!find)
        return;
    do {
        const std::wstring name = data.cFileName;
        // Without this test the recursion would enter the folder itself and its parent.
        if (name == L"." || name == L"..")
            continue;
        const std::wstring path = folder + L"\\" + name;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            RemoveTree(path);
        else
            DeleteFileW(path.c_str());
    } while (FindNextFileW(find.Get(), &data));
    RemoveDirectoryW(folder.c_str());
}

// Fails unless the listing holds every source.
void ListSources(const Bench& bench, FINDEX_INFO_LEVELS level, DWORD flags) {
    WIN32_FIND_DATAW data;
    const CFindHandle find(
        FindFirstFileExW((bench.sources + L"\\*").c_str(), level, &data, FindExSearchNameMatch, nullptr, flags));
    Require(static_cast<bool>(find), "listing");
    // FindFirstFileExW has already delivered the first entry, hence the do loop. The entries "."
    // and ".." carry the directory attribute and are not counted.
    int files = 0;
    do
        files += (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    while (FindNextFileW(find.Get(), &data));
    Require(files == fileCount, "listing every source");
}

// A fresh target folder, with the 20 sub-folders made.
void FreshTargets(const Bench& bench) {
    // CreateDirectoryW fails on a folder that exists, so the old one has to go first. The
    // sub-folders are made for the one-folder variants too, which gives them the same starting
    // state.
    RemoveTree(bench.targets);
    Require(CreateDirectoryW(bench.targets.c_str(), nullptr) != 0, "making the target folder");
    for (int i = 0; i < foldersOfHundred; ++i)
        CreateDirectoryW((bench.targets + L"\\f" + std::to_wstring(i)).c_str(), nullptr);
}

// Runs each of the indices once on threads threads, each with its own
// buffer.
double Milliseconds(int threads, const std::function<void(int, std::vector<BYTE>&)>& each) {
    // Threads draw indices from this counter, so no index is handed out twice and a fast thread
    // simply takes more. Each thread stops at its first index past the end: with 4 threads the
    // counter finishes at 2,004.
    std::atomic<int> next{0};
    const auto work = [&] {
        // Allocated once per thread and reused for its files. The allocation and the start of the
        // helpers lie within the measured time.
        std::vector<BYTE> buffer(1 << 20);
        for (int i; (i = next++) < fileCount;)
            each(i, buffer);
    };
    const auto start = std::chrono::steady_clock::now();
    {
        // The calling thread works as well, so 4 threads means 3 helpers. A jthread joins when
        // destroyed, so the end of this block waits for the helpers before the clock is read; it
        // also keeps next alive for as long as they use it.
        std::vector<std::jthread> helpers;
        for (int i = 1; i < threads; ++i)
            helpers.emplace_back(work);
        work();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

struct Variant {
    const char* name;
    // Run before each round, not timed.
    std::function<void(const Bench&)> prepare;
    // Called from several threads at once with different indices: it may write to its own buffer
    // and to the file of its index, but not to shared state.
    std::function<void(const Bench&, int, std::vector<BYTE>&)> each;
};

// The list gives the order of printing. main finds two of the entries by the start of their names,
// "open, read, close" and "copy into one folder", so renaming those drops the closing figure.
std::vector<Variant> Variants() {
    const auto none = [](const Bench&) {};
    const auto fresh = [](const Bench& bench) { FreshTargets(bench); };
    // Makes the 2,000 files that the overwriting variants expect. Each handle is a temporary
    // closed at the end of its statement; a handle left open would block the later exclusive open.
    const auto filled = [](const Bench& bench) {
        FreshTargets(bench);
        for (int i = 0; i < fileCount; ++i)
            WriteAll(CreateTarget(bench.InOneFolder(i), CREATE_NEW).Get(), bench.contents);
    };
    return {
        {"open, read, close the sources", none,
         [](const Bench& bench, int i, std::vector<BYTE>& buffer) {
             // The temporary handle lives until the semicolon, so it stays valid during the read
             // and is then closed.
             ReadAll(OpenSource(bench.Source(i)).Get(), buffer);
         }},
        {"open and close the sources", none,
         [](const Bench& bench, int i, std::vector<BYTE>&) { OpenSource(bench.Source(i)); }},
        {"one plain request to the system's service (SetEvent)", none,
         [](const Bench& bench, int, std::vector<BYTE>&) { Require(SetEvent(bench.event.Get()) != 0, "SetEvent"); }},
        {"the source folder listed once (FindFirstFileW)", none,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             // One index does the whole listing and the others return at once, so the figure is
             // one listing spread over the files: 2 ms prints as 1.0 microsecond per file.
             if (i == 0)
                 ListSources(bench, FindExInfoStandard, 0);
         }},
        {"the source folder listed once (basic, large fetch)", none,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             // Same loop as the variant before. The basic level leaves out the short names, and
             // the flag asks for larger portions per query.
             if (i == 0)
                 ListSources(bench, FindExInfoBasic, FIND_FIRST_EX_LARGE_FETCH);
         }},
        {"stamp of each source (GetFileAttributesExW)", none,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             WIN32_FILE_ATTRIBUTE_DATA data;
             Require(GetFileAttributesExW(bench.Source(i).c_str(), GetFileExInfoStandard, &data) != 0, "stamp");
         }},
        {"create, write, close in one folder (CREATE_ALWAYS)", fresh,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             WriteAll(CreateTarget(bench.InOneFolder(i), CREATE_ALWAYS).Get(), bench.contents);
         }},
        {"create, write, close in one folder (CREATE_NEW)", fresh,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             WriteAll(CreateTarget(bench.InOneFolder(i), CREATE_NEW).Get(), bench.contents);
         }},
        {"create, write, close in 20 folders of 100", fresh,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             WriteAll(CreateTarget(bench.InFolderOfHundred(i), CREATE_ALWAYS).Get(), bench.contents);
         }},
        {"create and close in one folder, nothing written", fresh,
         [](const Bench& bench, int i, std::vector<BYTE>&) { CreateTarget(bench.InOneFolder(i), CREATE_ALWAYS); }},
        {"overwrite, write, close files that are there", filled,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             WriteAll(CreateTarget(bench.InOneFolder(i), CREATE_ALWAYS).Get(), bench.contents);
         }},
        {"overwrite, write, set time, close files that are there", filled,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             // Held in a variable because the time must be set through the same handle after the
             // write; a write that came later would move the last-write time again.
             const CKernelHandle out = CreateTarget(bench.InOneFolder(i), CREATE_ALWAYS);
             WriteAll(out.Get(), bench.contents);
             const FILETIME time{0x12345678, 0x01d00000};
             Require(SetFileTime(out.Get(), nullptr, nullptr, &time) != 0, "setting the time");
         }},
        {"copy into one folder (publishing's own copy)", fresh,
         [](const Bench& bench, int i, std::vector<BYTE>& buffer) {
             Require(CopyWholeFile(bench.Source(i).c_str(), bench.InOneFolder(i).c_str(), buffer), "copying");
         }},
        {"  the same into 20 folders of 100", fresh,
         [](const Bench& bench, int i, std::vector<BYTE>& buffer) {
             Require(CopyWholeFile(bench.Source(i).c_str(), bench.InFolderOfHundred(i).c_str(), buffer), "copying");
         }},
        {"the system's copy (CopyFileW) into one folder", fresh,
         [](const Bench& bench, int i, std::vector<BYTE>&) {
             // FALSE lets the copy replace an existing target, though the fresh folder holds none.
             Require(CopyFileW(bench.Source(i).c_str(), bench.InOneFolder(i).c_str(), FALSE) != 0, "CopyFileW");
         }},
    };
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring work = argc > 1 ? argv[1] : std::wstring(temp) + L"tilora-copy-calls";
    // The variants whose names start so, when given.
    const std::wstring only = argc > 2 ? argv[2] : L"";
    // Deletes whatever the work folder holds, a folder named on the command line included; the
    // same happens at the end of the run.
    RemoveTree(work);
    Require(CreateDirectoryW(work.c_str(), nullptr) != 0, "making the work folder");
    Bench bench{work + L"\\sources", work + L"\\targets"};
    // Fills the picture with varied bytes instead of zeros. The product is shifted first and then
    // cut to its low byte: i = 1 gives 7919 >> 3 = 989, stored as 221, and i = 2 gives 1979,
    // stored as 187.
    for (std::size_t i = 0; i < bench.contents.size(); ++i)
        bench.contents[i] = static_cast<BYTE>(i * 7919 >> 3);
    Require(CreateDirectoryW(bench.sources.c_str(), nullptr) != 0, "making the source folder");
    for (int i = 0; i < fileCount; ++i)
        WriteAll(CreateTarget(bench.Source(i), CREATE_NEW).Get(), bench.contents);

    std::printf("%d files of %lu bytes; microseconds per file, best of %d\n", fileCount, fileSize, rounds);
    std::printf("%-62s", "threads:");
    for (const int threads : threadCounts)
        std::printf(" %7d", threads);
    std::printf("\n");
    double readFloor = 0;
    double copyOne = 0;
    for (const Variant& variant : Variants()) {
        const std::string_view name = variant.name;
        // Widens the name character by character, which works because the names are plain ASCII.
        // The name that starts with two spaces is matched only by an argument that starts with
        // them too.
        if (!only.empty() && !std::wstring(name.begin(), name.end()).starts_with(only))
            continue;
        std::printf("%-62s", variant.name);
        double fastest = 1e300;
        for (const int threads : threadCounts) {
            double best = 1e300;
            for (int round = 0; round < rounds; ++round) {
                // Needed before each round, not once per variant: the files of the last round
                // would make CREATE_NEW fail and turn creating into overwriting.
                variant.prepare(bench);
                best = std::min(best, Milliseconds(threads, [&](int i, std::vector<BYTE>& buffer) {
                                    variant.each(bench, i, buffer);
                                }));
            }
            // From milliseconds for the whole round to microseconds per file: 100 ms becomes 50.0.
            // The flush shows the figure while the line is still growing.
            std::printf(" %7.1f", best * 1000 / fileCount);
            std::fflush(stdout);
            // Taken over the thread counts, so the two figures compared at the end may come from
            // different numbers of threads.
            fastest = std::min(fastest, best);
        }
        std::printf("\n");
        if (name.starts_with("open, read, close"))
            readFloor = fastest;
        if (name.starts_with("copy into one folder"))
            copyOne = fastest;
    }
    RemoveTree(work);
    // Both figures are there unless the variants were picked by name.
    if (readFloor > 0 && copyOne > 0)
        PrintFigure("copy 2,000 files with publishing's own copy", copyOne, "open, read, close the sources", readFloor,
                    "the floor of a copy");
    return 0;
}
