// An extension module that holds nothing but the test dialog templates: the
// shared test DllMain registers it as the product's does, so CDialog and
// CPropertyPage find the templates through the resource search chain.
#include "TestModuleMain.h"

extern "C" __declspec(dllexport) HMODULE WindowTestModuleHandle() {
    return testModule.hModule;
}
