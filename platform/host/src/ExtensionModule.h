#pragma once

#include "ExtensionObject.h"

#include <classlib/CString.h>
#include <classlib/ScopedHandle.h>

#include <windows.h>

#include <memory>

// One extension module loaded from its file, its five exports resolved. The
// objects it creates share its ownership; the library is freed after the
// last of them is deleted.
class ExtensionModule : public std::enable_shared_from_this<ExtensionModule> {
public:
    // Raises HostError when the file cannot be loaded or lacks an export.
    static std::shared_ptr<ExtensionModule> Load(const CString& path);

    ExtensionModule(const ExtensionModule&) = delete;
    ExtensionModule& operator=(const ExtensionModule&) = delete;

    CString Description() const;
    CString ToolbarText() const;
    // The toolbar bitmap's size; zero when the module gives no bitmap.
    SIZE ToolbarBitmapSize() const;
    ExtensionObjectPtr CreateObject();

private:
    ExtensionModule(const CString& path, CLibraryHandle module);

    CString m_path;
    CLibraryHandle m_module;
    GetDescriptionFunc m_getDescription = nullptr;
    GetToolbarTextFunc m_getToolbarText = nullptr;
    GetToolbarBitmapFunc m_getToolbarBitmap = nullptr;
    CreateExtensionObjectFunc m_createObject = nullptr;
    DeleteExtensionObjectFunc m_deleteObject = nullptr;
};
