// Publishing a site of many pages, two to a folder, one gallery and one
// picture in each gallery: first plain pictures (a.jpg on page a), then
// pictures named like the other page of the folder (b.html on page a),
// which publishing keeps off that page's name by telling the gallery of the
// page. Small folders keep Wine's cost of creating files in a crowded folder
// out of the figure. Prints the time of each, the memory the process holds
// once each is published (the project still open), and the named pictures'
// time against the plain ones': the aim is at most twice, whatever the
// number of pages. The number of pages may be given (default 4,000).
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

// Pages a and b in each folder fN; a holds a.jpg or b.html, b holds b.jpg or
// a.html.
Project ManyPages(ModuleSet& modules, const CString& sources, int pages, bool named) {
    Project project;
    for (int i = 0; i < pages; ++i) {
        const bool first = i % 2 == 0;
        Page& page = project.pages.emplace_back();
        page.name = first ? L"a" : L"b";
        page.fileName = page.name + L".html";
        page.folder = Numbered(L"f%d", i / 2);
        PageObject& placed = page.objects.emplace_back(NewGalleryObject(modules, i + 1, newGalleryRect));
        GalleryRecord gallery;
        gallery.id = i + 1;
        gallery.lightbox = L"(none)";
        const CString picture = named ? (first ? L"b.html" : L"a.html") : page.name + L".jpg";
        gallery.images = {sources + picture + L"|||||"};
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
    for (const wchar_t* picture : {L"a.jpg", L"b.jpg", L"a.html", L"b.html"})
        WriteFileBytes(sources + picture, "\xFF\xD8\xFF");
    Run plain;
    {
        Project project = ManyPages(modules, sources, pages, false);
        plain = Publish(project, folder.File(L"plain"), application);
    }
    Run named;
    {
        Project project = ManyPages(modules, sources, pages, true);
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
