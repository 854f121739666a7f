#pragma once

#include "pictures/HeaderReader.h"
#include "pictures/PictureInfo.h"

#include <string>

// The 8-byte signature every PNG file starts with.
bool HasPngSignature(const BYTE* first8);

// Reads a PNG's signature and header chunk (IHDR): its size. Fills info and
// returns true for a header the decoder accepts; else false with why set.
bool ReadPngHeader(CHeaderReader& reader, PictureInfo& info, std::wstring& why);
