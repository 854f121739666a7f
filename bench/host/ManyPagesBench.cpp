// Publishing a site of many pages, one gallery each and one picture in each
// gallery: first plain pictures (p1.jpg on page p1), then pictures named
// like the page beside the gallery's (p2.html on page p1), which publishing
// keeps off the page's name by telling that gallery of the page. Prints the
// time of each, the memory the process holds once each is published (the
// project still open), and the named pictures' time against the plain ones':
// the aim is at most twice, whatever the number of pages. The number of
// pages may be given (default 4,000).
#include "FigureLine.h"
#include "FileTree.h"

#include <classlib/ModulePath.h>

#include <CommandSupport.h>
#include <GalleryEditing.h>
#include <HostApplication.h>
#include <ModuleSet.h>
#include <ObjectSetup.h>
#include <Publisher.h>

#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cwchar>

namespace {

CString Numbered(const wchar_t* format, int number) {
    CString text;
    text.Format(format, number);
    return text;
}

// Page pi holds the picture the format names for i, or for the next page.
Project ManyPages(ModuleSet& modules, const CString& sources, int pages, const wchar_t* pictureFormat, bool next) {
    Project project;
    for (int i = 1; i <= pages; ++i) {
        Page& page = project.pages.emplace_back();
        page.name = Numbered(L"p%d", i);
        page.fileName = page.name + L".html";
        PageObject& placed = page.objects.emplace_back(NewGalleryObject(modules, i, newGalleryRect));
        GalleryRecord gallery;
        gallery.id = i;
        gallery.lightbox = L"(none)";
        gallery.images = {sources + Numbered(pictureFormat, next ? i % pages + 1 : i) + L"|||||"};
        WriteGallery(*placed.object, gallery);
    }
    SetUpObjects(project);
    return project;
}

std::size_t HeldBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

struct Run {
    double milliseconds = 0;
    std::size_t heldBytes = 0;
};

Run Publish(Project& project, const CString& site, const HostApplication& application) {
    const auto start = std::chrono::steady_clock::now();
    const PublishedSite published = PublishProject(project, site, application, [](int, int) {});
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!published.Complete())
        std::fprintf(stderr, "warning: %zu pictures did not reach the site\n",
                     published.missingPictures.size() + published.unpublishedPictures.size());
    return {took.count(), HeldBytes()};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int pages = argc > 1 ? std::max(2, _wtoi(argv[1])) : 4000;
    CTempFolder folder;
    HostApplication application{AfxGetProgramFolder()};
    ModuleSet modules{application.ProgramFolder()};
    const CString sources = folder.File(L"sources\\");
    for (int i = 1; i <= pages; ++i) {
        WriteFileBytes(sources + Numbered(L"p%d.jpg", i), "\xFF\xD8\xFF");
        WriteFileBytes(sources + Numbered(L"p%d.html", i), "\xFF\xD8\xFF");
    }
    Run plain;
    {
        // p1 holds p1.jpg: no picture is named like a page.
        Project project = ManyPages(modules, sources, pages, L"p%d.jpg", false);
        plain = Publish(project, folder.File(L"plain"), application);
    }
    Run named;
    {
        // p1 holds p2.html, the file of the page beside it.
        Project project = ManyPages(modules, sources, pages, L"p%d.html", true);
        named = Publish(project, folder.File(L"named"), application);
    }
    std::printf("%d pages, plain pictures: %.0f ms, %zu MB held\n", pages, plain.milliseconds, plain.heldBytes >> 20);
    std::printf("%d pages, pictures named like a page beside them: %.0f ms, %zu MB held\n", pages, named.milliseconds,
                named.heldBytes >> 20);
    const CString name = Numbered(L"%d pages with pictures named like a page", pages);
    char figure[96];
    std::snprintf(figure, sizeof figure, "%ls", name.GetString());
    PrintFigure(figure, named.milliseconds, "plain pictures", plain.milliseconds, "at most 2x");
    return 0;
}
