#pragma once

#include <classlib/CString.h>

class CPictureNames;
class CPicturesInPlace;
class CSitewrightExtension;

// Readies names for the gallery's own pictures, which are named next in
// list order. Reserves what publishing writes where pictures land
// (ReservePublishedFiles) and the pictures in place of every gallery of the
// page (CPicturesInPlace), then names the pictures of the galleries before
// this one on its page, in the page's order: the galleries of a page land
// in the same folders, so that they share their names, and same-named
// pictures of two galleries become two files. inPlace: the gallery's own
// pictures in place below publishRoot, where the others' are looked for.
void PrepareGalleryNames(CPictureNames& names, CSitewrightExtension& gallery, const CPicturesInPlace& inPlace,
                         const CString& publishRoot);
