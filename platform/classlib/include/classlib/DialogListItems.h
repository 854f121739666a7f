#pragma once

#include "classlib/CString.h"
#include "classlib/ClassLibApi.h"

#include <windows.h>

#include <vector>

// One initial item of a list in a dialog template.
struct CDialogListItem {
    int controlId;
    CString text;
};

// The template's initial list items, in their order, from the module's
// dialog-init resource for it (type 240, as resource scripts write it); none
// when the module has none. Dialogs and property pages add them to their
// lists before their own initialisation runs.
CLASSLIB_API std::vector<CDialogListItem> LoadDialogListItems(HINSTANCE module, UINT templateId);
