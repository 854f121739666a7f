#include "core/ImageEntry.h"
#include "core/SitewrightExtension.h"
#include "core/TextView.h"

int CSitewrightExtension::GetAssetCount() {
    return images.GetSize();
}

CString CSitewrightExtension::GetAssetFileName(int index) {
    return TextOf(ImageEntry::ReadFields(images.GetAt(index)).file);
}

void CSitewrightExtension::SetAssetFileName(int index, const wchar_t* fileName) {
    ImageEntry image = ImageEntry::Split(images.GetAt(index));
    image.file = fileName;
    images.SetAt(index, image.Join());
}

void CSitewrightExtension::IncludeResource(CStringArray& names) {
    // The host supplies and publishes the library it is asked for.
    constexpr const wchar_t* jquery = L"jquery-1.12.4.min.js";
    for (int i = 0; i < names.GetSize(); ++i) {
        if (names[i] == jquery)
            return;
    }
    names.Add(jquery);
}
