#pragma once

#include "pictures/PixelBuffer.h"

// The picture at a smaller size, each new pixel the average of the source
// area it covers, parts of pixels at its edges counted by the share they
// cover. Alpha weighs the colours, so transparent pixels lend none of their
// colour to their neighbours. width and height are at most the source's.
PixelBuffer ScaleByArea(const PixelBuffer& source, int width, int height);
