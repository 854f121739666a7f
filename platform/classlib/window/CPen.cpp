/*
 * Creates pens and leaves their ownership to Attach in the base class.
 */
#include "classlib/CPen.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    return Attach(::CreatePen(style, width, color));
}

CPen::operator HPEN() const noexcept {
    return static_cast<HPEN>(m_hObject);
}
