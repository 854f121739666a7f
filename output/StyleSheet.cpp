#include "core/GalleryFields.h"
#include "core/SitewrightExtension.h"
#include "output/Formatting.h"
#include "output/Paging.h"

#include <cwchar>

namespace {

// Any value other than the three listed ones, not just a dedicated one, gives justify.
const wchar_t* AlignmentWord(int horizontalAlign) {
    switch (horizontalAlign) {
    case AlignLeft:
        return L"left";
    case AlignCenter:
        return L"center";
    case AlignRight:
        return L"right";
    default:
        return L"justify";
    }
}

// The font family as the value of a declaration: without the characters that
// could end the declaration, the rule or the style element, or escape one;
// without "*", which after a "/" opens a comment that runs over the rules
// below; and without quotes, as an unpaired one drops the declaration (a
// family of several words needs none).
CString FontFamilyValue(const CString& family) {
    CString value;
    value.Preallocate(family.GetLength());
    for (int i = 0; i < family.GetLength(); ++i) {
        const wchar_t c = family[i];
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (!control && std::wcschr(L"<>{};\\*\"'", c) == nullptr)
            value.AppendChar(c);
    }
    return value;
}

// The caption box over each picture, its title and its description.
void AppendCaptionRules(CString& css, const CSitewrightExtension& gallery) {
    const bool onHover = gallery.captionDisplay == CaptionOnHover;
    const CString textColor = ColorToHtml(gallery.captionTextColor);
    const wchar_t* const alignment = AlignmentWord(gallery.captionHorizontalAlign);
    // The only setting inserted as free text, hence the filter; the title and description rules
    // share the result.
    const CString fontFamily = FontFamilyValue(gallery.captionFontFamily);
    css += L"#$ID$ .caption \r\n"
           L"{\r\n"
           L"   background-color: ";
    css += ColorToRgba(gallery.captionBackgroundColor, gallery.captionBackgroundAlpha);
    css += L";\r\n";
    // Pairs with the a:hover rule at the end, which raises the opacity to 1; without it the
    // caption would stay invisible. The transition belongs to this base rule so that the fade runs
    // both in and out.
    if (onHover) {
        css += L"   opacity: 0;\r\n"
               L"   transition: opacity 0.5s ease-in-out;\r\n";
    }
    css += L"   position: absolute;\r\n";
    switch (gallery.captionVerticalAlign) {
    case AlignBottom:
        css += L"   bottom: 0;\r\n"
               L"   top: auto;\r\n";
        break;
    case AlignTop:
        css += L"   top: 0;\r\n";
        break;
    // Pinning both edges stretches the box over the full height, background included; the flex
    // column then centres the texts within it.
    case AlignMiddle:
        css += L"   bottom: 0;\r\n"
               L"   top: 0;\r\n"
               L"   display: flex;\r\n"
               L"   flex-direction: column;\r\n"
               L"   justify-content: center;\r\n";
        break;
    default:
        break;
    }
    css += L"   left: 0;\r\n"
           L"   right: 0;\r\n"
           L"   padding: ";
    css += IntToString(gallery.captionPadding);
    css += L"px;\r\n"
           L"}\r\n"
           L"#$ID$ .caption .title \r\n"
           L"{\r\n"
           L"   font-family: ";
    css += fontFamily;
    css += L";\r\n"
           L"   font-size: ";
    css += PointsToPixels(gallery.titleFontSize);
    css += L"px;\r\n"
           L"   color: ";
    css += textColor;
    css += L";\r\n"
           L"   font-weight: bold;\r\n"
           L"   text-align: ";
    css += alignment;
    css += L";\r\n"
           L"   margin: 0;\r\n"
           L"   padding: 0;\r\n"
           L"}\r\n"
           L"#$ID$ .caption .description \r\n"
           L"{\r\n"
           L"   color: ";
    css += textColor;
    css += L";\r\n"
           L"   margin: 0;\r\n"
           L"   padding: 0;\r\n"
           L"   font-family: ";
    css += fontFamily;
    css += L";\r\n"
           L"   font-size: ";
    css += PointsToPixels(gallery.descriptionFontSize);
    css += L"px;\r\n"
           L"   text-align: ";
    css += alignment;
    css += L";\r\n"
           L"}\r\n";
    // This selector is more specific than the base caption rule, so it wins while the link is
    // hovered.
    if (onHover) {
        css += L"#$ID$ a:hover .caption\r\n"
               L"{\r\n"
               L"   opacity: 1;\r\n"
               L"}\r\n";
    }
}

// The load-more block, hidden until the script shows it, and its button.
void AppendLoadMoreRules(CString& css, const CSitewrightExtension& gallery) {
    css += L"#$ID$-loadmore\r\n"
           L"{\r\n"
           L"   display: none;\r\n"
           L"   float: left;\r\n"
           L"   margin: ";
    css += IntToString(gallery.loadMoreMargin);
    // Vertical only: the block is 100% wide, a sideways margin would widen the page.
    css += L"px 0;\r\n"
           L"   text-align: center;\r\n"
           L"   width: 100%;\r\n"
           L"}\r\n"
           L"#$ID$-loadmore button\r\n"
           L"{\r\n"
           L"   background: ";
    css += ColorToHtml(gallery.loadMoreBackgroundColor);
    css += L";\r\n"
           L"   border-width: 0;\r\n"
           L"   color: ";
    css += ColorToHtml(gallery.loadMoreTextColor);
    css += L";\r\n"
           L"   cursor: pointer;\r\n"
           L"   display: inline-block;\r\n"
           L"   padding: ";
    css += IntToString(gallery.loadMorePaddingVertical);
    css += L"px ";
    css += IntToString(gallery.loadMorePaddingHorizontal);
    css += L"px;\r\n"
           L"   font-size: ";
    css += PointsToPixels(gallery.loadMoreFontSize);
    css += L"px;\r\n"
           L"}\r\n"
           // A keyboard user must see where focus is. The ring takes the
           // button's own colour a little outside it, so it shows wherever
           // the button does; a mouse click draws none.
           L"#$ID$-loadmore button:focus-visible\r\n"
           L"{\r\n"
           L"   outline: 2px solid ";
    css += ColorToHtml(gallery.loadMoreBackgroundColor);
    css += L";\r\n"
           L"   outline-offset: 2px;\r\n"
           L"}\r\n";
}

}  // namespace

// Returns an empty string when captions are never shown and the page size is 0.
CString CSitewrightExtension::GetCSS() {
    CString css;
    css.Preallocate(2048);
    if (captionDisplay != CaptionNever)
        AppendCaptionRules(css, *this);
    if (PageSize(imagesPerPage) != 0)
        AppendLoadMoreRules(css, *this);
    return css;
}
