// Extension-module registration and the resource search chain, with the
// two helper modules of this folder: classlib_test_extension.dll registers
// itself from its DllMain as an extension module does; the resource-only
// classlib_test_resources.dll is linked into the chain by the tests.
#include "TestResourceIds.h"

#include "classlib/AfxExtensionModule.h"
#include "classlib/AfxResourceHandle.h"
#include "classlib/CArchiveException.h"
#include "classlib/CDynLinkLibrary.h"

#include <classlib/ScopedHandle.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Returns the module that holds the resource. When no module has it the answer is the current
// resource handle, so a result equal to exe does not by itself prove that the exe contains the
// resource.
HINSTANCE Find(int id) {
    return AfxFindResourceHandle(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
}

// The text in the RCDATA resource of a module.
std::string TextOf(HMODULE module, int id) {
    // Find may have answered with a module that lacks the resource; the text is then empty.
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));
    if (!resource)
        return {};
    // The data is read as a C string and must therefore end in a zero byte. Copying it into the
    // std::string keeps the text valid after the module is unloaded.
    return static_cast<const char*>(LockResource(LoadResource(module, resource)));
}

// Gives each test a process in its initial state: the resource handle on the exe and no helper
// module linked. Tests load the extension into a local handle, which unloads it at the end of the
// test body, while the resource-only module lives in the fixture until after TearDown.
class ExtensionModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        exe = GetModuleHandleW(nullptr);
        // The resource handle and the class lists belong to the whole process, so something left
        // behind by an earlier test would show up here rather than as a puzzling failure later.
        ASSERT_EQ(AfxGetResourceHandle(), exe);
        ASSERT_EQ(CRuntimeClass::FromName("CTestExtensionItem"), nullptr) << "not linked before loading";
    }

    // Unlinks the resource-only module before the members unload it.
    void TearDown() override {
        // Runs after every test, including those that never linked the resource module or already
        // ended its registration, so AfxTermExtensionModule has to accept such a record too.
        AfxSetResourceHandle(exe);
        AfxTermExtensionModule(resourcesModule);
    }

    // A failed load is reported but does not stop the test; callers that go on to use the module's
    // contents assert on the handle themselves. Ownership passes to the caller.
    CLibraryHandle Load(const wchar_t* name) {
        CLibraryHandle module(LoadLibraryW(name));
        EXPECT_NE(module.Get(), nullptr) << "cannot load " << CString(name).GetString();
        return module;
    }

    // Links the resource-only module into the chain as its DllMain would.
    HMODULE LinkResources(BOOL system = FALSE) {
        resources = Load(L"classlib_test_resources.dll");
        EXPECT_TRUE(AfxInitExtensionModule(resourcesModule, resources.Get()));
        // The pointer is not kept: constructing the object puts it into the search chain, and
        // AfxTermExtensionModule takes the module out again. With system set to TRUE it is
        // searched after the ordinary libraries.
        new CDynLinkLibrary(resourcesModule, system);
        return resources.Get();
    }

    HMODULE exe = nullptr;
    CLibraryHandle resources;
    // Zeroed at the start, and must outlive the link made in LinkResources because termination
    // finds the module through it.
    AFX_EXTENSION_MODULE resourcesModule{};
};

TEST_F(ExtensionModuleTest, DefaultHandlesAreTheExe) {
    EXPECT_EQ(AfxGetInstanceHandle(), exe);
    EXPECT_EQ(Find(IDR_HOST_ONLY), exe);
    EXPECT_EQ(Find(IDR_NOWHERE), exe) << "nothing has it: the resource handle";
}

// The inner block ends the life of the extension handle, so the last lookup runs after the unload
// and falls back to the exe.
TEST_F(ExtensionModuleTest, LinkedExtensionResourcesAreFoundUntilItUnloads) {
    {
        const CLibraryHandle extension = Load(L"classlib_test_extension.dll");
        ASSERT_NE(extension.Get(), nullptr);
        EXPECT_EQ(Find(IDR_EXTENSION_ONLY), extension.Get());
        EXPECT_EQ(TextOf(Find(IDR_EXTENSION_ONLY), IDR_EXTENSION_ONLY), "extension");
        EXPECT_EQ(Find(IDR_HOST_ONLY), exe) << "the resource handle comes first";
        EXPECT_EQ(Find(IDR_NOWHERE), exe);
    }
    EXPECT_EQ(Find(IDR_EXTENSION_ONLY), exe) << "unloading unlinked the module";
}

