/*
 * Loads an extension library, looks up its five exports and wraps them in typed calls. Load is the
 * way in: it opens the library and hands it to the private constructor, which refuses a module
 * lacking an export. Each object created carries a shared reference to the module, so the library
 * stays loaded as long as one of them lives.
 */
#include "ExtensionModule.h"

#include "HostError.h"

#include <utility>

namespace {

template <typename Function>
Function Resolve(HMODULE module, const char* name, const CString& path) {
    const FARPROC address = GetProcAddress(module, name);
    if (address == nullptr)
        throw HostError(path + L" is not an extension module: it does not export " + CString(name));
    return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

// The result of a text export: the buffer up to its terminator, the count
// returned being the export's and not necessarily the text's length.
CString ReadText(int (*function)(wchar_t*, UINT)) {
    // Zero filling leaves an empty text if the export writes nothing, and the forced terminator
    // below bounds the read if it fills the buffer. At most 255 characters come back.
    wchar_t text[256] = {};
    function(text, 256);
    text[255] = L'\0';
    return text;
}

}  // namespace

std::shared_ptr<ExtensionModule> ExtensionModule::Load(const CString& path) {
    CLibraryHandle module(LoadLibraryW(path));
    if (!module) {
        // Kept before the attribute query, which would overwrite the thread's last error. That
        // query tells an absent file from one that is there but cannot be loaded.
        const DWORD error = GetLastError();
        if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
            throw HostError(L"the extension module is not installed: " + path);
        throw HostError(L"cannot load the extension module " + path + SystemErrorText(error));
    }
    return std::shared_ptr<ExtensionModule>(new ExtensionModule(path, std::move(module)));
}

ExtensionModule::ExtensionModule(const CString& path, CLibraryHandle module)
    : m_path(path), m_module(std::move(module)) {
    // Taken from the member, since the parameter has been moved from by now. The member already
    // owns the library, so a throw from Resolve below still releases it.
    const HMODULE loaded = m_module.Get();
    m_getDescription = Resolve<GetDescriptionFunc>(loaded, "GetDescription", path);
    m_getToolbarText = Resolve<GetToolbarTextFunc>(loaded, "GetToolbarText", path);
    m_getToolbarBitmap = Resolve<GetToolbarBitmapFunc>(loaded, "GetToolbarBitmap", path);
    m_createObject = Resolve<CreateExtensionObjectFunc>(loaded, "CreateExtensionObject", path);
    m_deleteObject = Resolve<DeleteExtensionObjectFunc>(loaded, "DeleteExtensionObject", path);
}

CString ExtensionModule::Description() const {
    return ReadText(m_getDescription);
}

CString ExtensionModule::ToolbarText() const {
    return ReadText(m_getToolbarText);
}

SIZE ExtensionModule::ToolbarBitmapSize() const {
    const CBitmapHandle bitmap(m_getToolbarBitmap());
    BITMAP info{};
    if (!bitmap || GetObjectW(bitmap.Get(), sizeof info, &info) == 0)
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

ExtensionObjectPtr ExtensionModule::CreateObject() {
    ISitewrightExtension* object = m_createObject();
    if (object == nullptr)
        throw HostError(m_path + L" could not create an extension object");
    // shared_from_this needs a shared_ptr to own the module already, which Load ensures. The
    // deleter releases its reference only after the object is destroyed, so the code of
    // m_deleteObject is still loaded when it runs.
    return ExtensionObjectPtr(object, ExtensionObjectDeleter{shared_from_this(), m_deleteObject});
}
