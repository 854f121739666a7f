#pragma once

#include "pictures/PictureInfo.h"
#include "pictures/PixelBuffer.h"
#include "pictures/Wic.h"

#include <string>

// More than this many bytes of pixels is not a picture a gallery shows but a
// mistake or an attack: such a picture is not decoded.
inline constexpr unsigned long long kMostPixelBytes = 1ull << 30;

// The whole picture of the file's first frame, decoded through the system's
// decoders to BGRA (withAlpha) or BGR. False with why set when it cannot be.
bool DecodePicture(IWICImagingFactory& factory, const wchar_t* file, bool withAlpha, PixelBuffer& pixels,
                   std::wstring& why);

// Writes the pixels into a new file as a JPEG (BGR only) or a PNG (BGR or
// BGRA). False with why set when it cannot; the file may then be left half
// written.
bool EncodePicture(IWICImagingFactory& factory, const PixelBuffer& pixels, PictureFormat format, const wchar_t* file,
                   std::wstring& why);
