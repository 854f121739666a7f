#include "ProjectFile.h"

#include "HostError.h"
#include "ModuleSet.h"
#include "ObjectSetup.h"
#include "PathForms.h"

#include <classlib/CArchive.h>
#include <classlib/CArchiveException.h>
#include <classlib/CFile.h>
#include <classlib/CFileException.h>
#include <classlib/CStringArray.h>

#include <windows.h>

namespace {

void WriteStrings(CArchive& ar, const std::vector<CString>& strings) {
    ar.WriteCount(strings.size());
    for (const CString& text : strings)
        ar << text;
}

std::vector<CString> ReadStrings(CArchive& ar) {
    std::vector<CString> strings(ar.ReadCount());
    for (CString& text : strings)
        ar >> text;
    return strings;
}

void WriteObject(CArchive& ar, const PageObject& object) {
    ar << object.moduleFileName << object.number << object.htmlId;
    ar << static_cast<int>(object.rect.left) << static_cast<int>(object.rect.top) << static_cast<int>(object.rect.right)
       << static_cast<int>(object.rect.bottom);
    object.object->Serialize(ar);
    ar << objectEndMark;
}

class ProjectReader {
public:
    ProjectReader(const CString& path, ObjectFactory& factory) : m_path(path), m_factory(factory) {}

    Project Read(CArchive& ar) {
        DWORD tag = 0;
        int format = 0;
        ar >> tag;
        if (tag != projectTag)
            throw HostError(m_path + L" is not a swhost project");
        ar >> format;
        if (format != projectFormat && format != untitledPagesFormat) {
            CString message;
            message.Format(L" is in format %d; this swhost reads format %d", format, projectFormat);
            throw HostError(m_path + message);
        }
        Project project;
        project.publish.subFolders = ReadStrings(ar);
        ar >> project.publish.sharedFolder >> project.publish.rootFolder;
        project.pages.resize(ar.ReadCount());
        for (Page& page : project.pages)
            ReadPage(ar, page, format);
        DWORD end = 0;
        ar >> end;
        if (end != projectEndMark)
            Damaged(L"it does not end where its pages do");
        return project;
    }

    [[noreturn]] void Damaged(const CString& why) const { throw HostError(m_path + L" is damaged: " + why); }

private:
    void ReadPage(CArchive& ar, Page& page, int format) {
        ar >> page.name;
        if (format == untitledPagesFormat)
            page.title = page.name;
        else
            ar >> page.title;
        ar >> page.fileName >> page.folder;
        if (!IsPlainFileName(page.fileName) || !IsRelativeFolder(page.folder))
            Damaged(L"a page has an unusable file name or folder");
        page.objects.resize(ar.ReadCount());
        int index = 0;
        for (PageObject& object : page.objects)
            ReadObject(ar, page, ++index, object);
    }

    void ReadObject(CArchive& ar, const Page& page, int index, PageObject& object) {
        int left = 0, top = 0, right = 0, bottom = 0;
        ar >> object.moduleFileName >> object.number >> object.htmlId >> left >> top >> right >> bottom;
        object.rect = RECT{left, top, right, bottom};
        if (!IsExtensionModuleName(object.moduleFileName) || !IsHtmlId(object.htmlId))
            Damaged(L"an object has an unusable module name or HTML identifier");
        object.object = m_factory.Create(object.moduleFileName);
        object.object->Serialize(ar);
        DWORD mark = 0;
        ar >> mark;
        if (mark != objectEndMark) {
            CString where;
            where.Format(L"object %d of page '%s' does not read back what it wrote", index, page.name.GetString());
            Damaged(where);
        }
    }

    CString m_path;
    ObjectFactory& m_factory;
};

}  // namespace

bool IsRelativeFolder(const CString& folder) {
    int start = 0;
    while (start >= 0 && start < folder.GetLength()) {
        const int separator = folder.Find(L'\\', start);
        const CString part = separator < 0 ? folder.Mid(start) : folder.Mid(start, separator - start);
        if (!IsPlainFileName(part))
            return false;
        start = separator < 0 ? -1 : separator + 1;
    }
    return folder.IsEmpty() || folder[folder.GetLength() - 1] != L'\\';
}

Project LoadProject(const CString& path, ObjectFactory& factory) {
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error))
        throw HostError(L"cannot open the project " + path + L": " + DescribeException(error));
    ProjectReader reader(path, factory);
    try {
        CArchive ar(&file, CArchive::load);
        Project project = reader.Read(ar);
        ar.Close();
        if (file.GetPosition() != file.GetLength())
            reader.Damaged(L"it goes on after its end");
        SetUpObjects(project);
        return project;
    } catch (const CArchiveException&) {
        reader.Damaged(L"it ends too early");
    } catch (const CFileException& readError) {
        throw HostError(L"cannot read the project " + path + L": " + DescribeException(readError));
    }
}

void SaveProject(const CString& path, const Project& project) {
    const CString temporary = path + L".saving";
    CFile file;
    CFileException error;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error))
        throw HostError(L"cannot save the project " + path + L": " + DescribeException(error));
    try {
        CArchive ar(&file, CArchive::store);
        ar << projectTag << projectFormat;
        WriteStrings(ar, project.publish.subFolders);
        ar << project.publish.sharedFolder << project.publish.rootFolder;
        ar.WriteCount(project.pages.size());
        for (const Page& page : project.pages) {
            ar << page.name << page.title << page.fileName << page.folder;
            ar.WriteCount(page.objects.size());
            for (const PageObject& object : page.objects)
                WriteObject(ar, object);
        }
        ar << projectEndMark;
        ar.Close();
        file.Close();
    } catch (const CFileException& writeError) {
        file.Abort();
        DeleteFileW(temporary);
        throw HostError(L"cannot save the project " + path + L": " + DescribeException(writeError));
    } catch (...) {
        file.Abort();
        DeleteFileW(temporary);
        throw;
    }
    if (!MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const CString reason = SystemErrorText(GetLastError());
        DeleteFileW(temporary);
        throw HostError(L"cannot save the project " + path + reason);
    }
}
