/*
 * Converts the publish sub-folder table between its typed form and its stored entries, and looks
 * up the folder for a file. Parsing and the check of a stored entry share one rule for what an
 * extension and a folder may be. The lookup does not apply that rule and also copes with entries
 * lacking a bar.
 */
#include "FolderOptions.h"

#include "HostError.h"
#include "PathForms.h"

namespace {

bool IsFolderTableItem(const CString& extension, const CString& folder) {
    // A lookup uses only what follows a name's last dot, so an extension such as "tar.gz" could
    // never match.
    return IsPlainFileName(extension) && IsPlainFileName(folder) && extension.Find(L'.') < 0;
}

}  // namespace

bool IsFolderTableEntry(const CString& entry) {
    const int bar = entry.Find(L'|');
    return bar >= 0 && IsFolderTableItem(entry.Left(bar), entry.Mid(bar + 1));
}

std::vector<CString> ParseFolderTable(const CString& text) {
    std::vector<CString> entries;
    int start = 0;
    for (;;) {
        const CString item = text.Tokenize(L",", start);
        if (start < 0)
            break;
        // Split at the first "=": "js=scripts" gives "js" and "scripts". Without one both parts
        // stay empty and the item is refused.
        const int equals = item.Find(L'=');
        const CString extension = equals < 0 ? CString() : item.Left(equals);
        const CString folder = equals < 0 ? CString() : item.Mid(equals + 1);
        if (!IsFolderTableItem(extension, folder))
            throw HostError(L"bad folder option '" + item + L"': EXTENSION=FOLDER expected, as in js=scripts");
        entries.push_back(extension + L"|" + folder);
    }
    return entries;
}

CString FolderTableText(const std::vector<CString>& entries) {
    CString text;
    for (const CString& entry : entries) {
        if (!text.IsEmpty())
            text += L",";
        CString item = entry;
        item.Replace(L'|', L'=');
        text += item;
    }
    return text;
}

CString SubFolderFor(const std::vector<CString>& entries, const CString& fileName) {
    // The folders are cut off first, so a dot in one of them is not taken for the start of an
    // extension.
    const CString name = FileNamePart(fileName);
    const int dot = name.ReverseFind(L'.');
    if (dot < 0)
        return {};
    CString extension = name.Mid(dot + 1);
    extension.MakeLower();
    CString result;
    for (const CString& entry : entries) {
        CString lower = entry;
        lower.MakeLower();
        const int bar = lower.Find(L'|');
        if ((bar < 0 ? lower : lower.Left(bar)) != extension)
            continue;
        const CString rest = bar < 0 ? CString() : lower.Mid(bar + 1);
        const int next = rest.Find(L'|');
        // No break here, so a later match replaces an earlier one. The folder comes from the
        // lower-cased copy: "JPG|Images" gives "images" for photo.jpg. Text after a second bar is
        // ignored.
        result = next < 0 ? rest : rest.Left(next);
    }
    return result;
}
