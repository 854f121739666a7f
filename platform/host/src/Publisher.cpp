#include "Publisher.h"

#include "FolderCreation.h"
#include "FolderOptions.h"
#include "Fragments.h"
#include "HostApplication.h"
#include "GalleryEditing.h"
#include "HostError.h"
#include "IncludedFiles.h"
#include "ObjectSetup.h"
#include "PageAssembly.h"
#include "PathForms.h"
#include "PublishedPictures.h"
#include "SourceGuard.h"
#include "WholeFiles.h"

#include "core/PublishedFiles.h"

#include <classlib/CStringArray.h>
#include <classlib/FileNameCase.h>

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

// Copies a file the objects asked for into the page's folder, into the
// sub-folder of its extension; returns the address the page uses for it.
CString PublishInclude(const CString& name, const CString& pageFolder, const PublishSettings& settings,
                       const HostApplication& application) {
    // Checked first, because the name is appended to both the source and the target path below.
    if (!IsPlainFileName(name))
        throw HostError(L"an object asked to include '" + name + L"', which is not a file name");
    const CString source = application.InstalledFile(name);
    if (GetFileAttributesW(source) == INVALID_FILE_ATTRIBUTES)
        throw HostError(L"an object asked to include " + name + L", which is not installed beside swhost");
    const CString subFolder = SubFolderFor(settings.subFolders, name);
    const CString folder = subFolder.IsEmpty() ? pageFolder : pageFolder + subFolder + L"\\";
    CreateFolders(folder);
    // FALSE lets the copy replace an existing file, so publishing again, or a second page in the
    // same folder, does not fail because the file is there.
    if (!CopyFileW(source, folder + name, FALSE)) {
        // Read at once, before building the message can make calls that change it.
        const DWORD error = GetLastError();
        throw HostError(L"cannot copy " + name + L" into " + folder + SystemErrorText(error));
    }
    // The path on disk has a backslash but the address a slash: menu.js with the sub-folder js is
    // copied to js\menu.js and addressed as js/menu.js.
    return subFolder.IsEmpty() ? name : subFolder + L"/" + name;
}

// The pages and page folders of each folder, to tell the pages whose names
// a page's pictures take where they land: those pages alone are handed to
// the page's objects as the site structure, so that handing it costs as much
// as the page has pictures, not as the project has pages. Without a root, a
// picture lands in its page's folder, in the sub-folder for its extension;
// with one, pictures of every page land below the root, which may be any
// folder of the site. A page stands for its file and for each folder of its
// path: the objects keep every name along a page's address.
class PageFiles {
public:
    PageFiles(const Project& project, const ProjectPictures& pictures)
        : m_settings(project.publish), m_pictures(pictures) {
        for (const Page& page : project.pages) {
            m_files.try_emplace(Key(page.folder, page.fileName), &page);
            m_names.try_emplace(Key(L"", page.fileName), &page);
            // The page's folders are written where pictures may land too.
            CString parent;
            for (int start = 0; start >= 0;) {
                const CString part = page.folder.Tokenize(L"\\", start);
                if (start < 0)
                    break;
                m_files.try_emplace(Key(parent, part), &page);
                m_names.try_emplace(Key(L"", part), &page);
                parent += (parent.IsEmpty() ? L"" : L"\\") + part;
            }
        }
    }

    // Each page once, in the order the pictures name them.
    std::vector<const Page*> NamedByPictures(const Page& page) const {
        std::vector<const Page*> named;
        std::set<const Page*> listed;
        for (const PageObject& object : page.objects) {
            for (const CString& file : m_pictures.Of(object)) {
                const Page* landed = PageWhereItLands(page, FileNamePart(file));
                if (landed != nullptr && listed.insert(landed).second)
                    named.push_back(landed);
            }
        }
        return named;
    }

private:
    const Page* PageWhereItLands(const Page& page, const CString& name) const {
        if (!m_settings.rootFolder.IsEmpty())
            return Find(m_names, Key(L"", name));
        const CString subFolder = SubFolderFor(m_settings.subFolders, name);
        CString folder = page.folder;
        if (!subFolder.IsEmpty())
            folder += (folder.IsEmpty() ? L"" : L"\\") + subFolder;
        return Find(m_files, Key(folder, name));
    }

