#include "core/SitewrightExtension.h"
#include "core/Folders.h"
#include "core/PictureNames.h"
#include "core/TextView.h"

#include <cwchar>

namespace {

// Whether field 0 of a "|"-separated entry is the text.
bool FirstFieldIs(const CString& entry, const CString& text) {
    const int bar = entry.Find(L'|');
    const int length = bar < 0 ? entry.GetLength() : bar;
    return length == text.GetLength() && std::wmemcmp(entry.GetString(), text.GetString(), length) == 0;
}

// Field 1 of a "|"-separated entry; empty when there is none.
CString SecondField(const CString& entry) {
    const int start = entry.Find(L'|') + 1;
    if (start == 0)
        return CString();
    const int end = entry.Find(L'|', start);
    return end < 0 ? entry.Mid(start) : entry.Mid(start, end - start);
}

}  // namespace

CString CSitewrightExtension::GetPublishRoot(const wchar_t* folder) const {
    return rootFolder.IsEmpty() ? CString(folder) : rootFolder;
}

CString CSitewrightExtension::GetPublishSubFolder(const wchar_t* file) {
    // What the run time's path splitter gives, without its limits on the
    // length of the parts.
    CString extension = TextOf(GetExtensionPart(file != nullptr ? file : L""));
    if (extension.IsEmpty())
        return CString();
    extension.MakeLower();
    extension.Remove(L'.');
    // Every entry is lower-cased and compared; the last match wins.
    CString subFolder;
    for (int i = 0; i < publishFolders.GetSize(); ++i) {
        CString& entry = publishFolders.ElementAt(i);
        entry.MakeLower();
        if (FirstFieldIs(entry, extension))
            subFolder = SecondField(entry);
    }
    return subFolder;
}

CString CSitewrightExtension::GetSharedFolder() const {
    return sharedFolder;
}

CString CSitewrightExtension::PrepareImagesFolder(const wchar_t* base, const wchar_t* file) {
    const CString subFolder = GetPublishSubFolder(file);
    // Also without a sub-folder: the base itself must exist.
    CreatePath(CString(base) + subFolder);
    return subFolder.IsEmpty() ? CString() : subFolder + L"\\";
}
