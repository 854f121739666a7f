#pragma once

#include "pictures/HeaderReader.h"
#include "pictures/PictureInfo.h"

#include <string>

// Reads a JPEG's markers from its start up to the frame header: the stored
// size, and the EXIF orientation when an APP1 segment before it holds one.
// Fills info (size as displayed, orientation, format) and returns true when
// the system's decoder can decode the picture; else false with why set.
bool ReadJpegHeader(CHeaderReader& reader, PictureInfo& info, std::wstring& why);
