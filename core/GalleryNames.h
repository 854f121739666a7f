#pragma once

#include <classlib/CString.h>

#include <string_view>
#include <vector>

class CPictureNames;
class CPicturesInPlace;
class CSitewrightExtension;

// Readies names for the gallery's own pictures, which are named next in
// list order. Reserves what publishing writes where pictures land
// (ReservePublishedFiles) and the pictures in place of every gallery of the
// page (CPicturesInPlace), then names the pictures of the galleries before
// this one on its page, in the page's order: the galleries of a page land
// in the same folders, so that they share their names, and same-named
// pictures of two galleries become two files. page: GalleriesOfItsPage of
// the gallery, which both this and NameTileCopiesFolder take. inPlace: the
// gallery's own pictures in place below publishRoot, where the others' are
// looked for.
void PrepareGalleryNames(CPictureNames& names, CSitewrightExtension& gallery,
                         const std::vector<CSitewrightExtension*>& page, const CPicturesInPlace& inPlace,
                         const CString& publishRoot);

// Names the folder of the gallery's tile copies (tileCopiesFolderName),
// once its own pictures have their names: names the pictures of the
// galleries after it on its page first. Every gallery of a page so names
// every picture of the page before the folder, and all of them give it one
// name, which no picture of the page takes. Valid while names lives.
std::wstring_view NameTileCopiesFolder(CPictureNames& names, CSitewrightExtension& gallery,
                                       const std::vector<CSitewrightExtension*>& page);
