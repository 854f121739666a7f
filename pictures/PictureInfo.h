#pragma once

#include <string>

enum class PictureFormat { Jpeg, Png, Other };

// What a picture file's header says of it.
struct PictureInfo {
    bool readable = false;  // false: not a picture, damaged, or a format WIC here cannot decode
    int width = 0;          // as displayed: the EXIF orientation applied (orientations 5..8 swap width and height)
    int height = 0;
    int orientation = 1;  // EXIF orientation as stored, 1..8 (1 when absent or invalid)
    PictureFormat format = PictureFormat::Other;
};

// Reads only what the file's header gives (size, orientation, format); never
// throws; on failure readable is false and *error (when given) says why in
// one line. JPEG and PNG headers are read here without decoding any pixel:
// the system's decoders decode the whole picture as soon as they open it.
PictureInfo ReadPictureInfo(const wchar_t* file, std::wstring* error = nullptr);

// Takes back a PictureInfo from the bytes of one that ReadPictureInfo gave
// (sizeof(PictureInfo) of them), as the cache of headers keeps it between
// runs; false for bytes that no read gives: a damaged store must not put a
// picture of no size, or of a size no header holds, into a page.
bool RestorePictureInfo(const unsigned char* bytes, PictureInfo& info);
