/*
 * Adds creation and typed access for palettes; the base owns the handle.
 */
#pragma once

#include "classlib/CGdiObject.h"

class CLASSLIB_API CPalette : public CGdiObject {
public:
    BOOL CreatePalette(const LOGPALETTE* palette);

    operator HPALETTE() const noexcept;
};
