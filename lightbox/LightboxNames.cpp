#include "lightbox/LightboxNames.h"

LinkForm LinkFormOf(const CString& lightbox) {
    if (lightbox == kNoLightbox)
        return LinkForm::OwnLink;
    if (lightbox == kStripLightbox)
        return LinkForm::StripJs;
    return LinkForm::Package;
}

bool IsPlainFolderName(const CString& name) {
    if (name.IsEmpty() || name == L"." || name == L"..")
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const wchar_t c = name[i];
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (control || c == L'\\' || c == L'/' || c == L':')
            return false;
    }
    return true;
}
