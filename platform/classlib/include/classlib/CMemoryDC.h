#pragma once

#include "classlib/CDC.h"

// A memory device context compatible with another (with the screen for a
// null one), deleted with the object. Select a bitmap into it to draw off
// screen.
class CLASSLIB_API CMemoryDC : public CDC {
public:
    explicit CMemoryDC(CDC* compatible);
    ~CMemoryDC() override;
};
