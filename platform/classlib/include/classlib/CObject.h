#pragma once

#include "classlib/ClassLibApi.h"
#include "classlib/CRuntimeClass.h"

class CArchive;

// Root of the library's class tree: run-time class information and
// serialization. Not copyable, as derived collections and windows own
// resources that a member-wise copy would share.
class CLASSLIB_API CObject {
public:
    static CRuntimeClass classCObject;

    virtual ~CObject();
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;

    // Stores or loads the object's own data; CObject has none.
    virtual void Serialize(CArchive& ar);

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};
