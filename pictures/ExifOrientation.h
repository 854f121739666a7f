#pragma once

#include <windows.h>

#include <cstddef>

// The orientation tag (0x0112) of IFD0 in an EXIF block, the TIFF structure
// that follows "Exif\0\0" in a JPEG's APP1 segment, in either byte order.
// 1 when the block holds none, holds a value outside 1..8, or is damaged:
// every offset is checked against size.
int ParseExifOrientation(const BYTE* tiff, std::size_t size);
