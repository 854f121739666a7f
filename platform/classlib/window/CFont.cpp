#include "classlib/CFont.h"

#include "classlib/CClientDC.h"

#include <cstdlib>

namespace {

// Device pixels for the height in tenths of a point, then the same distance
// in the device context's logical units (its mapping mode may scale).
LONG LogicalHeight(HDC dc, LONG tenthsOfPoint) {
    POINT size{0, ::MulDiv(::GetDeviceCaps(dc, LOGPIXELSY), tenthsOfPoint, 720)};
    POINT origin{0, 0};
    ::DPtoLP(dc, &size, 1);
    ::DPtoLP(dc, &origin, 1);
    return -std::abs(size.y - origin.y);
}

}  // namespace

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) {
    return Attach(::CreateFontIndirectW(font));
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* font, CDC* dc) {
    LOGFONTW scaled = *font;
    if (dc) {
        scaled.lfHeight = LogicalHeight(dc->m_hDC, font->lfHeight);
    } else {
        CClientDC screen(nullptr);
        scaled.lfHeight = LogicalHeight(screen.m_hDC, font->lfHeight);
    }
    return CreateFontIndirect(&scaled);
}

CFont::operator HFONT() const noexcept {
    return static_cast<HFONT>(m_hObject);
}
