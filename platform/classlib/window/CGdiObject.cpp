/*
 * Owns one GDI handle, which is deleted by the next Attach, by DeleteObject or by the destructor.
 */
#include "classlib/CGdiObject.h"

CGdiObject::~CGdiObject() {
    DeleteObject();
}

HGDIOBJ CGdiObject::GetSafeHandle() const noexcept {
    return m_hObject;
}

// Null is accepted and gives FALSE, so callers can pass a creation result straight in.
BOOL CGdiObject::Attach(HGDIOBJ object) {
    DeleteObject();
    m_hObject = object;
    return object != nullptr;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    const BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}
