#pragma once

#include <SitewrightInterface.h>

#include <classlib/CString.h>

#include <vector>

// The object's pictures that publishing copies: those not given by web
// address.
std::vector<CString> LocalPictures(ISitewrightExtension& object);

// Whether a picture that is there reached the folder publishing sends it
// to: that folder holds a copy with the source's size and last-write time
// (copies keep them) under the picture's own name or, when that was taken,
// under one of its numbered forms "stem-2.ext", "stem-3.ext", ... A name
// that names no file in a folder never reaches it.
bool ReachedTheSite(const CString& picture, const CString& folder);