    using PageMap = std::map<CString, const Page*>;

    static const Page* Find(const PageMap& pages, const CString& key) {
        const auto found = pages.find(key);
        return found == pages.end() ? nullptr : found->second;
    }

    static CString Key(const CString& folder, const CString& name) { return FileNameKey(folder + L"\\" + name); }

    const PublishSettings& m_settings;
    const ProjectPictures& m_pictures;
    PageMap m_files;  // FileNameKey of the folder, a backslash, the file name: the first page there
    PageMap m_names;  // FileNameKey of a backslash and the file name: the first page of that name
};

// Whether two objects of the page hold different pictures of one file name,
// or one holds a picture named like the folder the module makes beside the
// pictures for their resized copies ("tiles"), which then takes another
// name: the objects then name their pictures and that folder together,
// which the site structure lets them do.
bool ObjectsShareAPictureName(const Page& page, const ProjectPictures& pictures) {
    if (page.objects.size() < 2)
        return false;
    struct Holder {
        std::size_t object;
        CString source;  // FileNameKey of the picture's path
    };
    std::map<CString, Holder> byName;  // by FileNameKey of the file name
    for (std::size_t i = 0; i < page.objects.size(); ++i) {
        for (const CString& file : pictures.Of(page.objects[i])) {
            const CString source = FileNameKey(file);
            const auto [known, added] = byName.try_emplace(FileNameKey(FileNamePart(file)), Holder{i, source});
            if (!added && known->second.object != i && known->second.source != source)
                return true;
        }
    }
    return byName.count(FileNameKey(tileCopiesFolderName)) != 0;
}

struct Progress {
    const ProgressCallback& report;
    int copied = 0;
    int total = 0;
};

// The installed lightbox package the gallery copies beside its page, if any.
void ExpectLightboxFiles(const PageObject& object, const CString& pageFolder, const HostApplication& application,
                         IncludedFiles& included) {
    if (object.moduleFileName.CompareNoCase(galleryModule) != 0)
        return;
    const CString lightbox = ReadGallery(*object.object).lightbox;
    if (!IsPlainFileName(lightbox))
        return;
    const CString installed = application.InstalledFile(L"lightbox\\") + lightbox + L"\\";
    const DWORD attributes = GetFileAttributesW(installed);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        included.AddPackage(installed, pageFolder + lightbox + L"\\");
}

CString PublishPage(const Project& project, Page& page, const CString& siteFolder, const HostApplication& application,
                    const ProjectPictures& pictures, const PageFiles& pageFiles, Progress& progress,
                    IncludedFiles& included) {
    const PublishSettings& settings = project.publish;
    const CString pageFolder = PageFolderIn(siteFolder, page);
    // Beyond this the files below the page cannot be reached by their paths
    // everywhere the host runs; refused before any folder is made.
    if (pageFolder.GetLength() + page.fileName.GetLength() > longestPublishedPath) {
        CString message;
        message.Format(L"the page '%s' lies too deep to publish: its path would have %d characters, at most %d can be",
                       page.name.GetString(), pageFolder.GetLength() + page.fileName.GetLength(), longestPublishedPath);
        throw HostError(message);
    }
    CreateFolders(siteFolder);
    CreateFoldersBelow(siteFolder, page.folder);
    // The objects keep their pictures off the names of the pages written
    // where the pictures land, after them, and off each other's: they are
    // told of those pages and of their own. Taken back after the page, so
    // no object keeps a copy.
    std::vector<const Page*> named = pageFiles.NamedByPictures(page);
    std::optional<HandedSiteStructure> handed;
    if (!named.empty() || ObjectsShareAPictureName(page, pictures)) {
        if (std::find(named.begin(), named.end(), &page) == named.end())
            named.push_back(&page);
        handed.emplace(named, page);
    }
    std::vector<PlacedFragments> placed;
    CStringArray includes;
    for (PageObject& object : page.objects) {
        ObjectFragments fragments = CollectFragments(*object.object, includes, pageFolder);
        placed.push_back(
            {WithIdentifier(std::move(fragments), object.htmlId), object.rect, object.object->GetDisplayMode() == 1});
        included.AddAddressedBy(placed.back().fragments.header, pageFolder);
        ExpectLightboxFiles(object, pageFolder, application, included);
        object.object->CopyFiles(pageFolder, L"");
        progress.copied += static_cast<int>(pictures.Of(object).size());
        progress.report(progress.copied, progress.total);
    }
    std::vector<CString> includeTags;
    for (int i = 0; i < includes.GetSize(); ++i) {
        const CString address = PublishInclude(includes[i], pageFolder, settings, application);
        included.AddAddressed(address, pageFolder);
        includeTags.push_back(IncludeTag(address));
    }
    handed.reset();
    const CString path = pageFolder + page.fileName;
    const PageShell shell{page.title.IsEmpty() ? page.name : page.title, project.language, page.header, page.footer};
    const std::string html = AssemblePage(shell, includeTags, placed);
    WriteWholeFile(path, html.data(), html.size());
    return path;
}

}  // namespace

