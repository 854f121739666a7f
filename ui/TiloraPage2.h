#pragma once

#include "controls/ColorPicker.h"
#include "controls/FontCombobox.h"
#include "ui/GalleryPage.h"

#include <classlib/CComboBox.h>
#include <classlib/CSpinButtonCtrl.h>
#include <classlib/CString.h>

#include <array>

// The "Options" page of the gallery's property sheet: every setting of the
// gallery, one member per field, named and typed like the field. The sheet
// fills the members before it runs and takes them back after OK; the page
// moves them to and from its controls.
class CTiloraPage2 : public CGalleryPage {
public:
    CTiloraPage2();
    ~CTiloraPage2() override;

    int spacing;
    int fullWidth;
    int fillLastRow;
    int alternateHeight;
    int alternateHeightMax;
    int alternateHeightMin;
    int maxHeight;
    int minHeight;
    int minWidth;
    int captionDisplay;
    COLORREF captionTextColor;
    COLORREF captionBackgroundColor;
    int captionPadding;
    int captionBackgroundAlpha;
    CString captionFontFamily;
    int titleFontSize;
    int descriptionFontSize;
    int captionHorizontalAlign;
    int captionVerticalAlign;
    COLORREF loadMoreBackgroundColor;
    COLORREF loadMoreTextColor;
    int loadMoreFontSize;
    int loadMoreMargin;
    int imagesPerPage;
    CString loadMoreLabel;
    int loadMorePaddingHorizontal;
    int loadMorePaddingVertical;
    int filter;
    CString lightbox;
    CString lightboxOptions;

    CColorPicker captionBackgroundPicker;
    CColorPicker captionTextPicker;
    CColorPicker loadMoreBackgroundPicker;
    CColorPicker loadMoreTextPicker;
    CFontCombobox fontList;
    CComboBox titleSizeList;
    CComboBox descriptionSizeList;
    CComboBox loadMoreFontSizeList;
    CComboBox lightboxList;
    std::array<CSpinButtonCtrl, 12> spins;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnLightboxChange();
    void OnFontChange();
    void OnTitleSizeChange();
    void OnDescriptionSizeChange();
    void OnLoadMoreFontSizeChange();

    void SelectLightbox();
    void SelectFont();

    // The package shown for the gallery when the page opened, and the
    // options text the gallery had then: picking that package again brings
    // the text back instead of the package's defaults.
    CString ownLightboxEntry;
    CString ownLightboxOptions;

    DECLARE_MESSAGE_MAP()
};
