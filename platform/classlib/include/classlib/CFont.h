#pragma once

#include "classlib/CGdiObject.h"

class CDC;

class CLASSLIB_API CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONTW* font);
    // font->lfHeight in tenths of a point, converted to logical units of dc
    // (of the screen when dc is null); the caller's LOGFONTW is not changed.
    BOOL CreatePointFontIndirect(const LOGFONTW* font, CDC* dc = nullptr);

    operator HFONT() const noexcept;
};
