/*
 * Fills the dialog with two starting colours and a font, and ties its control members to the
 * windows of the dialog template.
 */
#include "CaptionStyleDialog.h"

#include "TestDialogIds.h"

#include <classlib/CDataExchange.h>

CCaptionStyleDlg::CCaptionStyleDlg(CWnd* parent) : CDialog(IDD_CAPTION_STYLE, parent) {
    textColor.SetColor(RGB(0x48, 0x3D, 0x8B));
    backColor.SetColor(RGB(0xFF, 0xFA, 0xCD));
}

void CCaptionStyleDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_TEXT_COLOR, textColor);
    DDX_Control(dx, IDC_BACK_COLOR, backColor);
    DDX_Control(dx, IDC_CAPTION_FONT, font);
}

// The zero width and height are ignored because of SWP_NOSIZE.
void CCaptionStyleDlg::MoveClearOfTheOwner() {
    SetWindowPos(nullptr, 400, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CCaptionStyleDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    // Must follow the base call, which runs the data exchange that attaches the font list to its
    // window.
    font.SelectString(-1, L"Liberation Serif");
    return result;
}
