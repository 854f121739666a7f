/*
 * Creates solid brushes and leaves their ownership to Attach in the base class.
 */
#include "classlib/CBrush.h"

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    return Attach(::CreateSolidBrush(color));
}

CBrush::operator HBRUSH() const noexcept {
    return static_cast<HBRUSH>(m_hObject);
}
