#pragma once

// Resources of the test exe and of the two helper modules, all RCDATA. Each
// module's SHARED_DATA holds a different text, so a lookup shows which module
// answered.
#define IDR_HOST_ONLY 101
#define IDR_EXTENSION_ONLY 102
#define IDR_RESOURCES_ONLY 103
#define IDR_SHARED_DATA 104
#define IDR_NOWHERE 199
