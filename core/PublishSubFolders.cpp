/*
 * Answers from a list searched by extension, and asks the gallery only when an extension is new.
 * Spellings such as ".JPG" and ".jpg" get separate entries.
 */
#include "core/PublishSubFolders.h"

#include "core/PictureNames.h"
#include "core/SitewrightExtension.h"
#include "core/TextView.h"

const CString& CPublishSubFolders::Of(std::wstring_view file) {
    file = file.substr(0, file.find(L'\0'));
    const std::wstring_view extension = GetExtensionPart(file);
    for (const Known& known : m_known) {
        if (known.extension == extension)
            return known.subFolder;
    }
    return m_known.emplace_back(Known{std::wstring(extension), m_gallery.GetPublishSubFolder(TextOf(file))}).subFolder;
}
