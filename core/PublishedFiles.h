#pragma once

#include <string>
#include <string_view>

class CPictureNames;
class CSitewrightExtension;

// The script files publishing puts into the sub-folder of js: the montage
// plug-in the module writes, and the jQuery file the host writes for it.
inline constexpr const wchar_t* montageScriptName = L"jquery.montage.min.js";
inline constexpr const wchar_t* jqueryFileName = L"jquery-1.12.4.min.js";

// The folder that publishing makes beside the pictures for their resized
// copies, named after every picture (CPictureNames::NextFolder): one
// sub-folder per copy height, named by its digits, holds each copy under its
// picture's published name ("tiles\250\beach.jpg"). The copies so never
// take a name of the pictures' folder, and its listing stays as long as its
// pictures.
inline constexpr const wchar_t* tileCopiesFolderName = L"tiles";

// The folder of the copies of a height below the pictures' folder:
// copiesFolder, the separator and the height's digits.
std::wstring TileCopiesSubFolder(std::wstring_view copiesFolder, int height, wchar_t separator);

// Reserves the files publishing writes where a picture of the same name
// lands, so that neither replaces the other: the two scripts (a picture with
// the extension js shares their folder), the lightbox package's folder, and
// the pages of the site
// structure and their folders, written into the folder that the picture's
// extension publishes to: beside the gallery's page, or in its sub-folder,
// when no root is set; in any folder of the site when one is (the root may
// be any of them). A gallery without such pictures keeps every name.
void ReservePublishedFiles(CPictureNames& names, CSitewrightExtension& gallery);
