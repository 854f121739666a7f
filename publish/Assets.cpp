/*
 * Answers the host's questions about the gallery's image files and names the script library that
 * the page needs.
 */
#include "core/ImageEntry.h"
#include "core/SitewrightExtension.h"
#include "core/TextView.h"
#include "core/PublishedFiles.h"

int CSitewrightExtension::GetAssetCount() {
    return images.GetSize();
}

CString CSitewrightExtension::GetAssetFileName(int index) {
    return TextOf(ImageEntry::ReadFields(images.GetAt(index)).file);
}

void CSitewrightExtension::SetAssetFileName(int index, const wchar_t* fileName) {
    // Entries are stored as joined text, so replacing one field means splitting and rejoining the
    // whole entry.
    ImageEntry image = ImageEntry::Split(images.GetAt(index));
    image.file = fileName;
    images.SetAt(index, image.Join());
}

void CSitewrightExtension::IncludeResource(CStringArray& names) {
    // The host supplies and publishes the library it is asked for.
    for (int i = 0; i < names.GetSize(); ++i) {
        if (names[i] == jqueryFileName)
            return;
    }
    names.Add(jqueryFileName);
}
