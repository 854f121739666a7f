/*
 * Feeds one byte string to a loader and sorts the outcome into loaded, refused or finding. Each
 * entry point works in two stages with a try block of its own. In the first, only the load runs,
 * and the loader's expected exception types count as a refusal. In the second, the loaded object
 * is stored, read again and stored once more, and there every exception is a finding, because the
 * input has already been accepted.
 */
#include "LoadTargets.h"

#include "core/SitewrightExtension.h"

#include <ArchiveBytes.h>
#include <GalleryRecord.h>
#include <HostError.h>
#include <ProjectFile.h>

#include <classlib/CArchive.h>
#include <classlib/CArchiveException.h>
#include <classlib/CFileException.h>
#include <classlib/CMemoryException.h>

#include <exception>

namespace {

Verdict Finding(const CString& why) {
    return {Verdict::finding, why};
}

// Any exception that is not a refusal, described.
Verdict Unexpected() {
    // Rethrows the exception being handled to sort it by type, so call this only from inside a
    // catch block; with no exception in flight, the bare throw would terminate the process.
    try {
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

Bytes Stored(CSitewrightExtension& gallery) {
    return WriteToBytes([&gallery](CArchive& ar) { gallery.Serialize(ar); });
}

std::size_t Load(CSitewrightExtension& gallery, const Bytes& bytes) {
    return ReadFromBytes(bytes, [&gallery](CArchive& ar) { gallery.Serialize(ar); });
}

Verdict CheckLoadedGallery(CSitewrightExtension& gallery, const Bytes& input, std::size_t unread) {
    const Bytes stored = Stored(gallery);
    CSitewrightExtension again;
    // The stored bytes stand in for comparing fields: the second load must leave nothing unread,
    // and storing its result must give the same bytes.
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

Verdict LoadProjectFile(const Bytes& bytes, ObjectFactory& factory) {
    Project project;
    try {
        project = ReadProject(bytes, L"fuzzed.swp", factory);
    } catch (const HostError&) {
        return {Verdict::refused, {}};
    } catch (...) {
        return Unexpected();
    }
    try {
        // The saved form is compared with its own reload, not with the input, so an accepted file
        // may differ from the form the host writes.
        const Bytes saved = ProjectBytes(project);
        if (ProjectBytes(ReadProject(saved, L"saved.swp", factory)) != saved)
            return Finding(L"a loaded project does not read back what it saves");
        return {};
    } catch (...) {
        return Unexpected();
    }
}
