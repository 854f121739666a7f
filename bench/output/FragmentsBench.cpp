// Times GetHeaderHtml, GetCSS, GetHtml and GetDocumentReadyScript together
// for galleries of 1,000, 10,000 and 100,000 pictures, and a copy of a text
// as long as their output, in one run. Prints the figures and the ratios.
#include "FigureLine.h"
#include "FileTree.h"
#include "LightboxRoot.h"
#include "PublishTable.h"

#include "core/ImageEntry.h"
#include "core/SitewrightExtension.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Camera names repeat from album to album, as they do in real galleries, so
// the published names need their suffixes.
void FillGallery(CSitewrightExtension& gallery, int pictures) {
    gallery.captionDisplay = 1;
    gallery.SetSharedFolder(L"../");
    SetPublishTable(gallery, {L"js|scripts", L"jpg|images", L"png|images", L"gif|images"});
    for (int i = 0; i < pictures; ++i) {
        ImageEntry image;
        image.file.Format(L"C:\\Users\\someone\\Pictures\\album%04d\\IMG_%04d.JPG", i / 100, i % 100);
        image.title.Format(L"Picture %d", i);
        image.description = L"Taken on the coast\r\nin the evening";
        gallery.images.Add(image.Join());
    }
}

// Best of several runs, in milliseconds.
template <typename Work>
double BestMilliseconds(int runs, Work work) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

struct Figures {
    int pictures;
    int length;
    double fragments;
    double copy;
};

Figures Measure(int pictures) {
    CSitewrightExtension gallery;
    FillGallery(gallery, pictures);
    int length = 0;
    const int runs = pictures >= 100000 ? 5 : 20;
    const double fragments = BestMilliseconds(runs, [&] {
        length = gallery.GetHeaderHtml().GetLength() + gallery.GetCSS().GetLength() + gallery.GetHtml(L"").GetLength() +
                 gallery.GetDocumentReadyScript().GetLength();
    });

    // The copy constructor lives in classlib.dll, so no copy is left out.
    const CString text(L'x', length);
    const double copy = BestMilliseconds(runs, [&] { const CString duplicate(text); });
    return {pictures, length, fragments, copy};
}

}  // namespace

int main() {
    const CLightboxRoot packages;
    packages.AddFile(L"magnificpopup", L"lightbox.ini",
                     "[init]\r\n"
                     "settings=delegate:'a', type:'image'\r\n"
                     "script=$('#$ID$').magnificPopup({$SETTINGS$});\r\n"
                     "[attribute]\r\n"
                     "rel=$ID$\r\n");
    packages.AddFile(L"magnificpopup", L"jquery.magnific-popup.min.js", "");
    packages.AddFile(L"magnificpopup", L"magnific-popup.css", "");

    std::vector<Figures> figures;
    for (const int pictures : {1000, 10000, 100000})
        figures.push_back(Measure(pictures));

    std::printf("%10s %12s %14s %10s %12s\n", "pictures", "characters", "fragments ms", "copy ms", "fragments/copy");
    for (const Figures& f : figures)
        std::printf("%10d %12d %14.3f %10.3f %12.1f\n", f.pictures, f.length, f.fragments, f.copy,
                    f.fragments / f.copy);
    std::printf("growth 10,000 -> 100,000 pictures: %.1f (aim: at most 12)\n",
                figures[2].fragments / figures[1].fragments);
    PrintFigure("fragments of 100,000 pictures", figures[2].fragments, "copy of as many characters", figures[2].copy,
                "-");
    return 0;
}
