#pragma once

#include "controls/ColorPicker.h"
#include "controls/FontCombobox.h"

#include <classlib/CDialog.h>

// Two labelled colour buttons and a font list, laid out as a user meets
// them; the pictures of the controls are taken in it.
class CCaptionStyleDlg : public CDialog {
public:
    explicit CCaptionStyleDlg(CWnd* parent);

    // Away from the test owner, so that a picture of the dialog and its
    // popups shows them alone on the desktop.
    void MoveClearOfTheOwner();

    CColorPicker textColor;
    CColorPicker backColor;
    CFontCombobox font;

protected:
    // Starts on a face that the project's Debian fonts install.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
