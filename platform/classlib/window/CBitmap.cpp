/*
 * Creates bitmaps that match a device context and leaves their ownership to Attach in the base
 * class.
 */
#include "classlib/CBitmap.h"

#include "classlib/CDC.h"

BOOL CBitmap::CreateCompatibleBitmap(CDC& dc, int width, int height) {
    return Attach(::CreateCompatibleBitmap(dc.m_hDC, width, height));
}

CBitmap::operator HBITMAP() const noexcept {
    return static_cast<HBITMAP>(m_hObject);
}
