/*
 * Runs one mutated stream through a loader and turns the outcome into a Verdict. Both entry points
 * work in two stages. While loading, the loader's own exception types mean refused and any other
 * exception is a finding. Once the load has succeeded, the object is stored, read again and
 * compared, and in this stage an exception that escapes the checks is a finding whatever its type.
 * A loaded project is also published and drawn, to exercise the values that loading accepted.
 */
#include "LoadTargets.h"

#include "core/SitewrightExtension.h"

#include "FileTree.h"

#include <ArchiveBytes.h>
#include <GalleryRecord.h>
#include <HostError.h>
#include <ProjectFile.h>
#include <Publisher.h>

#include <classlib/CArchive.h>
#include <classlib/CBitmapCanvas.h>
#include <classlib/CDC.h>
#include <classlib/CArchiveException.h>
#include <classlib/CFileException.h>
#include <classlib/CMemoryException.h>

#include <algorithm>
#include <exception>

namespace {

Verdict Finding(const CString& why) {
    return {Verdict::finding, why};
}

// Any exception that is not a refusal, described.
Verdict Unexpected() {
    try {
        // Rethrows the exception being handled to find its type, so this function may be called
        // only inside a catch block. Without a current exception the statement would end the
        // process through std::terminate.
        throw;
    } catch (const HostError& error) {
        return Finding(L"raised HostError: " + error.Message());
    } catch (const CException& error) {
        return Finding(L"raised " + DescribeException(error));
    } catch (const std::exception& error) {
        return Finding(L"raised a standard exception: " + CString(error.what()));
    } catch (...) {
        return Finding(L"raised an exception of unknown type");
    }
}

// The gallery is not const because the one Serialize both stores and loads, depending on the
// archive it is given.
Bytes Stored(CSitewrightExtension& gallery) {
    return WriteToBytes([&gallery](CArchive& ar) { gallery.Serialize(ar); });
}

// Returns the number of bytes left unread; 0 means the gallery used the whole stream.
std::size_t Load(CSitewrightExtension& gallery, const Bytes& bytes) {
    return ReadFromBytes(bytes, [&gallery](CArchive& ar) { gallery.Serialize(ar); });
}

Verdict CheckLoadedGallery(CSitewrightExtension& gallery, const Bytes& input, std::size_t unread) {
    const Bytes stored = Stored(gallery);
    CSitewrightExtension again;
    // Compares with the stored form and not with the input, since a mutated input may carry extra
    // bytes after the gallery and still load.
    if (Load(again, stored) != 0 || Stored(again) != stored)
        return Finding(L"a loaded gallery does not read back what it stores");
    // The host reads the same layout on its own; a whole stream must give it
    // the same gallery.
    if (unread == 0) {
        try {
            if (GalleryRecord::FromBytes(input).ToBytes() != stored)
                return Finding(L"the host reads another gallery than the module");
        } catch (const HostError& error) {
            return Finding(L"the host refuses a gallery the module loads: " + error.Message());
        }
    }
    return {};
}

}  // namespace

Verdict LoadStoredGallery(const Bytes& bytes) {
    CSitewrightExtension gallery;
    std::size_t unread = 0;
    try {
        unread = Load(gallery, bytes);
    } catch (const CArchiveException&) {
        return {Verdict::refused, {}};
    } catch (const CFileException&) {
        return {Verdict::refused, {}};
    } catch (const CMemoryException&) {
        return {Verdict::refused, {}};
    } catch (...) {
        return Unexpected();
    }
    try {
        return CheckLoadedGallery(gallery, bytes, unread);
    } catch (...) {
        return Unexpected();
    }
}

// Publishing and previewing use the objects' rectangles and write what the
// project names: both must stay within the site and what the system allows.
void PublishAndPreview(Project& project, const CString& siteFolder, const HostApplication& application) {
    try {
        PublishProject(project, siteFolder, application, [](int, int) {});
    } catch (const HostError&) {
        // A refusal with one line, as swhost gives it.
    }
    // Runs after a refusal too, so that files written before it are not there for the next input.
    RemoveTree(siteFolder);
    // The preview's own size, its sides kept small: the fuzzer's memory
    // bound allows a few megabytes per input.
    constexpr LONG largestSide = 512;
    for (const Page& page : project.pages) {
        for (const PageObject& placed : page.objects) {
            const LONG width = placed.rect.right - placed.rect.left;
            const LONG height = placed.rect.bottom - placed.rect.top;
            // A rectangle 2000 wide and 0 high is drawn at 512 by 300: the width is cut to the
            // limit, and a side that is not positive takes its default.
            const SIZE size{width > 0 ? std::min(width, largestSide) : 400,
                            height > 0 ? std::min(height, largestSide) : 300};
            CBitmapCanvas canvas;
            // An object whose canvas cannot be created is skipped, which is no finding.
            if (!canvas.Create(size.cx, size.cy))
                continue;
            const RECT area{0, 0, size.cx, size.cy};
            canvas.GetDC().FillSolidRect(area, RGB(255, 255, 255));
            placed.object->Draw(canvas.GetDC(), &area);
        }
    }
}

Verdict LoadProjectFile(const Bytes& bytes, ObjectFactory& factory, const HostApplication& application,
                        const CString& siteFolder) {
    Project project;
    try {
        project = ReadProject(bytes, L"fuzzed.swp", factory);
    } catch (const HostError&) {
        return {Verdict::refused, {}};
    } catch (...) {
        return Unexpected();
    }
    // A HostError from here on is a finding, because the project was already accepted. The one
    // exception is a refusal to publish, which PublishAndPreview catches itself.
    try {
        const Bytes saved = ProjectBytes(project);
        if (ProjectBytes(ReadProject(saved, L"saved.swp", factory)) != saved)
            return Finding(L"a loaded project does not read back what it saves");
        PublishAndPreview(project, siteFolder, application);
        return {};
    } catch (...) {
        return Unexpected();
    }
}
