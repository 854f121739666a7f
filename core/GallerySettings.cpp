#include "core/SitewrightExtension.h"

void CSitewrightExtension::SetDefaults() {
    id = 0;
    spacing = 0;
    fullWidth = 1;
    fillLastRow = 0;
    alternateHeight = 1;
    alternateHeightMax = 300;
    alternateHeightMin = 100;
    maxHeight = 250;
    minHeight = 20;
    minWidth = 70;
    captionDisplay = 0;
    captionTextColor = RGB(255, 255, 255);
    captionBackgroundColor = RGB(0, 0, 0);
    captionPadding = 10;
    captionBackgroundAlpha = 128;
    captionFontFamily = L"Arial";
    titleFontSize = 12;
    descriptionFontSize = 10;
    captionHorizontalAlign = 1;
    captionVerticalAlign = 1;
    loadMoreBackgroundColor = RGB(0, 0, 0);
    loadMoreTextColor = RGB(255, 255, 255);
    loadMoreFontSize = 10;
    loadMoreMargin = 10;
    imagesPerPage = 10;
    loadMoreLabel = L"Load More...";
    loadMorePaddingHorizontal = 10;
    loadMorePaddingVertical = 6;
    filter = 0;
    lightbox = L"magnificpopup";
    lightboxOptions = L"delegate:'a', type:'image', gallery: {enabled: true, navigateByImgClick: true}";
}
