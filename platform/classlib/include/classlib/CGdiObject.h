#pragma once

#include "classlib/ClassLibApi.h"

// A GDI object (font, brush, pen, palette, bitmap) that the object owns and
// deletes. Stock objects and objects selected out of a device context are
// borrowed and stay plain handles. An object must not be deleted while a
// device context still holds it: CDC puts back what it replaced before
// the objects it selected go.
class CLASSLIB_API CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const noexcept;

    // Takes ownership of the handle, deleting the one held before; FALSE
    // (and nothing held) for a null handle.
    BOOL Attach(HGDIOBJ object);
    BOOL DeleteObject();
};
