// The property editor's entry point: the gallery's sheet, run on copies of
// its values, which go back into the gallery only after OK.
#include "core/SitewrightExtension.h"
#include "ui/OptionsFields.h"
#include "ui/TiloraPage1.h"
#include "ui/TiloraPage2.h"

#include <classlib/CPropertySheet.h>

void CSitewrightExtension::Properties(HWND parent) {
    CPropertySheet sheet(L"Tilora", CWnd::FromHandle(parent), 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;

    CTiloraPage1 imagesPage;
    CTiloraPage2 optionsPage;
    imagesPage.m_psp.dwFlags |= PSP_HASHELP;
    optionsPage.m_psp.dwFlags |= PSP_HASHELP;
    sheet.AddPage(&imagesPage);
    sheet.AddPage(&optionsPage);

    imagesPage.siteStructure = &GetSiteStructure();
    imagesPage.images.Copy(images);
    ForEachOptionField(*this, optionsPage, [](const auto& gallery, auto& page) { page = gallery; });

    if (sheet.DoModal() != IDOK)
        return;
    images.Copy(imagesPage.images);
    ForEachOptionField(*this, optionsPage, [](auto& gallery, const auto& page) { gallery = page; });
}