TEST_F(ExtensionModuleTest, ExtensionClassesRegisterWithTheirModuleOnly) {
    const CLibraryHandle extension = Load(L"classlib_test_extension.dll");
    ASSERT_NE(extension.Get(), nullptr);
    // GetProcAddress returns a generic function pointer; the step through void* converts it to the
    // real signature without a warning about mismatched function types.
    const auto moduleRecord = reinterpret_cast<AFX_EXTENSION_MODULE* (*)()>(
        reinterpret_cast<void*>(GetProcAddress(extension.Get(), "TestExtensionModule")));
    ASSERT_NE(moduleRecord, nullptr);
    // The record lies inside the DLL, so this reference is valid only while the extension handle
    // is alive.
    AFX_EXTENSION_MODULE& state = *moduleRecord();
    EXPECT_TRUE(state.bInitialized);
    EXPECT_EQ(state.hModule, extension.Get());
    ASSERT_NE(state.pFirstSharedClass, nullptr);
    EXPECT_STREQ(state.pFirstSharedClass->m_lpszClassName, "CTestExtensionItem");
    // The extension has a single class, so its list ends after the first entry.
    EXPECT_EQ(state.pFirstSharedClass->m_pNextClass, nullptr);

    CRuntimeClass* cls = CRuntimeClass::FromName(L"CTestExtensionItem");
    ASSERT_EQ(cls, state.pFirstSharedClass);
    // Declared after the extension handle and so destroyed before it. The order matters because
    // the object's destructor is code in the DLL.
    const std::unique_ptr<CObject> item(cls->CreateObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetRuntimeClass(), cls);
    EXPECT_TRUE(item->IsKindOf(RUNTIME_CLASS(CObject)));

    // Ending the registration while the module stays loaded shows that the
    // class never joined the host's own list.
    AfxTermExtensionModule(state);
    EXPECT_FALSE(state.bInitialized);
    EXPECT_EQ(CRuntimeClass::FromName("CTestExtensionItem"), nullptr);
    EXPECT_EQ(Find(IDR_EXTENSION_ONLY), exe);
}

// Both modules hold IDR_SHARED_DATA, so its text tells which was searched first. The other two
// lookups show that the search goes on past a module without the resource.
TEST_F(ExtensionModuleTest, LibrariesAreSearchedInLinkOrder) {
    const HMODULE resourceDll = LinkResources();
    const CLibraryHandle extension = Load(L"classlib_test_extension.dll");
    EXPECT_EQ(Find(IDR_RESOURCES_ONLY), resourceDll);
    EXPECT_EQ(Find(IDR_EXTENSION_ONLY), extension.Get());
    EXPECT_EQ(TextOf(Find(IDR_SHARED_DATA), IDR_SHARED_DATA), "resources") << "linked first, found first";
}

// The link order is the same as in the previous test, yet the extension now answers for the shared
// resource: the system flag outweighs having been linked first.
TEST_F(ExtensionModuleTest, SystemLibrariesComeAfterTheOthers) {
    const HMODULE resourceDll = LinkResources(TRUE);
    const CLibraryHandle extension = Load(L"classlib_test_extension.dll");
    EXPECT_EQ(TextOf(Find(IDR_SHARED_DATA), IDR_SHARED_DATA), "extension");
    EXPECT_EQ(Find(IDR_RESOURCES_ONLY), resourceDll) << "a system library is still searched";
}

TEST_F(ExtensionModuleTest, ResourceHandleIsSearchedFirst) {
    const CLibraryHandle extension = Load(L"classlib_test_extension.dll");
    LinkResources();
    AfxSetResourceHandle(extension.Get());
    EXPECT_EQ(AfxGetResourceHandle(), extension.Get());
    EXPECT_EQ(TextOf(Find(IDR_SHARED_DATA), IDR_SHARED_DATA), "extension");
    // IDR_HOST_ONLY is in neither helper module, so the lookup falls back to the resource handle,
    // which is now the extension.
    EXPECT_EQ(Find(IDR_HOST_ONLY), extension.Get()) << "the exe is not searched once the handle moved";
}

TEST_F(ExtensionModuleTest, TerminationUnlinksOnlyItsOwnModule) {
    const CLibraryHandle extension = Load(L"classlib_test_extension.dll");
    LinkResources();
    // TearDown will end this record a second time, which has to be harmless.
    AfxTermExtensionModule(resourcesModule);
    EXPECT_FALSE(resourcesModule.bInitialized);
    EXPECT_EQ(Find(IDR_RESOURCES_ONLY), exe);
    EXPECT_EQ(Find(IDR_EXTENSION_ONLY), extension.Get());
    EXPECT_NE(CRuntimeClass::FromName("CTestExtensionItem"), nullptr);
}

TEST_F(ExtensionModuleTest, InitialisationNeedsAModule) {
    AFX_EXTENSION_MODULE state{};
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_FALSE(state.bInitialized);
}

TEST_F(ExtensionModuleTest, ExceptionFromAnotherModuleIsCaughtHere) {
    // The handle is declared outside the try block so that the DLL stays loaded while the handler
    // reads an exception that was thrown from it.
    const CLibraryHandle extension = Load(L"classlib_test_extension.dll");
    const auto thrower =
        reinterpret_cast<void (*)()>(reinterpret_cast<void*>(GetProcAddress(extension.Get(), "ThrowFromExtension")));
    ASSERT_NE(thrower, nullptr);
    try {
        thrower();
        ADD_FAILURE() << "nothing thrown";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
        EXPECT_TRUE(e.m_strFileName == L"extension");
    }
}

}  // namespace
