#pragma once

#include "Mutator.h"

#include <vector>

class ObjectFactory;

// Valid streams the mutations start from: galleries as the module stores
// them (the defaults, pictures with every field, long texts in each length
// form, 8-bit texts, a large list) and project files as the host saves
// them (empty, one gallery, pages in folders with several galleries).
std::vector<Bytes> StoredGalleries();
std::vector<Bytes> ProjectFiles(ObjectFactory& factory);
