#pragma once

#include "GalleryRecord.h"

#include <nlohmann/json.hpp>

#include <vector>

// A gallery as JSON: one key per field (id and the thirty settings, by
// their names, in the module's order) and "images", the raw picture entries.
// Integers are numbers, colours "#RRGGBB", texts strings.
nlohmann::ordered_json GalleryToJson(const GalleryRecord& record);

// Takes the keys the JSON object has; the other fields keep their values.
// Each value is held to what its field takes, as 'swhost set' holds a typed
// one (SetCheckedField): lists by index or name (a JSON string), a lightbox
// among the packages given; colours may also be COLORREF numbers. Raises
// HostError for a key that is no field and for a value its field cannot
// hold, and then changes nothing.
void ApplyGalleryJson(GalleryRecord& record, const nlohmann::json& gallery,
                      const std::vector<CString>& lightboxPackages);

// The key of the picture list.
inline constexpr const char* imagesKey = "images";
