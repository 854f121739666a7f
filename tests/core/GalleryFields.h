#pragma once

#include "core/SitewrightExtension.h"

// Gives every stored field of the gallery a value unlike its default and
// unlike every other field, and adds a few pictures.
void FillDistinctGallery(CSitewrightExtension& gallery);

// Expects every stored field (items 2 to 34) of the two galleries to agree.
void ExpectSameGallery(const CSitewrightExtension& actual, const CSitewrightExtension& expected);
