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

#include <cstddef>
#include <string>

// The start-up script in the order the page runs it: start the montage, at
// once when the page gives every picture's size, else once the pictures
// without one have loaded (hidden until then, so that no row jumps when they
// arrive); with paging, the remaining pictures and the load-more button; last
// the lightbox.

namespace {

// What the montage has to wait for before it can place the pictures.
enum class SizeWait {
    Nothing,  // every picture's size is in the page
    Unsized,  // the pictures whose size is not
    All,      // no picture's size is known: every picture, as ever
};

SizeWait SizeWaitOf(CImageUrls& urls, int count) {
    int sized = 0;
    for (int i = 0; i < count; ++i)
        sized += urls.SourcesOf(i).sized ? 1 : 0;
    return sized == count ? SizeWait::Nothing : sized == 0 ? SizeWait::All : SizeWait::Unsized;
}

// The statements that run once the pictures waited for are in, written at
// the depth of the wait's innermost block; without a wait they stand at the
// top level of the script.
void AppendOutdented(CString& script, const std::wstring& block, bool outdent) {
    if (!outdent) {
        script.Append(block.data(), static_cast<int>(block.size()));
        return;
    }
    constexpr std::size_t depth = 9;
    for (std::size_t line = 0; line < block.size();) {
        std::size_t end = block.find(L'\n', line);
        end = end == std::wstring::npos ? block.size() : end + 1;
        std::size_t start = line;
        while (start < end && start - line < depth && block[start] == L' ')
            ++start;
        script.Append(block.data() + start, static_cast<int>(end - start));
        line = end;
    }
}

// Script booleans for the gallery's int flags; a value other than 0 counts as true.
const wchar_t* TrueOrFalse(int flag) {
    return flag != 0 ? L"true" : L"false";
}

// Every picture stays hidden until the montage places it, so that none
// shows at its own size first.
void AppendWaitStart(CString& script, SizeWait wait, bool paging) {
    const wchar_t* const waited = wait == SizeWait::Unsized ? L"$waited" : L"$imgs";
    if (wait != SizeWait::Nothing)
        script += L"   var $imgs = $('#$ID$').find('img').hide();\r\n";
    if (wait == SizeWait::Unsized)
        script += L"   var $waited = $imgs.not('[width]');\r\n";
    if (wait != SizeWait::Nothing)
        script += L"   var count_$ID$ = 0;\r\n";
    if (paging)
        script += L"   var current_$ID$ = 0;\r\n";
    if (wait == SizeWait::Nothing)
        return;
    // A picture that fails to load counts as done too, or one broken address
    // would keep the whole gallery hidden.
    script += L"   ";
    script += waited;
    script += L".each(function(i)\r\n"
              L"   {\r\n"
              L"      var $img = $(this);\r\n"
              L"      $('<img/>').bind('load error', function()\r\n"
              L"      {\r\n"
              L"         ++count_$ID$;\r\n"
              L"         if (count_$ID$ === ";
    script += waited;
    script += L".length)\r\n"
              L"         {\r\n"
              L"            $imgs.show();\r\n";
}

void AppendWaitEnd(CString& script, SizeWait wait) {
    if (wait != SizeWait::Nothing)
        script += L"         }\r\n"
                  L"      }).attr('src',$img.attr('src'));\r\n"
                  L"   });\r\n";
}

void AppendMontageCall(std::wstring& script, const CSitewrightExtension& gallery) {
    script += L"            $('#$ID$').montage(\r\n"
              L"            {\r\n"
              L"               margin: ";
    script += ViewOf(IntToString(gallery.spacing));
    script += L",\r\n"
              L"               minw: ";
    script += ViewOf(IntToString(gallery.minWidth));
    script += L",\r\n"
              L"               minh: ";
    script += ViewOf(IntToString(gallery.minHeight));
    script += L",\r\n"
              L"               maxh: ";
    script += ViewOf(IntToString(gallery.maxHeight));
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
    script += ViewOf(IntToString(gallery.alternateHeightMin));
    script += L",\r\n"
              L"                  max: ";
    script += ViewOf(IntToString(gallery.alternateHeightMax));
    script += L"\r\n"
              L"               }\r\n"
              L"            });\r\n";
}

// The pictures from first on, as the array the button takes its pages from.
// Their links are the ones the first page writes, with their targets where
// the pictures follow them. A picture of known size brings it, and its
// copies, into the page as in the body; all of them wait to be loaded until
// laid out near the window.
void AppendLoadMoreArray(std::wstring& script, CSitewrightExtension& gallery, CImageUrls& urls, int first,
                         LinkForm form) {
    const int count = gallery.images.GetSize();
    script += L"            var arrMontage = [\r\n";
    std::wstring description;
    CString rewrittenLink;
    for (int i = first; i < count; ++i) {
        const ImageEntry::Fields image = ImageEntry::ReadFields(gallery.images[i]);
        script += L"            { \"src\" : \"";
        AppendScriptAttributeText(script, urls.GetImageUrl(i));
        script += L"\", \"href\" : \"";
        AppendScriptAttributeText(script, LinkAddress(gallery, image.link, rewrittenLink));
        if (form == LinkForm::OwnLink) {
            script += L"\", \"target\" : \"";
            AppendScriptAttributeText(script, image.target);
        }
        script += L"\", \"alt\" : \"";
        AppendScriptAttributeText(script, image.title);
        script += L'"';
        const PictureSources& sources = urls.SourcesOf(i);
        if (sources.sized) {
            script += L", \"width\" : ";
            AppendInt(script, sources.width);
            script += L", \"height\" : ";
            AppendInt(script, sources.height);
        }
        if (!sources.candidates.empty()) {
            script += L", \"srcset\" : \"";
            AppendScriptAttributeText(script, sources.candidates);
            script += L"\", \"sizes\" : \"auto, ";
            script += sources.tileSizes;
            script += L'"';
        }
        if (gallery.captionDisplay != CaptionNever) {
            script += L", \"title\" : \"";
            AppendScriptText(script, image.title);
            script += L"\", \"description\" : \"";
            description.clear();
            AppendFormattedDescription(description, image.description);
            AppendScriptText(script, description);
            script += L'"';
        }
        script += L'}';
        if (i != count - 1)
            script += L",\r\n";
    }
    script += L"            ];\r\n";
}
// Each click adds the next page of the array to the montage: at once when
// the new pictures bring their sizes, else once those without have loaded.
void AppendLoadMoreButton(std::wstring& script, const CSitewrightExtension& gallery, LinkForm form, SizeWait wait) {
    script += L"            $('#$ID$-loadmore').show().bind('click', function()\r\n"
              L"            {\r\n"
              L"               var newimgs = '';\r\n"
              L"               var start = current_$ID$;\r\n"
              L"               var end = Math.min(current_$ID$+";
    script += ViewOf(IntToString(PageSize(gallery.imagesPerPage)));
    script += L", arrMontage.length);\r\n"
              L"               for (var i = start; i < end; i++)\r\n"
              L"               {\r\n";
    switch (form) {
    case LinkForm::StripJs:
        script +=
            L"                  newimgs += '<a href=\"' + arrMontage[i].src + '\" data-strip-group=\"$ID$\" class=\"";
        script += ViewOf(ReadLightboxValue(gallery.lightbox, L"attribute", L"rel", kRelValueCapacity));
        script += L"\">';\r\n";
        break;
    case LinkForm::Package:
        script += L"                  newimgs += '<a href=\"' + arrMontage[i].src + '\" data-rel=\"";
        script += ViewOf(ReadLightboxValue(gallery.lightbox, L"attribute", L"rel", kRelValueCapacity));
        script += L"\">';\r\n";
        break;
    case LinkForm::OwnLink:
        // Without an address the picture links nowhere, not to the page itself.
        script +=
            L"                  newimgs += arrMontage[i].href ? '<a href=\"' + arrMontage[i].href + '\" target=\"' + "
            L"arrMontage[i].target + '\">' : '<a>';\r\n";
        break;
    }
    if (wait == SizeWait::All)
        script += L"                  newimgs += '<img src=\"' + arrMontage[i].src + '\" alt=\"' + arrMontage[i].alt + "
                  L"'\"/>';\r\n";
    else
        script += L"                  newimgs += '<img src=\"' + arrMontage[i].src + '\"';\r\n"
                  L"                  if (arrMontage[i].width)\r\n"
                  L"                  {\r\n"
                  L"                     newimgs += ' width=\"' + arrMontage[i].width + '\" height=\"' + "
                  L"arrMontage[i].height + '\" loading=\"lazy\"';\r\n"
                  L"                  }\r\n"
                  L"                  if (arrMontage[i].srcset)\r\n"
                  L"                  {\r\n"
                  L"                     newimgs += ' srcset=\"' + arrMontage[i].srcset + '\" sizes=\"' + "
                  L"arrMontage[i].sizes + '\"';\r\n"
                  L"                  }\r\n"
                  L"                  newimgs += ' alt=\"' + arrMontage[i].alt + '\"/>';\r\n";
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
              L"               var $newimages = $(newimgs);\r\n";
    switch (wait) {
    case SizeWait::Nothing:
        script += L"               $('#$ID$').append($newimages).montage('add', $newimages);\r\n";
        break;
    case SizeWait::Unsized:
        script += L"               $newimages.find('img:not([width])').imagesLoaded( function()\r\n";
        break;
    case SizeWait::All:
        script += L"               $newimages.imagesLoaded( function()\r\n";
        break;
    }
    if (wait != SizeWait::Nothing)
        script += L"               {\r\n"
                  L"                  $('#$ID$').append($newimages).montage('add', $newimages);\r\n"
                  L"               });\r\n";
    script += L"            });\r\n";
}

// The package's own statement, after copying each link's data-rel into its
// rel for the packages that select links by rel. Fills an empty options text
// from the package.
void AppendLightboxStart(CString& script, CSitewrightExtension& gallery, LinkForm form) {
    // The selectors compare the whole data-rel value, so the rel in the package's "lightbox.ini"
    // must be exactly "$ID$", or the longer prettyPhoto form, for the links to be found.
    if (form == LinkForm::Package) {
        if (gallery.lightbox.CompareNoCase(kPrettyPhotoLightbox) == 0)
            script += L"   $(\"a[data-rel='prettyPhoto_$ID$[$ID$]']\").attr('rel', 'prettyPhoto_$ID$[$ID$]');\r\n"
                      L"   ";
        else
            script += L"   $(\"a[data-rel='$ID$']\").attr('rel', '$ID$');\r\n"
                      L"   ";
    }
    // Appended before the replacement below, since this text can hold "$SETTINGS$". The same token
    // typed into a picture text is not hit, because its "$" has been escaped.
    script += ReadLightboxValue(gallery.lightbox, L"init", L"script", kInitValueCapacity);
    // The value stays in the gallery after the call, so a GetHtml that runs later finds the
    // package's settings as the gallery's options.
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

    CImageUrls urls(*this, pictureCount);
    const SizeWait wait = SizeWaitOf(urls, pictureCount);
    const int reserved = ReservedLength(images, firstInArray, pictureCount, 256 + 2 * sharedFolder.GetLength(),
                                        4096 + 2 * lightboxOptions.GetLength());
    CString script;
    script.Preallocate(reserved);
    AppendWaitStart(script, wait, paging);
    std::wstring started;
    started.reserve(static_cast<std::size_t>(reserved));
    AppendMontageCall(started, *this);
    if (paging) {
        AppendLoadMoreArray(started, *this, urls, firstInArray, form);
        AppendLoadMoreButton(started, *this, form, wait);
    }
    AppendOutdented(script, started, wait == SizeWait::Nothing);
    AppendWaitEnd(script, wait);
    if (form != LinkForm::OwnLink)
        AppendLightboxStart(script, *this, form);
    return script;
}
