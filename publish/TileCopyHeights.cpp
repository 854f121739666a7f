#include "core/PictureInfoCache.h"
#include "core/RowHeights.h"
#include "core/SitewrightExtension.h"
#include "pictures/PictureInfo.h"
#include "pictures/TileCopies.h"

std::vector<int> CSitewrightExtension::GetTileCopyHeights(std::wstring_view file) const {
    const auto* const read = CPictureInfoCache<PictureInfo, ReadPictureInfo, RestorePictureInfo>::Shared().Find(file);
    return read != nullptr ? TileCopyHeights(read->info, RowTargetHeights(*this).tallest) : std::vector<int>();
}
