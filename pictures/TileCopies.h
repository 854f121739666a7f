#pragma once

#include "pictures/PictureInfo.h"

#include <string>
#include <vector>

struct TileCopy {
    int height;
    std::wstring destination;
};

// The heights of the tile copies worth making of a picture whose rows are at
// most tallestRow pixels tall: about 1x, 1.5x and 2x tallestRow (device pixel
// ratios 1 and 2, and a phone's lower rows at 2.5 to 3), never as tall as the
// picture itself (a copy that would be at least ~0.85 of the original's
// height is left out: the original serves), none for an unreadable picture;
// ascending.
std::vector<int> TileCopyHeights(const PictureInfo& info, int tallestRow);

// Decodes source once and writes each copy: scaled to copy.height (width in
// proportion, rounded), orientation applied, downscaled with an area
// (averaging) filter, in the source's format (JPEG stays JPEG at a sensible
// quality, PNG stays PNG with its alpha). Safe to call from several threads at
// once (each thread initialises COM for itself as needed). False with a
// one-line *error on failure; a failed call leaves no partial destination
// file behind.
bool WriteTileCopies(const wchar_t* source, const PictureInfo& info, const std::vector<TileCopy>& copies,
                     std::wstring* error);
