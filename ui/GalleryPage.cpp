#include "ui/GalleryPage.h"

#include "ui/HelpDocument.h"

IMPLEMENT_DYNAMIC(CGalleryPage, CPropertyPage)

BOOL CGalleryPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (reinterpret_cast<const NMHDR*>(lParam)->code == PSN_HELP)
        OpenHelpDocument();
    return CPropertyPage::OnNotify(wParam, lParam, result);
}
