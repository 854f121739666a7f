#include "core/ImageEntry.h"
#include "core/GalleryFields.h"
#include "core/SitewrightExtension.h"
#include "lightbox/LightboxNames.h"
#include "lightbox/LightboxPackages.h"
#include "output/Escaping.h"
#include "output/FirstScreen.h"
#include "output/Formatting.h"
#include "output/ImageUrls.h"
#include "output/LinkAddress.h"
#include "output/Paging.h"
#include "output/ReservedLength.h"
#include "core/TextView.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// Title and description go in as typed: authors may write markup there. A
// picture with neither gets no caption block, which would show as an empty bar.
void AppendCaption(std::wstring& link, std::wstring_view title, std::wstring_view description) {
    if (title.empty() && description.empty())
        return;
    link += L"<div class=\"caption\">";
    // Each part is written only when it has text, so a title alone brings no empty description
    // block.
    if (!title.empty()) {
        link += L"<div class=\"title\">";
        AppendHtmlText(link, title);
        link += L"</div>";
    }
    if (!description.empty()) {
        link += L"<div class=\"description\">";
        AppendHtmlText(link, description);
        link += L"</div>";
    }
    link += L"</div>";
}

// A picture of known size gets it, so that the montage places its box before
// it arrives, and its copies, from which the browser takes the one that fits
// the tile. A lazy picture's tile is measured once it is laid out; the others
// are loaded at once, at the width the page estimates for their tile.
void AppendPictureSources(std::wstring& out, const PictureSources& sources, bool lazy) {
    if (!sources.sized)
        return;
    out += L"\" width=\"";
    AppendInt(out, sources.width);
    out += L"\" height=\"";
    AppendInt(out, sources.height);
    if (!sources.candidates.empty()) {
        out += L"\" srcset=\"";
        AppendAttributeText(out, sources.candidates);
        out += lazy ? L"\" sizes=\"auto, " : L"\" sizes=\"";
        out += sources.tileSizes;
    }
    if (lazy)
        out += L"\" loading=\"lazy";
}

}  // namespace

CString CSitewrightExtension::GetHtml(const wchar_t* folder) {
    // The host names the page's publish folder here, before the start-up
    // script and the copies, which name the pictures the same way.
    if (folder != nullptr && *folder != L'\0')
        pageFolder = folder;
    const int count = FirstPageCount(imagesPerPage, images.GetSize());
    const LinkForm form = LinkFormOf(lightbox);
    const CString rel =
        form == LinkForm::OwnLink ? CString() : ReadLightboxValue(lightbox, L"attribute", L"rel", kRelValueCapacity);
    CImageUrls urls(*this, count);
    const int eager = FirstScreenPictures(*this, urls, 0, count);
    CString html;
    html.Preallocate(ReservedLength(images, 0, count, 192 + rel.GetLength() + 2 * sharedFolder.GetLength(),
                                    128 + loadMoreLabel.GetLength() + lightboxOptions.GetLength()));
    html += L"<div class=\"$ID$\" id=\"$ID$\">\r\n";
    // Each picture's markup, and last the label's, is put together here and
    // then appended whole.
    std::wstring markup;
    std::wstring description;
    CString rewrittenLink;
    for (int i = 0; i < count; ++i) {
        const ImageEntry::Fields image = ImageEntry::ReadFields(images[i]);
        const std::wstring_view url = urls.GetImageUrl(i);
        description.clear();
        AppendFormattedDescription(description, image.description);
        markup.clear();
        switch (form) {
        case LinkForm::StripJs:
            markup += L"<a href=\"";
            AppendAttributeText(markup, url);
            markup += L"\" data-strip-group=\"$ID$\" data-strip-caption=\"";
            AppendAttributeText(markup, image.title);
            if (i == 0 && !lightboxOptions.IsEmpty()) {
                markup += L"\" data-strip-group-options=\"";
                AppendOptionsAttributeText(markup, ViewOf(lightboxOptions));
            }
            markup += L"\" class=\"";
            markup += ViewOf(rel);
            markup += L"\">";
            break;
        case LinkForm::Package:
            markup += L"<a href=\"";
            AppendAttributeText(markup, url);
            markup += L"\" data-rel=\"";
            markup += ViewOf(rel);
            markup += L"\">";
            break;
        case LinkForm::OwnLink:
            // Without an address the picture links nowhere, not to the page itself.
            if (image.link.empty()) {
                markup += L"<a>";
                break;
            }
            markup += L"<a href=\"";
            AppendAttributeText(markup, LinkAddress(*this, image.link, rewrittenLink));
            markup += L"\" target=\"";
            AppendAttributeText(markup, image.target);
            markup += L"\">";
            break;
        }
        markup += L"<img src=\"";
        AppendAttributeText(markup, url);
        AppendPictureSources(markup, urls.SourcesOf(i), i >= eager);
        markup += L"\" alt=\"";
        AppendAttributeText(markup, image.title);
        markup += L"\">";
        if (captionDisplay != CaptionNever)
            AppendCaption(markup, image.title, description);
        markup += L"</a>\r\n";
        html.Append(markup.data(), static_cast<int>(markup.size()));
    }
    html += L"</div>\r\n";
    if (PageSize(imagesPerPage) != 0) {
        html += L"<div id=\"$ID$-loadmore\"><button aria-controls=\"$ID$\">";
        markup.clear();
        AppendHtmlText(markup, ViewOf(loadMoreLabel));
        html.Append(markup.data(), static_cast<int>(markup.size()));
        html += L"</button></div>\r\n";
    }
    return html;
}
