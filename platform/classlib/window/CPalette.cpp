/*
 * Creates logical palettes and leaves their ownership to Attach in the base class.
 */
#include "classlib/CPalette.h"

BOOL CPalette::CreatePalette(const LOGPALETTE* palette) {
    return Attach(::CreatePalette(palette));
}

CPalette::operator HPALETTE() const noexcept {
    return static_cast<HPALETTE>(m_hObject);
}
