#pragma once

#include <classlib/CString.h>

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
// the gallery, which both this and PrepareCopyNames take. inPlace: the
// gallery's own pictures in place below publishRoot, where the others' are
// looked for.
void PrepareGalleryNames(CPictureNames& names, CSitewrightExtension& gallery,
                         const std::vector<CSitewrightExtension*>& page, const CPicturesInPlace& inPlace,
                         const CString& publishRoot);

// Readies names for the gallery's own copies, once its own pictures have
// their names: names the pictures of the galleries after it on its page,
// then the copies of the galleries before it, picture by picture (their
// GetTileCopyHeights, from what was read of their pictures). Every
// gallery of a page so names every picture of the page first and then every
// copy, in the page's order: no copy takes the name of a picture of another
// gallery, nor two galleries' copies one name.
void PrepareCopyNames(CPictureNames& names, CSitewrightExtension& gallery,
                      const std::vector<CSitewrightExtension*>& page);
