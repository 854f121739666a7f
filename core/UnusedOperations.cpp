// Operations of the host's table that a gallery has no use for: texts come
// back empty, counts 0, and setters leave the object as it is.
#include "core/SitewrightExtension.h"

CString CSitewrightExtension::GetBkColor() {
    return CString();
}
CString CSitewrightExtension::GetTheme() {
    return CString();
}
CString CSitewrightExtension::GetURL(int) {
    return CString();
}
CString CSitewrightExtension::GetUniqueName() {
    return CString();
}

CString CSitewrightExtension::GetBeginOfBodyHTML() {
    return CString();
}
CString CSitewrightExtension::GetBkImage() {
    return CString();
}
CString CSitewrightExtension::GetEndOfBodyHTML() {
    return CString();
}
CString CSitewrightExtension::GetStartofPageHTML() {
    return CString();
}

void CSitewrightExtension::IncludeFonts(CStringArray&) {}
void CSitewrightExtension::SetStyleSheet(const wchar_t*) {}
void CSitewrightExtension::SetURL(int, const wchar_t*) {}
void CSitewrightExtension::SetUniqueName(const wchar_t*) {}

int CSitewrightExtension::GetURLCount() {
    return 0;
}
int CSitewrightExtension::IncludePngFix() {
    return 0;
}
