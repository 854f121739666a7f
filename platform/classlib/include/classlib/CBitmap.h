#pragma once

#include "classlib/CGdiObject.h"

class CDC;

class CLASSLIB_API CBitmap : public CGdiObject {
public:
    // A bitmap in dc's format, for drawing off screen before one transfer.
    BOOL CreateCompatibleBitmap(CDC& dc, int width, int height);

    operator HBITMAP() const noexcept;
};
