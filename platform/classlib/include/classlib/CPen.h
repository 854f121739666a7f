#pragma once

#include "classlib/CGdiObject.h"

class CLASSLIB_API CPen : public CGdiObject {
public:
    // style is PS_SOLID and the like.
    BOOL CreatePen(int style, int width, COLORREF color);

    operator HPEN() const noexcept;
};
