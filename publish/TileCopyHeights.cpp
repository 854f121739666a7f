/*
 * Derives the heights from the picture's entry in the shared cache and the gallery's tallest row;
 * without an entry, the list is empty.
 */
#include "core/RowHeights.h"
#include "core/SitewrightExtension.h"
#include "pictures/SharedPictureInfo.h"
#include "pictures/TileCopies.h"

std::vector<int> CSitewrightExtension::GetTileCopyHeights(std::wstring_view file) const {
    const auto* const read = PictureInfoCache::Shared().Find(file);
    return read != nullptr ? TileCopyHeights(read->info, RowTargetHeights(*this).tallest) : std::vector<int>();
}
