#pragma once

#include "ExtensionObject.h"

#include <classlib/CString.h>

#include <windows.h>

#include <vector>

// Where a site is published: the sub-folder table handed to the objects
// ("ext|folder" entries), the address prefix of published pictures, and the
// folder below which pictures go instead of the page's folder.
struct PublishSettings {
    std::vector<CString> subFolders;
    CString sharedFolder;
    CString rootFolder;
};

// One object placed on a page: the host's data about it and the live object.
struct PageObject {
    CString moduleFileName;
    int number = 0;
    CString htmlId;
    RECT rect{};
    ExtensionObjectPtr object;
};

// A page: its name (also the name of its file, with ".html"), the title its
// head carries, and its folder.
struct Page {
    CString name;
    CString title;
    CString fileName;
    // Relative to the site's folder, "" for the top; parts joined by "\".
    CString folder;
    std::vector<PageObject> objects;
    // HTML published above the objects, in the page's main element (the
    // demo's heading), and below them in its footer (the demo's credits
    // link); neither is kept in the project file.
    CString header;
    CString footer;
};

// The page's folder as the command line shows and takes it: "trips/2024".
CString PageFolderShown(const Page& page);

// The folder a page is published to below the site's folder (which ends
// with a backslash), with its own trailing backslash.
CString PageFolderIn(const CString& siteFolder, const Page& page);

// The language of a project that names none: what its pages were written in
// before projects kept one.
inline constexpr const wchar_t* defaultLanguage = L"en";

struct Project {
    std::vector<Page> pages;
    PublishSettings publish;
    // The pages' language, as their html element's lang attribute gives it.
    CString language = defaultLanguage;

    int ObjectCount() const noexcept;
    // Objects are counted from 1 over all pages in page order; raises
    // HostError for a number outside the project.
    PageObject& ObjectAt(int index);
    // The page that holds the object; HostError for an object of no page.
    const Page& PageHolding(const PageObject& placed) const;
    // A number no object of the project has yet; HostError when the
    // numbers are used up.
    int UnusedNumber() const;
    // The page of that name in that folder (both ignoring case), or null.
    Page* FindPage(const CString& name, const CString& folder);
};

// The module every gallery of this host comes from, and the place of a new
// gallery: the full page width, a generous height.
inline constexpr const wchar_t* galleryModule = L"Tilora.swx64";
inline constexpr RECT newGalleryRect{0, 0, 960, 600};
// The farthest an object's side lies from the page's corner: sides are
// added and subtracted as 32-bit values as pages are laid out and shown.
inline constexpr LONG largestCoordinate = 1'000'000;
// The HTML element identifier the host gives the object with that number.
CString HtmlIdFor(int number);
// A valid identifier: letters, digits and underscores, as page fragments
// build script names from it.
bool IsHtmlId(const CString& id);
// A language tag in the form the lang attribute takes ("en", "pt-BR",
// "zh-Hant-TW"): subtags of 1 to 8 ASCII letters or digits joined by
// hyphens, the first a language code of 2 or 3 letters (so "english" is
// refused, not published). Whether the language exists is the browser's
// business.
bool IsLanguageTag(const CString& tag);
