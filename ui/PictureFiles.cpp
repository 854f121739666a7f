#include "ui/PictureFiles.h"

CString NameWithoutExtension(const CString& path, wchar_t separator) {
    CString name = path.Mid(path.ReverseFind(separator) + 1);
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}
