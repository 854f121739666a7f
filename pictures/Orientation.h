#pragma once

#include "pictures/PixelBuffer.h"

// The picture as it is to be shown, from the picture as stored and its EXIF
// orientation (1..8): flipped and turned so that its first row is the top.
// Orientations 5..8 swap width and height.
PixelBuffer Upright(const PixelBuffer& stored, int orientation);
