#pragma once

#include "core/PictureInfoCache.h"
#include "pictures/PictureInfo.h"

// The cache of picture headers with this folder's reader: spelled once, so
// that every user names the same instantiation and so shares the module's
// one cache (Shared).
using PictureInfoCache = CPictureInfoCache<PictureInfo, ReadPictureInfo, RestorePictureInfo>;
