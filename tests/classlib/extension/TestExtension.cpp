// A minimal extension module: one creatable class and resources; the shared
// test DllMain registers it.
#include "TestModuleMain.h"

#include "classlib/classlib.h"

class CTestExtensionItem : public CObject {
    DECLARE_DYNCREATE(CTestExtensionItem)
};

IMPLEMENT_DYNCREATE(CTestExtensionItem, CObject)

// Lets the tests look at the record and end the registration early.
extern "C" __declspec(dllexport) AFX_EXTENSION_MODULE* TestExtensionModule() {
    return &testModule;
}

extern "C" __declspec(dllexport) void ThrowFromExtension() {
    throw CArchiveException(CArchiveException::badClass, L"extension");
}
