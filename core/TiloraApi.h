#pragma once

// Export attribute of the module's public class. The module's objects are
// compiled once and linked both into Tilora.dll and into the test programs;
// dllexport is right in both (an exe may export too), so there is no import
// flavour: code outside the module reaches the class through the host-side
// interface in platform/host/include, never through this header.
#define TILORA_API __declspec(dllexport)
