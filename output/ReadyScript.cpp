#include "core/ImageEntry.h"
#include "core/GalleryFields.h"
#include "core/SitewrightExtension.h"
#include "lightbox/LightboxNames.h"
#include "lightbox/LightboxPackages.h"
#include "output/Escaping.h"
#include "output/Formatting.h"
#include "output/ImageUrls.h"
#include "output/LinkAddress.h"
#include "output/Paging.h"
#include "output/ReservedLength.h"
#include "core/TextView.h"

#include <string>

// The start-up script in the order the page runs it: hide the pictures, wait
// for all of them, start the montage; with paging, the remaining pictures
// and the load-more button; last the lightbox.

namespace {

const wchar_t* TrueOrFalse(int flag) {
    return flag != 0 ? L"true" : L"false";
}

void AppendMontageStart(CString& script, const CSitewrightExtension& gallery, bool paging) {
    script += L"   var $imgs = $('#$ID$').find('img').hide();\r\n"
              L"   var count_$ID$ = 0;\r\n";
    if (paging)
        script += L"   var current_$ID$ = 0;\r\n";
    // A picture that fails to load counts as done too, or one broken address
    // would keep the whole gallery hidden.
    script += L"   $imgs.each(function(i)\r\n"
              L"   {\r\n"
              L"      var $img = $(this);\r\n"
              L"      $('<img/>').bind('load error', function()\r\n"
              L"      {\r\n"
              L"         ++count_$ID$;\r\n"
              L"         if (count_$ID$ === $imgs.length)\r\n"
              L"         {\r\n"
              L"            $imgs.show();\r\n"
              L"            $('#$ID$').montage(\r\n"
              L"            {\r\n"
              L"               margin: ";
    script += IntToString(gallery.spacing);
    script += L",\r\n"
              L"               minw: ";
    script += IntToString(gallery.minWidth);
    script += L",\r\n"
              L"               minh: ";
    script += IntToString(gallery.minHeight);
    script += L",\r\n"
              L"               maxh: ";
    script += IntToString(gallery.maxHeight);
    script += L",\r\n"
              L"               fillLastRow: ";
    script += TrueOrFalse(gallery.fillLastRow);
    script += L",\r\n"
              L"               alternateHeight: ";
    script += TrueOrFalse(gallery.alternateHeight);
    script += L",\r\n"
              L"               alternateHeightRange:\r\n"
              L"            {\r\n"
              L"                  min: ";
    script += IntToString(gallery.alternateHeightMin);
    script += L",\r\n"
              L"                  max: ";
    script += IntToString(gallery.alternateHeightMax);
    script += L"\r\n"
              L"               }\r\n"
              L"            });\r\n";
}

// The pictures from first on, as the array the button takes its pages from.
// Their links are the ones the first page writes, with their targets where
// the pictures follow them.
void AppendLoadMoreArray(CString& script, CSitewrightExtension& gallery, int first, LinkForm form) {
    const int count = gallery.images.GetSize();
    script += L"            var arrMontage = [\r\n";
    CImageUrls urls(gallery, count);
    // The names of the pictures in the body decide those of the rest.
    for (int i = 0; i < first; ++i)
        urls.GetImageUrl(ImageEntry::ReadFields(gallery.images[i]).file);
    // Each entry is put together here and then appended whole.
    std::wstring entry;
    std::wstring description;
    CString rewrittenLink;
    for (int i = first; i < count; ++i) {
        const ImageEntry::Fields image = ImageEntry::ReadFields(gallery.images[i]);
        entry.assign(L"            { \"src\" : \"");
        AppendScriptAttributeText(entry, urls.GetImageUrl(image.file));
        entry += L"\", \"href\" : \"";
        AppendScriptAttributeText(entry, LinkAddress(gallery, image.link, rewrittenLink));
        if (form == LinkForm::OwnLink) {
            entry += L"\", \"target\" : \"";
            AppendScriptAttributeText(entry, image.target);
        }
        entry += L"\", \"alt\" : \"";
        AppendScriptAttributeText(entry, image.title);
        if (gallery.captionDisplay != CaptionNever) {
            entry += L"\", \"title\" : \"";
            AppendScriptText(entry, image.title);
            entry += L"\", \"description\" : \"";
            description.clear();
            AppendFormattedDescription(description, image.description);
            AppendScriptText(entry, description);
        }
        entry += L"\"}";
        if (i != count - 1)
            entry += L",\r\n";
        script.Append(entry.data(), static_cast<int>(entry.size()));
    }
    script += L"            ];\r\n";
}

// Each click adds the next page of the array to the montage.
void AppendLoadMoreButton(CString& script, const CSitewrightExtension& gallery, LinkForm form) {
    script += L"            $('#$ID$-loadmore').show().bind('click', function()\r\n"
              L"            {\r\n"
              L"               var newimgs = '';\r\n"
              L"               var start = current_$ID$;\r\n"
              L"               var end = Math.min(current_$ID$+";
    script += IntToString(PageSize(gallery.imagesPerPage));
    script += L", arrMontage.length);\r\n"
              L"               for (var i = start; i < end; i++)\r\n"
              L"               {\r\n";
    switch (form) {
    case LinkForm::StripJs:
        script +=
            L"                  newimgs += '<a href=\"' + arrMontage[i].src + '\" data-strip-group=\"$ID$\" class=\"";
        script += ReadLightboxValue(gallery.lightbox, L"attribute", L"rel", kRelValueCapacity);
        script += L"\">';\r\n";
        break;
    case LinkForm::Package:
        script += L"                  newimgs += '<a href=\"' + arrMontage[i].src + '\" data-rel=\"";
        script += ReadLightboxValue(gallery.lightbox, L"attribute", L"rel", kRelValueCapacity);
        script += L"\">';\r\n";
        break;
    case LinkForm::OwnLink:
        // Without an address the picture links nowhere, not to the page itself.
        script +=
            L"                  newimgs += arrMontage[i].href ? '<a href=\"' + arrMontage[i].href + '\" target=\"' + "
            L"arrMontage[i].target + '\">' : '<a>';\r\n";
        break;
    }
    script += L"                  newimgs += '<img src=\"' + arrMontage[i].src + '\" alt=\"' + arrMontage[i].alt + "
              L"'\"/>';\r\n";
    // As in the body: no caption block for a picture with neither text.
    if (gallery.captionDisplay != CaptionNever) {
        script += L"                  if (arrMontage[i].title || arrMontage[i].description)\r\n"
                  L"                  {\r\n"
                  L"                     newimgs += '<div class=\"caption\">';\r\n"
                  L"                     if (arrMontage[i].title)\r\n"
                  L"                     {\r\n"
                  L"                        newimgs += '<div class=\"title\">' + arrMontage[i].title + '</div>';\r\n"
                  L"                     }\r\n"
                  L"                     if (arrMontage[i].description)\r\n"
                  L"                     {\r\n"
                  L"                        newimgs += '<div class=\"description\">' + arrMontage[i].description + "
                  L"'</div>';\r\n"
                  L"                     }\r\n"
                  L"                     newimgs += '</div>';\r\n"
                  L"                  }\r\n";
    }
    script += L"                  newimgs += '</a>';\r\n"
              L"                  current_$ID$++;\r\n"
              L"               }\r\n"
              L"               if (current_$ID$ >= arrMontage.length)\r\n"
              L"               {\r\n"
              L"                  $('#$ID$-loadmore').hide();\r\n"
              L"               }\r\n"
              L"               var $newimages = $(newimgs);\r\n"
              L"               $newimages.imagesLoaded( function()\r\n"
              L"               {\r\n"
              L"                  $('#$ID$').append($newimages).montage('add', $newimages);\r\n"
              L"               });\r\n"
              L"            });\r\n";
}

// The package's own statement, after copying each link's data-rel into its
// rel for the packages that select links by rel. Fills an empty options text
// from the package.
void AppendLightboxStart(CString& script, CSitewrightExtension& gallery, LinkForm form) {
    if (form == LinkForm::Package) {
        if (gallery.lightbox.CompareNoCase(kPrettyPhotoLightbox) == 0)
            script += L"   $(\"a[data-rel='prettyPhoto_$ID$[$ID$]']\").attr('rel', 'prettyPhoto_$ID$[$ID$]');\r\n"
                      L"   ";
        else
            script += L"   $(\"a[data-rel='$ID$']\").attr('rel', '$ID$');\r\n"
                      L"   ";
    }
    script += ReadLightboxValue(gallery.lightbox, L"init", L"script", kInitValueCapacity);
    if (gallery.lightboxOptions.IsEmpty())
        gallery.lightboxOptions = ReadLightboxValue(gallery.lightbox, L"init", L"settings", kInitValueCapacity);
    // Everything written so far, picture texts included.
    script.Replace(L"$SETTINGS$", gallery.lightboxOptions);
    script += L"\r\n";
}

}  // namespace

CString CSitewrightExtension::GetDocumentReadyScript() {
    const int pictureCount = images.GetSize();
    const int firstInArray = FirstPageCount(imagesPerPage, pictureCount);
    const bool paging = firstInArray < pictureCount;
    const LinkForm form = LinkFormOf(lightbox);

    CString script;
    script.Preallocate(ReservedLength(images, firstInArray, pictureCount, 96 + sharedFolder.GetLength(),
                                      4096 + 2 * lightboxOptions.GetLength()));
    AppendMontageStart(script, *this, paging);
    if (paging) {
        AppendLoadMoreArray(script, *this, firstInArray, form);
        AppendLoadMoreButton(script, *this, form);
    }
    script += L"         }\r\n"
              L"      }).attr('src',$img.attr('src'));\r\n"
              L"   });\r\n";
    if (form != LinkForm::OwnLink)
        AppendLightboxStart(script, *this, form);
    return script;
}
