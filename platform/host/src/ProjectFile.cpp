/*
 * Turns a project into bytes and back, and replaces the project file on disk as a whole. Loading
 * takes in the whole file, parses it in one pass that checks values as they arrive, and sets up
 * the objects last. Saving holds a ".saving" file beside the project open as a lock, fills and
 * flushes it, then renames it over the project. Nothing in the bytes names the fields, so the
 * writing functions and ProjectReader must keep the same order and the same types.
 */
#include "ProjectFile.h"

#include "ArchiveBytes.h"
#include "ControlCharacters.h"
#include "FolderOptions.h"
#include "GalleryEditing.h"
#include "HostError.h"
#include "ModuleSet.h"
#include "ObjectSetup.h"
#include "PageNames.h"
#include "PathForms.h"

#include <classlib/CArchive.h>
#include <classlib/CArchiveException.h>
#include <classlib/CMemoryException.h>
#include <classlib/FileNameCase.h>

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <set>

namespace {

void WriteStrings(CArchive& ar, const std::vector<CString>& strings) {
    ar.WriteCount(strings.size());
    for (const CString& text : strings)
        ar << text;
}

// Counts come from the file: the items are added as they are read, so a
// count the file cannot hold costs nothing before the file runs out.
std::vector<CString> ReadStrings(CArchive& ar) {
    std::vector<CString> strings;
    for (DWORD_PTR left = ar.ReadCount(); left > 0; --left)
        ar >> strings.emplace_back();
    return strings;
}

void WriteObject(CArchive& ar, const PageObject& object) {
    ar << object.moduleFileName << object.number << object.htmlId;
    // The sides are cast from LONG to int because ReadObject reads them back into ints.
    ar << static_cast<int>(object.rect.left) << static_cast<int>(object.rect.top) << static_cast<int>(object.rect.right)
       << static_cast<int>(object.rect.bottom);
    // The object writes its own data with no length in front. The mark behind it is how the reader
    // notices an object that took in more or less than it wrote.
    object.object->Serialize(ar);
    ar << objectEndMark;
}

// Writes the current format whatever format the project was read from, so loading and saving an
// older file converts it.
void WriteProject(CArchive& ar, const Project& project) {
    ar << projectTag << projectFormat;
    WriteStrings(ar, project.publish.subFolders);
    ar << project.publish.sharedFolder << project.publish.rootFolder;
    ar << project.language;
    ar.WriteCount(project.pages.size());
    for (const Page& page : project.pages) {
        ar << page.name << page.title << page.fileName << page.folder;
        ar.WriteCount(page.objects.size());
        for (const PageObject& object : page.objects)
            WriteObject(ar, object);
    }
    ar << projectEndMark;
}

// Reads one project and then is spent: the page counter and the sets of files, numbers and
// identifiers grow over all pages and are not reset, so a second Read would report duplicates that
// are none. The checks stop at the first fault by throwing, and the half-filled project is
// dropped.
class ProjectReader {
public:
    ProjectReader(const CString& name, ObjectFactory& factory) : m_name(name), m_factory(factory) {}

    Project Read(CArchive& ar) {
        DWORD tag = 0;
        int format = 0;
        ar >> tag;
        if (tag != projectTag)
            throw HostError(m_name + L" is not a swhost project");
        ar >> format;
        // The three formats differ in two fields: the untitled one has neither page titles nor a
        // language, the one without a language has titles, and the current one has both. A new
        // format needs its place here and in each test of the format below.
        if (format != projectFormat && format != noLanguageFormat && format != untitledPagesFormat) {
            CString message;
            message.Format(L" is in format %d; this swhost reads format %d", format, projectFormat);
            throw HostError(m_name + message);
        }
        Project project;
        project.publish.subFolders = ReadStrings(ar);
        for (const CString& entry : project.publish.subFolders)
            if (!IsFolderTableEntry(entry))
                Damaged(L"its sub-folder table holds '" + entry + L"', which is not EXTENSION|FOLDER");
        ar >> project.publish.sharedFolder >> project.publish.rootFolder;
        if (HoldsControlCharacter(project.publish.sharedFolder))
            Damaged(L"its shared folder holds a control character");
        // An empty root folder is accepted and means that none is set.
        if (!project.publish.rootFolder.IsEmpty() && !IsFullFolderPath(project.publish.rootFolder))
            Damaged(L"its root folder '" + project.publish.rootFolder + L"' is not a full path of a folder");
        // Older files were written before projects kept a language: their
        // pages were published as the default's.
        if (format == projectFormat) {
            ar >> project.language;
            if (!IsLanguageTag(project.language))
                Damaged(L"its language '" + project.language + L"' is not a language tag");
        }
        for (DWORD_PTR left = ar.ReadCount(); left > 0; --left)
            ReadPage(ar, project.pages.emplace_back(), format);
        DWORD end = 0;
        ar >> end;
        // Catches a misreading that stayed within the bytes. Bytes that follow the mark are
        // noticed by ReadProject, not here.
        if (end != projectEndMark)
            Damaged(L"it does not end where its pages do");
        return project;
    }

