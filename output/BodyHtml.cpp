#include "core/ImageEntry.h"
#include "core/GalleryFields.h"
#include "core/SitewrightExtension.h"
#include "lightbox/LightboxNames.h"
#include "lightbox/LightboxPackages.h"
#include "output/Escaping.h"
#include "output/Formatting.h"
#include "output/ImageUrls.h"
#include "output/Paging.h"
#include "output/ReservedLength.h"
#include "core/TextView.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// Appends the link's address as attribute text. A link to a local file,
// "file://C:\docs\report.pdf", becomes the page relative "./report.pdf" (or
// "./files/report.pdf" when the publish settings give pdf files the
// sub-folder files).
void AppendLinkAddress(std::wstring& out, CSitewrightExtension& gallery, std::wstring_view link) {
    const std::size_t start = link.find(L"file://");
    const std::size_t lastBackslash = link.rfind(L'\\');
    if (start == std::wstring_view::npos || lastBackslash == std::wstring_view::npos || lastBackslash < start) {
        AppendAttributeText(out, link);
        return;
    }
    CString rewritten = TextOf(link);
    CString replacement = L"./";
    const CString subFolder = gallery.GetPublishSubFolder(rewritten);
    if (!subFolder.IsEmpty()) {
        replacement += subFolder;
        replacement += L"/";
    }
    rewritten.Replace(TextOf(link.substr(start, lastBackslash - start + 1)), replacement);
    AppendAttributeText(out, ViewOf(rewritten));
}

// Title and description go in verbatim: authors may write markup there.
void AppendCaption(std::wstring& link, std::wstring_view title, std::wstring_view description) {
    link += L"<div class=\"caption\">";
    if (!title.empty()) {
        link += L"<div class=\"title\">";
        link += title;
        link += L"</div>";
    }
    if (!description.empty()) {
        link += L"<div class=\"description\">";
        link += description;
        link += L"</div>";
    }
    link += L"</div>";
}

}  // namespace

CString CSitewrightExtension::GetHtml(const wchar_t*) {
    const int count = FirstPageCount(imagesPerPage, images.GetSize());
    const LinkForm form = LinkFormOf(lightbox);
    const CString rel =
        form == LinkForm::OwnLink ? CString() : ReadLightboxValue(lightbox, L"attribute", L"rel", kRelValueCapacity);
    CImageUrls urls(*this, count);
    CString html;
    html.Preallocate(ReservedLength(images, 0, count, 192 + rel.GetLength() + 2 * sharedFolder.GetLength(),
                                    128 + loadMoreLabel.GetLength() + lightboxOptions.GetLength()));
    html += L"<div class=\"$ID$\" id=\"$ID$\">\r\n";
    // Each picture's markup is put together here and then appended whole.
    std::wstring link;
    std::wstring description;
    for (int i = 0; i < count; ++i) {
        const ImageEntry::Fields image = ImageEntry::ReadFields(images[i]);
        const std::wstring_view url = urls.GetImageUrl(image.file);
        description.clear();
        AppendFormattedDescription(description, image.description);
        link.assign(L"<a href=\"");
        switch (form) {
        case LinkForm::StripJs:
            AppendAttributeText(link, url);
            link += L"\" data-strip-group=\"$ID$\" data-strip-caption=\"";
            AppendAttributeText(link, image.title);
            if (i == 0 && !lightboxOptions.IsEmpty()) {
                link += L"\" data-strip-group-options=\"";
                AppendAttributeText(link, ViewOf(lightboxOptions));
            }
            link += L"\" class=\"";
            link += ViewOf(rel);
            link += L"\">";
            break;
        case LinkForm::Package:
            AppendAttributeText(link, url);
            link += L"\" data-rel=\"";
            link += ViewOf(rel);
            link += L"\">";
            break;
        case LinkForm::OwnLink:
            AppendLinkAddress(link, *this, image.link);
            link += L"\" target=\"";
            AppendAttributeText(link, image.target);
            link += L"\">";
            break;
        }
        link += L"<img src=\"";
        AppendAttributeText(link, url);
        link += L"\" alt=\"";
        AppendAttributeText(link, image.title);
        link += L"\">";
        if (captionDisplay != CaptionNever)
            AppendCaption(link, image.title, description);
        link += L"</a>\r\n";
        html.Append(link.data(), static_cast<int>(link.size()));
    }
    html += L"</div>\r\n";
    if (PageSize(imagesPerPage) != 0) {
        html += L"<div id=\"$ID$-loadmore\"><button>";
        html += loadMoreLabel;
        html += L"</button></div>\r\n";
    }
    return html;
}
