#pragma once

#include "classlib/CDialog.h"

// Shared by dialogs and property pages.
struct DialogInternals {
    // The dialog's template, from the module that the resource search chain
    // names for it (given as module and remembered in the dialog); null when
    // no module holds it.
    static const DLGTEMPLATE* FindTemplate(CDialog& dialog, HINSTANCE& module);

    // The dialog procedure of every dialog and page. At WM_INITDIALOG it
    // fills the template's lists from the template's dialog-init resource,
    // then runs OnInitDialog; every other message reaches the object
    // through its window procedure.
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// Registers the common control classes that templates may name.
void EnsureCommonControls();
