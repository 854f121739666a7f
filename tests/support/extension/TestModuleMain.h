#pragma once

#include <classlib/AfxExtensionModule.h>

// The record of a test extension module, registered by the DllMain every
// test module shares, as the product's DllMain registers the product.
extern AFX_EXTENSION_MODULE testModule;
