/*
 * Adds solid-colour creation and conversion to HBRUSH to the GDI object.
 */
#pragma once

#include "classlib/CGdiObject.h"

class CLASSLIB_API CBrush : public CGdiObject {
public:
    BOOL CreateSolidBrush(COLORREF color);

    operator HBRUSH() const noexcept;
};