    // Public because ReadProject reports the archive's own exceptions through it, in the same
    // words and with the same project name.
    [[noreturn]] void Damaged(const CString& why) const { throw HostError(m_name + L" is damaged: " + why); }

private:
    void ReadPage(CArchive& ar, Page& page, int format) {
        // Raised before anything is read, so pages count from 1 in messages, those of ReadObject
        // included.
        ++m_pageIndex;
        ar >> page.name;
        if (format != untitledPagesFormat)
            ar >> page.title;
        ar >> page.fileName >> page.folder;
        // The first format named its one page after what is now its title
        // and wrote it to index.html.
        if (format == untitledPagesFormat) {
            // A page named "Summer trip" in index.html becomes the page "index" with the title
            // "Summer trip". This comes before the checks below, so that they judge the converted
            // name.
            page.title = page.name;
            if (page.fileName.Right(5).CompareNoCase(L".html") == 0)
                page.name = page.fileName.Left(page.fileName.GetLength() - 5);
        }
        // Named by number: its name may be the text that cannot be shown.
        CString which;
        which.Format(L"page %d", m_pageIndex);
        const CString fault = PageFault(page.name, page.folder);
        if (!fault.IsEmpty())
            Damaged(which + L" cannot be published: " + fault);
        if (page.fileName != PageFileName(page.name))
            Damaged(which + L"'s file is not named after the page");
        if (HoldsControlCharacter(page.title))
            Damaged(which + L"'s title holds a control character");
        // Two pages the file system takes for one file would overwrite each other.
        if (!m_pageFiles.insert(FileNameKey(page.folder + L"\\" + page.fileName)).second)
            Damaged(which + L" is written to the file of an earlier page");
        int index = 0;
        for (DWORD_PTR left = ar.ReadCount(); left > 0; --left)
            ReadObject(ar, page, ++index, page.objects.emplace_back());
    }

    void ReadObject(CArchive& ar, const Page& page, int index, PageObject& object) {
        int left = 0, top = 0, right = 0, bottom = 0;
        ar >> object.moduleFileName >> object.number >> object.htmlId >> left >> top >> right >> bottom;
        object.rect = RECT{left, top, right, bottom};
        CString which;
        which.Format(L"object %d of page %d", index, m_pageIndex);
        // Checked before the factory is asked for the module, so a name that is not an extension
        // module's does not get that far.
        if (!IsExtensionModuleName(object.moduleFileName) || !IsHtmlId(object.htmlId))
            Damaged(which + L" has an unusable module name or HTML identifier");
        if (!IsSaneRect(object.rect))
            Damaged(which + L" has a place outside the page");
        // The host numbers the objects; a number or identifier taken twice
        // would give two objects one element of the page.
        if (object.number < 1 || !m_numbers.insert(object.number).second)
            Damaged(which + L" has a number another object has, or none");
        if (!m_htmlIds.insert(object.htmlId).second)
            Damaged(which + L" has the HTML identifier of another object");
        object.object = m_factory.Create(object.moduleFileName);
        object.object->Serialize(ar);
        DWORD mark = 0;
        ar >> mark;
        // After a wrong mark the position in the archive means nothing, so reading cannot go on
        // with the next object.
        if (mark != objectEndMark) {
            CString where;
            where.Format(L"object %d of page '%s' does not read back what it wrote", index, page.name.GetString());
            Damaged(where);
        }
        // The texts of a gallery lie in its own data and can be checked only once the object has
        // read them. The error is thrown anew through Damaged so that it names the project.
        if (object.moduleFileName.CompareNoCase(galleryModule) == 0) {
            try {
                RefuseControlCharacters(ReadGallery(*object.object), which);
            } catch (const HostError& error) {
                Damaged(error.Message());
            }
        }
    }