PublishedSite PublishProject(Project& project, const CString& siteFolder, const HostApplication& application,
                             const ProgressCallback& report) {
    const CString folder = WithTrailingBackslash(siteFolder);
    // The root folder is kept in the project: a project file made elsewhere
    // must not send the pictures out of the site.
    const CString& root = project.publish.rootFolder;
    if (!root.IsEmpty() && !IsSameOrBelow(WithTrailingBackslash(root), folder))
        throw HostError(L"the project's root folder " + root + L" is not inside the site folder " + folder +
                        L": publish with --root at a folder inside the site");
    const ProjectPictures pictures(project);
    Progress progress{report};
    for (const Page& page : project.pages)
        for (const PageObject& object : page.objects)
            progress.total += static_cast<int>(pictures.Of(object).size());
    RefuseOverwritingOtherPagesPictures(project, pictures, folder);
    PublishedSite site;
    report(0, progress.total);
    const PageFiles pageFiles(project, pictures);
    IncludedFiles included;
    for (Page& page : project.pages)
        site.pages.push_back(PublishPage(project, page, folder, application, pictures, pageFiles, progress, included));
    // Copies fail without a word from the objects: a picture that is not
    // there, a sub-folder that is a file, a target held open, a name that
    // names no file.
    PictureCheck check = CheckPublishedPictures(project, pictures, folder);
    site.missingPictures = std::move(check.missing);
    site.unpublishedPictures = std::move(check.unpublished);
    site.unreadablePictures = std::move(check.unreadable);
    site.missingFiles = included.Missing();
    return site;
}

CString DescribePictures(const std::vector<CString>& pictures, const wchar_t* one, const wchar_t* many) {
    constexpr std::size_t named = 3;
    const int count = static_cast<int>(pictures.size());
    CString line;
    line.Format(count == 1 ? one : many, count);
    for (std::size_t i = 0; i < pictures.size() && i < named; ++i)
        line += (i == 0 ? L"" : L", ") + pictures[i];
    if (pictures.size() > named)
        line.AppendFormat(L" and %d more", static_cast<int>(pictures.size() - named));
    return line;
}

CString DescribeMissingPictures(const std::vector<CString>& missing) {
    return DescribePictures(missing, L"%d picture is missing and was not published: ",
                            L"%d pictures are missing and were not published: ");
}

CString DescribeUnreadablePictures(const std::vector<CString>& unreadable) {
    return DescribePictures(unreadable,
                            L"%d picture could not be read as a picture and was published as it is, "
                            L"without its size or resized copies: ",
                            L"%d pictures could not be read as pictures and were published as they are, "
                            L"without their sizes or resized copies: ");
}

CString DescribeMissingFiles(const std::vector<CString>& missing) {
    return DescribePictures(missing, L"%d file the pages need is not in the site: ",
                            L"%d files the pages need are not in the site: ");
}

CString DescribeUnpublishedPictures(const std::vector<CString>& unpublished) {
    return DescribePictures(unpublished, L"%d picture could not be copied into the site: ",
                            L"%d pictures could not be copied into the site: ");
}
