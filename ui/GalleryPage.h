#pragma once

#include <classlib/CPropertyPage.h>

// A page of the gallery's property sheet: the sheet's Help button opens the
// user's guide from whichever page is shown.
class CGalleryPage : public CPropertyPage {
    DECLARE_DYNAMIC(CGalleryPage)

public:
    using CPropertyPage::CPropertyPage;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
