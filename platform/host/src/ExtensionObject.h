#pragma once

#include <SitewrightInterface.h>

#include <memory>

// Deletes an extension object the way its creator requires: through the
// module's DeleteExtensionObject for a module's object. Holds the module
// (owner) until the object is gone, so no object outlives its code.
struct ExtensionObjectDeleter {
    std::shared_ptr<const void> owner;
    void (*destroy)(ISitewrightExtension* object) = nullptr;

    void operator()(ISitewrightExtension* object) const {
        if (object != nullptr && destroy != nullptr)
            destroy(object);
    }
};

// The one owner of an extension object.
using ExtensionObjectPtr = std::unique_ptr<ISitewrightExtension, ExtensionObjectDeleter>;

// Creates the extension objects a project names by their module's file name.
class ObjectFactory {
public:
    virtual ~ObjectFactory() = default;
    // Never null: a module that cannot be loaded or gives no object raises
    // HostError.
    virtual ExtensionObjectPtr Create(const CString& moduleFileName) = 0;
};
