#include "lightbox/LightboxNames.h"

LinkForm LinkFormOf(const CString& lightbox) {
    if (lightbox == kNoLightbox)
        return LinkForm::OwnLink;
    if (lightbox == kStripLightbox)
        return LinkForm::StripJs;
    return LinkForm::Package;
}

bool IsPlainFolderName(const CString& name) {
    if (name.IsEmpty())
        return false;
    // The platform drops a trailing dot or blank when it opens the folder, but
    // the page would address the package with it. This also covers "." and "..".
    const wchar_t last = name[name.GetLength() - 1];
    if (last == L'.' || last == L' ')
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const wchar_t c = name[i];
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (control || c == L'\\' || c == L'/' || c == L':')
            return false;
    }
    return true;
}