    // Rectangles are added and subtracted as they are laid out and shown.
    static bool IsSaneRect(const RECT& rect) {
        // The limit itself is allowed, so two sides differ by at most 2,000,000, far within 32
        // bits. An empty or reversed rectangle passes too; PreviewSize, for one, then takes its
        // default size.
        for (const LONG side : {rect.left, rect.top, rect.right, rect.bottom})
            if (side < -largestCoordinate || side > largestCoordinate)
                return false;
        return true;
    }

    CString m_name;
    ObjectFactory& m_factory;
    int m_pageIndex = 0;
    std::set<CString> m_pageFiles;  // FileNameKey of the folder, a backslash, the file
    std::set<int> m_numbers;
    std::set<CString> m_htmlIds;
};

// A path where nothing exists passes: when reading, the open that follows reports it, and when
// saving, it is a new project.
void RefuseFolder(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw HostError(path + L" is a folder, not a project file");
}

// Another command holds the temporary file open, or is just removing it
// (a file being deleted refuses to open with access denied, and its
// attributes cannot be read either).
bool IsHeldByAnotherCommand(const CString& temporary, DWORD error) {
    if (error == ERROR_SHARING_VIOLATION)
        return true;
    if (error != ERROR_ACCESS_DENIED)
        return false;
    // Access denied has several causes. If the attributes are refused as well, the file is being
    // deleted and waiting helps. If there is no such file, the folder refused, and waiting does
    // not help. If it is a folder or read-only, waiting does not help either; any other file
    // counts as held.
    const DWORD attributes = GetFileAttributesW(temporary);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError() == ERROR_ACCESS_DENIED;
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0;
}

// Why the temporary file cannot be made, in the words of what is in the way.
CString LockFailure(const CString& path, const CString& temporary, DWORD error) {
    // The attributes come before the error code, because Windows reports access denied for a
    // folder and a read-only file just as for a folder that cannot be written.
    const DWORD attributes = GetFileAttributesW(temporary);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return L"cannot save the project " + path + L": " + temporary +
               L" is a folder; the project is saved through a file of that name";
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return L"cannot save the project " + path + L": " + temporary + L" is read-only";
    if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
        return L"cannot save the project " + path + L": its folder cannot be written" + SystemErrorText(error);
    return L"cannot save the project " + path + SystemErrorText(error);
}

std::vector<BYTE> ReadProjectBytes(const CString& path) {
    // Comes first for the sake of the message: opening a folder this way would fail with a mere
    // access denied.
    RefuseFolder(path);
    // Shared for deleting too: a writer renames its new file over this one.
    const CKernelHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        throw HostError(L"cannot open the project " + path + SystemErrorText(GetLastError()));
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        throw HostError(L"cannot read the project " + path + SystemErrorText(GetLastError()));
    // ReadFile takes a 32-bit count, so this limit is what keeps the cast below from cutting the
    // size short.
    if (size.QuadPart > std::numeric_limits<UINT>::max())
        throw HostError(L"the project is too large: " + path);
    std::vector<BYTE> bytes(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
        throw HostError(L"cannot read the project " + path + SystemErrorText(GetLastError()));
    // Fewer bytes than the size taken above mean that the file shrank in between.
    if (read != bytes.size())
        throw HostError(L"the project changed while being read: " + path);
    return bytes;
}

void WriteAll(HANDLE file, const std::vector<BYTE>& bytes, const CString& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Writes at most 1 MiB at a time: 2.5 MiB go out as 1, 1 and 0.5. The position moves by
        // what was really written, and a write of nothing counts as a failure, since the loop
        // would otherwise not end.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            throw HostError(L"cannot save the project " + path + SystemErrorText(GetLastError()));
        done += written;
    }
    // Must come before the rename, or a power failure could leave the project's name on a file
    // whose contents never reached the disk.
    if (!FlushFileBuffers(file))
        throw HostError(L"cannot save the project " + path + SystemErrorText(GetLastError()));
}

// Renames the open file: the name stays taken until the project replaces it.
void RenameOver(HANDLE file, const CString& path) {
    const std::size_t nameBytes = static_cast<std::size_t>(path.GetLength()) * sizeof(wchar_t);
    // The structure ends in an array of one character and the name runs on past it, so the buffer
    // is the structure plus the whole name. FileNameLength counts bytes without a closing zero: 20
    // characters give 40.
    std::vector<BYTE> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, path.GetString(), nameBytes);
    if (!SetFileInformationByHandle(file, FileRenameInfo, info, static_cast<DWORD>(buffer.size())))
        throw HostError(L"cannot save the project " + path + SystemErrorText(GetLastError()));
}

}  // namespace

