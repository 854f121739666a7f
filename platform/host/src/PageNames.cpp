/*
 * Checks whether a page name and folder can form a path in the site, answering with the first
 * fault or an empty text. FolderFault splits the folder and tests each part with FileNameFault;
 * PageFault tests the file, then the folder, then their joined length. The folder's fault begins
 * with a verb, so callers put the subject before it.
 */
#include "PageNames.h"

#include "PathForms.h"

CString FolderFault(const CString& folder) {
    int start = 0;
    while (start >= 0 && start < folder.GetLength()) {
        const int separator = folder.Find(L'\\', start);
        const CString part = separator < 0 ? folder.Mid(start) : folder.Mid(start, separator - start);
        const CString fault = FileNameFault(part);
        if (!fault.IsEmpty())
            return part.IsEmpty() ? L"has an empty part" : L"has a part that " + fault;
        start = separator < 0 ? -1 : separator + 1;
    }
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == L'\\')
        return L"ends in a backslash";
    return {};
}

CString PageFileName(const CString& name) {
    return name + L".html";
}

CString PageFault(const CString& name, const CString& folder) {
    const CString file = PageFileName(name);
    const CString fileFault = FileNameFault(file);
    if (!fileFault.IsEmpty())
        return L"its file " + fileFault;
    const CString folderFault = FolderFault(folder);
    if (!folderFault.IsEmpty())
        return L"its folder " + folderFault;
    // The 1 is the backslash between them: albums and summer.html make 6 + 1 + 11 = 18, and the
    // limit is 3800 - 260 = 3540.
    const int length = folder.IsEmpty() ? file.GetLength() : folder.GetLength() + 1 + file.GetLength();
    if (length > longestPathInSite) {
        CString fault;
        fault.Format(L"its path in the site would have %d characters, at most %d can", length, longestPathInSite);
        return fault;
    }
    return {};
}
