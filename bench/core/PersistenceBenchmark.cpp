// Stores and loads a gallery of 100,000 pictures through Serialize into a
// disk file, and moves the same bytes with plain Win32 file calls, in one run.
// Prints the best of several rounds and the ratio of the two.
#include "FigureLine.h"

#include "core/SitewrightExtension.h"

#include <classlib/CArchive.h>
#include <classlib/CFile.h>

#include <classlib/ScopedHandle.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int pictureCount = 100000;
constexpr int rounds = 5;

// Ends the program on failure, so callers use the handle without a check. The share mode of 0
// keeps other opens of the same file out while the handle lives, so each handle must be closed
// before the next round opens the path again.
CKernelHandle OpenFile(const std::wstring& path, DWORD access, DWORD disposition) {
    HANDLE handle = CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file (error %lu)\n", GetLastError());
        std::exit(1);
    }
    return CKernelHandle(handle);
}

// Calls run exactly rounds times and keeps the smallest time, since disturbance from the rest of
// the system makes a round longer, not shorter. The start value of 1e300 loses to the first real
// time.
double BestMilliseconds(const std::function<void()>& run) {
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

void FillGallery(CSitewrightExtension& gallery) {
    CString entry;
    for (int i = 0; i < pictureCount; ++i) {
        // The zero-padded number keeps the paths equally long: i = 7 gives IMG_000007.jpg. The
        // fields are split by bars, and the fourth is left empty.
        entry.Format(L"C:\\Users\\Ann\\Pictures\\Coast 2024\\IMG_%06d.jpg|Evening at the bay %d|Waves||_blank", i, i);
        gallery.images.Add(entry);
    }
}

void Store(CSitewrightExtension& gallery, const std::wstring& path) {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    gallery.Serialize(ar);
    // The archive is closed while its file is still open, so that bytes it still holds have
    // somewhere to go.
    ar.Close();
    file.Close();
}

void Load(CSitewrightExtension& gallery, const std::wstring& path) {
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    // ar was declared after file and is therefore destroyed first, while the file it reads from
    // still exists.
    gallery.Serialize(ar);
}

void WritePlain(const std::vector<BYTE>& bytes, const std::wstring& path) {
    CKernelHandle file = OpenFile(path, GENERIC_WRITE, CREATE_ALWAYS);
    DWORD written = 0;
    WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::vector<BYTE> ReadPlain(const std::wstring& path) {
    CKernelHandle file = OpenFile(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    GetFileSizeEx(file.Get(), &size);
    std::vector<BYTE> bytes(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // Cuts the buffer to what really arrived, so a short read shows up as a different size in
    // main's comparison.
    bytes.resize(read);
    return bytes;
}

}  // namespace

int main() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring archivePath = std::wstring(folder) + L"tilora_bench_gallery.bin";
    const std::wstring plainPath = std::wstring(folder) + L"tilora_bench_plain.bin";

    CSitewrightExtension gallery;
    FillGallery(gallery);
    // An untimed store comes first: its file supplies the bytes that the plain write and read move
    // later.
    Store(gallery, archivePath);
    const std::vector<BYTE> bytes = ReadPlain(archivePath);

    const double store = BestMilliseconds([&] { Store(gallery, archivePath); });
    // Fresh objects made beforehand and freed afterwards: the timing holds
    // the load alone.
    std::vector<std::unique_ptr<CSitewrightExtension>> targets;
    for (int i = 0; i < rounds; ++i)
        targets.push_back(std::make_unique<CSitewrightExtension>());
    // BestMilliseconds runs the lambda rounds times, so this index goes from 0 to 4 and stays
    // inside targets.
    int nextTarget = 0;
    const double load = BestMilliseconds([&] {
        CSitewrightExtension& loaded = *targets[static_cast<std::size_t>(nextTarget++)];
        Load(loaded, archivePath);
        if (loaded.images.GetSize() != pictureCount)
            std::exit(1);
    });
    // Must come before the plain read, which opens plainPath with OPEN_EXISTING.
    const double write = BestMilliseconds([&] { WritePlain(bytes, plainPath); });
    const double read = BestMilliseconds([&] {
        if (ReadPlain(plainPath).size() != bytes.size())
            std::exit(1);
    });
    DeleteFileW(archivePath.c_str());
    DeleteFileW(plainPath.c_str());

    std::printf("gallery of %d pictures, %zu bytes, best of %d rounds\n", pictureCount, bytes.size(), rounds);
    PrintFigure("store a gallery of 100,000 pictures", store, "plain WriteFile", write, "at most 3");
    PrintFigure("load a gallery of 100,000 pictures", load, "plain ReadFile", read, "at most 3");
    return 0;
}
