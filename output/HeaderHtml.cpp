#include "core/GalleryFields.h"
#include "core/SitewrightExtension.h"
#include "lightbox/LightboxNames.h"
#include "lightbox/LightboxPackages.h"

#include <classlib/CFileFind.h>

namespace {

// The filter line of the gallery's own wrapper rule, or null.
const wchar_t* FilterLine(int filter) {
    // FilterNone and FilterOpacityDark end in the default: the first needs no rule, the second is
    // drawn as an overlay by GetHeaderHtml.
    switch (filter) {
    case FilterSepia:
        return L"   filter: saturate(40%) sepia(30%) hue-rotate(5deg);\r\n";
    case FilterGrayscale:
        return L"   filter: grayscale(1);\r\n";
    case FilterBlur:
        return L"   filter: blur(4px);\r\n";
    case FilterOpacityLight:
        return L"   filter: opacity(50%);\r\n";
    default:
        return nullptr;
    }
}

// The tag that loads one package file, addressed below the page as
// "./folder/name"; other files (lightbox.ini, pictures) get none.
void AppendFileTag(CString& tags, const CString& folder, const CString& fileName) {
    // The folder is an address below the page with forward slashes, such as "package/css", not a
    // path on disk.
    if (fileName.Find(L".js") >= 0) {
        tags += L"<script type=\"text/javascript\" src=\"./";
        tags += folder + L"/" + fileName;
        tags += L"\"></script>\r\n";
    } else if (fileName.Find(L".css") >= 0) {
        tags += L"<link rel=\"stylesheet\" href=\"./";
        tags += folder + L"/" + fileName;
        tags += L"\" type=\"text/css\">\r\n";
    }
}

// Tags for the package's files and those of its sub-folders, one level deep.
CString GetLightboxIncludes(const CString& package) {
    CString tags;
    // The name becomes part of a disk path and of an address, so anything but a plain folder name
    // yields no tags.
    if (!IsPlainFolderName(package))
        return tags;
    CFileFind find;
    BOOL more = find.FindFile(GetLightboxFolder(package) + L"\\*.*");
    while (more) {
        // Has to come before the entry is read. The result tells whether another entry follows, so
        // the last one is still handled after it turns zero.
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        if (!find.IsDirectory()) {
            AppendFileTag(tags, package, find.GetFileName());
            continue;
        }
        const CString folder = package + L"/" + find.GetFileName();
        // A search of its own, so that the outer one keeps its place.
        CFileFind inner;
        BOOL innerMore = inner.FindFile(find.GetFilePath() + L"\\*.*");
        while (innerMore) {
            innerMore = inner.FindNextFile();
            // The dot entries are directories too, so this test skips them along with deeper
            // folders.
            if (!inner.IsDirectory())
                AppendFileTag(tags, folder, inner.GetFileName());
        }
    }
    return tags;
}

}  // namespace

CString CSitewrightExtension::GetHeaderHtml() {
    CString html;
    html.Preallocate(2048);
    html += L"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n"
            L"<style type=\"text/css\">\r\n"
            L".am-wrapper\r\n{\r\n"
            L"   float: left;\r\n"
            L"   position: relative;\r\n"
            L"   overflow: hidden;\r\n"
            L"}\r\n"
            // Until the montage wraps a link and gives it its box, the link
            // shows its picture at the picture's own size, as large as the
            // page is wide: the first frames would show that and then jump.
            // Where scripts do not run the pictures show as they are.
            L"@media (scripting: enabled)\r\n{\r\n"
            L"#$ID$ > a\r\n{\r\n"
            L"   display: none;\r\n"
            L"}\r\n"
            L"}\r\n";
    // Scoped: the page may hold galleries with other filters.
    if (const wchar_t* line = FilterLine(filter)) {
        html += L"#$ID$ .am-wrapper\r\n{\r\n";
        html += line;
        html += L"}\r\n";
    }
    if (filter != FilterNone && filter != FilterOpacityDark) {
        html += L"#$ID$ .am-wrapper:hover\r\n"
                L"{\r\n"
                L"   filter: none;\r\n"
                L"}\r\n";
    }
    if (filter == FilterOpacityDark) {
        // The overlay lies above the picture's link: it must let the clicks through.
        html += L"#$ID$ .am-wrapper:after\r\n"
                L"{\r\n"
                L"   background-color: black;\r\n"
                L"   content: \"\";\r\n"
                L"   height: 100%;\r\n"
                L"   left: 0;\r\n"
                L"   opacity: 0.5;\r\n"
                L"   pointer-events: none;\r\n"
                L"   position: absolute;\r\n"
                L"   top: 0;\r\n"
                L"   transition: all 0.2s ease;\r\n"
                L"   width: 100%;\r\n"
                L"}\r\n"
                L"#$ID$ .am-wrapper:hover:after\r\n"
                L"{\r\n"
                L"   opacity: 0;\r\n"
                L"}\r\n";
    }
    html += L".am-wrapper img\r\n{\r\n"
            L"   border-width: 0;\r\n"
            L"   outline: none;\r\n"
            L"   position: absolute;\r\n"
            L"}\r\n"
            L"</style>\r\n"
            L"<script type=\"text/javascript\" src=\"";
    const CString scriptFolder = GetPublishSubFolder(L"x.js");
    if (!scriptFolder.IsEmpty()) {
        html += scriptFolder;
        html += L"/";
    }
    html += L"jquery.montage.min.js\"></script>\r\n";
    if (LinkFormOf(lightbox) != LinkForm::OwnLink)
        html += GetLightboxIncludes(lightbox);
    return html;
}
