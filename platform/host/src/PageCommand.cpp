/*
 * Lists, adds and removes pages, adds galleries to them and sets the project's language.
 * RunPageCommand opens the session for reading or for change according to the action, edits the
 * project in memory and saves it at the end, so an error thrown on the way skips the save.
 * Galleries are numbered by counting objects over the pages in order. AddGallery and PagesToJson
 * must count alike, since the number printed is the one a user gives to --object.
 */
#include "CommandSupport.h"
#include "Console.h"
#include "GalleryEditing.h"
#include "HostError.h"
#include "PageNames.h"
#include "ProjectSession.h"
#include "SiteStructure.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdint>

namespace {

// The --folder option in the project's form: parts joined by backslashes.
CString FolderOption(const CommandArguments& args) {
    // Slashes become backslashes before the trim, so outer separators of either kind go:
    // /albums/2020/ becomes albums\2020. The error quotes the text as it was given.
    CString folder = args.Value(L"folder");
    folder.Replace(L'/', L'\\');
    folder.Trim(L'\\');
    const CString fault = FolderFault(folder);
    if (!fault.IsEmpty())
        throw HostError(L"'" + args.Value(L"folder") + L"' is not a folder inside the site: it " + fault);
    return folder;
}

Page& ExistingPage(Project& project, const CString& name, const CString& folder) {
    Page* page = project.FindPage(name, folder);
    if (!page)
        throw HostError(L"the project has no page '" + name + L"'" +
                        (folder.IsEmpty() ? CString() : L" in the folder '" + folder + L"'"));
    return *page;
}

// The objects of the pages after this one.
int CountAfter(const Project& project, const Page& page) {
    int count = 0;
    bool after = false;
    for (const Page& other : project.pages) {
        if (after)
            count += static_cast<int>(other.objects.size());
        // Set after the count, so the page's own objects are left out. Pages are compared by
        // address: the page must be an element of project.pages, as a copy would match none and
        // give 0.
        after = after || &other == &page;
    }
    return count;
}

// "albums/summer.html".
CString PageShown(const Page& page) {
    const CString folder = PageFolderShown(page);
    return folder.IsEmpty() ? page.fileName : folder + L"/" + page.fileName;
}

CString GalleryNumberText(int number) {
    return L"gallery " + DecimalText(number);
}

// Places a new gallery on the page, set from the --gallery file when given;
// returns the number --object takes for it.
int AddGallery(Project& project, Page& page, const CommandArguments& args, HostContext& host) {
    PageObject& placed =
        page.objects.emplace_back(NewGalleryObject(host.modules, project.UnusedNumber(), PlaceBelow(page)));
    GalleryRecord gallery = ReadGallery(*placed.object);
    if (args.Has(L"gallery"))
        ApplyGalleryFile(gallery, args.Value(L"gallery"), host.application);
    StoreGallery(placed, gallery);
    // The new gallery is the last object of its page, so its number is the total less the objects
    // of later pages. With 2, 1 and 3 objects on three pages, one added to the second gives 7 - 3
    // = 4.
    return project.ObjectCount() - CountAfter(project, page);
}

// "objects" holds the numbers --object takes (counted from 1 over all
// pages, as show counts them), not the numbers the objects store.
nlohmann::ordered_json PagesToJson(Project& project, const Page* viewer) {
    nlohmann::ordered_json pages = nlohmann::ordered_json::array();
    int index = 0;
    for (const Page& page : project.pages) {
        nlohmann::ordered_json json;
        json["name"] = ToUtf8(page.name);
        json["title"] = ToUtf8(page.title);
        json["folder"] = ToUtf8(PageFolderShown(page));
        json["file"] = ToUtf8(page.fileName);
        nlohmann::ordered_json objects = nlohmann::ordered_json::array();
        // The index runs on across pages: with two objects on the first page and one on the
        // second, the arrays are [1, 2] and [3].
        for (std::size_t i = 0; i < page.objects.size(); ++i)
            objects.push_back(++index);
        json["objects"] = objects;
        if (viewer)
            json["url"] = ToUtf8(PageLink(*viewer, page));
        pages.push_back(json);
    }
    return pages;
}

}  // namespace

int RunPageCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"page", words,
                                {{L"title", OptionValues::one},
                                 {L"folder", OptionValues::one},
                                 {L"gallery", OptionValues::one},
                                 {L"object", OptionValues::one}});
    args.ExpectPositional(2, 3);
    const CString& action = args.Positional()[1];
    ProjectSession session(args.Positional()[0],
                           action == L"list" ? ProjectSession::Purpose::reading : ProjectSession::Purpose::change,
                           host.modules);
    Project& project = session.Contents();

    if (action == L"list") {
        args.ExpectPositional(2, 2);
        // With --object, the page holding that object becomes the viewer and each entry gets a
        // url, the link from that page; without it the null viewer leaves url out.
        PrintJson(PagesToJson(project, args.Has(L"object") ? &project.PageHolding(project.ObjectAt(args.ObjectIndex()))
                                                           : nullptr));
        return 0;
    }
    args.ExpectPositional(3, 3);
    if (action == L"language") {
        project.language = LanguageOption(args.Positional()[2]);
        session.Save();
        return 0;
    }
    const CString& name = args.Positional()[2];
    const CString folder = FolderOption(args);
    CString line;
    if (action == L"add") {
        const CString fault = PageFault(name, folder);
        if (!fault.IsEmpty())
            throw HostError(L"'" + name + L"' cannot name a page: " + fault);
        if (project.FindPage(name, folder))
            throw HostError(L"the project has a page '" + name + L"' in that folder already");
        // The page joins the project before its gallery is added, because AddGallery finds it by
        // address in project.pages to work out the gallery's number.
        Page& page = project.pages.emplace_back();
        page.name = name;
        page.title = args.Has(L"title") ? args.Value(L"title") : name;
        page.fileName = PageFileName(name);
        page.folder = folder;
        line = L"added page " + PageShown(page);
        if (args.Has(L"gallery"))
            line += L" with " + GalleryNumberText(AddGallery(project, page, args, host));
    } else if (action == L"gallery") {
        Page& page = ExistingPage(project, name, folder);
        line = L"added " + GalleryNumberText(AddGallery(project, page, args, host)) + L" to page " + PageShown(page);
    } else if (action == L"remove") {
        const Page* removed = &ExistingPage(project, name, folder);
        // Composed before the erase, after which the pointer no longer stands for that page. The
        // erase compares addresses, so it takes out just this page.
        line = L"removed page " + PageShown(*removed);
        std::erase_if(project.pages, [removed](const Page& page) { return &page == removed; });
    } else {
        throw args.UsageError();
    }
    session.Save();
    WriteOutputLine(line);
    return 0;
}