Project ReadProject(const std::vector<BYTE>& bytes, const CString& name, ObjectFactory& factory) {
    // Made outside the try block so that the handlers can still use it to report the damage.
    ProjectReader reader(name, factory);
    Project project;
    std::size_t unread = 0;
    try {
        unread = ReadFromBytes(bytes, [&](CArchive& ar) { project = reader.Read(ar); });
    } catch (const CArchiveException&) {
        reader.Damaged(L"it ends too early");
    } catch (const CMemoryException&) {
        reader.Damaged(L"it claims more than it holds");
    }
    if (unread != 0)
        reader.Damaged(L"it goes on after its end");
    // Runs only once the whole file has been accepted, so objects of a damaged project are not set
    // up.
    SetUpObjects(project);
    return project;
}

std::vector<BYTE> ProjectBytes(const Project& project) {
    return WriteToBytes([&project](CArchive& ar) { WriteProject(ar, project); });
}

Project LoadProject(const CString& path, ObjectFactory& factory) {
    return ReadProject(ReadProjectBytes(path), path, factory);
}

// Returns only when it holds the ".saving" file, opened with no sharing: a second open of that
// file fails, and this is the whole lock. A command that loads, changes and saves a project must
// take it before loading, or it could overwrite a change made in between.
ProjectLock::ProjectLock(const CString& path) : m_path(path) {
    RefuseFolder(path);
    // Lies beside the project so that the final rename stays on one volume.
    const CString temporary = path + L".saving";
    const DWORD start = GetTickCount();
    // CREATE_ALWAYS empties and reuses a file left behind by a command that was cut off, so such a
    // leftover does not block later saves.
    for (;;) {
        // DELETE: the file is renamed, or removed, through this handle.
        m_file.Reset(CreateFileW(temporary, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        if (m_file)
            return;
        const DWORD error = GetLastError();
        if (!IsHeldByAnotherCommand(temporary, error))
            throw HostError(LockFailure(path, temporary, error));
        // The unsigned subtraction stays right when the tick count wraps to zero: from 0xFFFFFFF0
        // to 0x10 gives 32 ms.
        if (GetTickCount() - start >= projectLockWait)
            throw HostError(L"the project " + path +
                            L" is being changed by another command; try again when that one is done");
        Sleep(50);
    }
}

// Without a finished Save the file is marked for deletion and goes when the member closes the
// handle just after this body, so a partly written file does not stay behind.
ProjectLock::~ProjectLock() {
    if (!m_file)
        return;
    FILE_DISPOSITION_INFO remove{TRUE};
    SetFileInformationByHandle(m_file.Get(), FileDispositionInfo, &remove, sizeof remove);
}

void ProjectLock::Save(const Project& project) {
    if (!m_file)
        throw HostError(L"the project " + m_path + L" was saved already");
    // The bytes are complete in memory before the file is touched, so an object that fails to
    // write itself leaves the old project as it was.
    std::vector<BYTE> bytes;
    try {
        bytes = ProjectBytes(project);
    } catch (const CException& error) {
        throw HostError(L"cannot save the project " + m_path + L": " + DescribeException(error));
    }
    WriteAll(m_file.Get(), bytes, m_path);
    RenameOver(m_file.Get(), m_path);
    // The handle follows the renamed file, which is now the project. Were it still held, the
    // destructor would delete the project just saved. An empty handle also marks the lock as used
    // up.
    m_file.Reset();
}

// Holds the lock for this one statement only. A caller that bases its change on a loaded project
// needs a ProjectLock of its own around loading and saving.
void SaveProject(const CString& path, const Project& project) {
    ProjectLock(path).Save(project);
}
