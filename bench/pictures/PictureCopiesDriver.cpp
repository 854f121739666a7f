// The module's side of the picture benchmark (run.mjs beside this file runs
// it and the peer it is compared with):
//   picture_copies copies SOURCES TARGETS THREADS ROW
//     reads the header of every .jpg in SOURCES and writes its tile copies
//     for rows ROW pixels tall into TARGETS, on THREADS threads, as
//     publishing does;
//   picture_copies headers SOURCES
//     reads every picture's header, then asks the system's decoder for the
//     size of the first few, for comparison.
// Prints "name<TAB>milliseconds" lines for run.mjs, and fails when a picture
// cannot be read or copied.
#include "pictures/PictureInfo.h"
#include "pictures/TileCopies.h"

#include <classlib/ScopedHandle.h>

#include <wincodec.h>
#include <windows.h>
#include <wrl/client.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

namespace {

// Opening a decoder decodes the whole picture: a few pictures tell its cost.
constexpr std::size_t kDecoderSamples = 20;

std::vector<std::wstring> PicturesIn(const std::wstring& folder) {
    std::vector<std::wstring> pictures;
    WIN32_FIND_DATAW found;
    const CFindHandle find(FindFirstFileW((folder + L"\\*.jpg").c_str(), &found));
    if (!find)
        return pictures;
    do
        pictures.push_back(found.cFileName);
    while (FindNextFileW(find.Get(), &found));
    return pictures;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int MakeCopies(const std::wstring& sources, const std::wstring& targets, int threads, int row) {
    const std::vector<std::wstring> pictures = PicturesIn(sources);
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0}, copies{0};
    const auto start = std::chrono::steady_clock::now();
    const auto work = [&] {
        for (std::size_t i; (i = next++) < pictures.size();) {
            const std::wstring source = sources + L"\\" + pictures[i];
            std::wstring error;
            const PictureInfo info = ReadPictureInfo(source.c_str(), &error);
            std::vector<TileCopy> wanted;
            const std::wstring stem = targets + L"\\" + pictures[i].substr(0, pictures[i].size() - 4);
            for (const int height : TileCopyHeights(info, row))
                wanted.push_back({height, stem + L"-" + std::to_wstring(height) + L".jpg"});
            if (!info.readable || !WriteTileCopies(source.c_str(), info, wanted, &error)) {
                std::fwprintf(stderr, L"%ls: %ls\n", source.c_str(), error.c_str());
                ++failures;
            }
            copies += static_cast<int>(wanted.size());
        }
    };
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back(work);
    for (std::thread& thread : running)
        thread.join();
    std::printf("copies\t%.1f\t%zu pictures, %d copies\n", MillisecondsSince(start), pictures.size(), copies.load());
    return failures == 0 && !pictures.empty() ? 0 : 1;
}

// The size as the system's decoder tells it, the way a header read would be
// done with WIC alone.
bool DecoderSize(IWICImagingFactory& factory, const std::wstring& file) {
    Microsoft::WRL::ComPtr<IWICBitmapDecoder> decoder;
    Microsoft::WRL::ComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0, height = 0;
    return SUCCEEDED(factory.CreateDecoderFromFilename(file.c_str(), nullptr, GENERIC_READ,
                                                       WICDecodeMetadataCacheOnDemand, &decoder)) &&
           SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&width, &height)) && width > 0;
}

int ReadHeaders(const std::wstring& sources) {
    const std::vector<std::wstring> pictures = PicturesIn(sources);
    if (pictures.size() < kDecoderSamples)
        return 1;
    int failures = 0;
    auto start = std::chrono::steady_clock::now();
    for (const std::wstring& name : pictures)
        failures += ReadPictureInfo((sources + L"\\" + name).c_str()).readable ? 0 : 1;
    std::printf("header\t%.4f\tper picture, ReadPictureInfo, %zu pictures\n",
                MillisecondsSince(start) / static_cast<double>(pictures.size()), pictures.size());

    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    Microsoft::WRL::ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
        return 1;
    start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < kDecoderSamples; ++i)
        failures += DecoderSize(*factory.Get(), sources + L"\\" + pictures[i]) ? 0 : 1;
    std::printf("decoder\t%.4f\tper picture, the system's decoder's GetSize, %zu pictures\n",
                MillisecondsSince(start) / kDecoderSamples, kDecoderSamples);
    factory.Reset();
    CoUninitialize();
    return failures == 0 ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 6 && std::wcscmp(argv[1], L"copies") == 0)
        return MakeCopies(argv[2], argv[3], _wtoi(argv[4]), _wtoi(argv[5]));
    if (argc == 3 && std::wcscmp(argv[1], L"headers") == 0)
        return ReadHeaders(argv[2]);
    std::fprintf(stderr, "usage: picture_copies copies SOURCES TARGETS THREADS ROW | headers SOURCES\n");
    return 2;
}
