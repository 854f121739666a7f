#pragma once

#include "GalleryRecord.h"

#include <nlohmann/json.hpp>

// A gallery as JSON: one key per field (id and the thirty settings, by
// their names, in the module's order) and "images", the raw picture entries.
// Integers are numbers, colours "#RRGGBB", texts strings.
nlohmann::ordered_json GalleryToJson(const GalleryRecord& record);

// Takes the keys the JSON object has; the other fields keep their values.
// Colours may also be COLORREF numbers. Raises HostError for a key that is
// no field and for a value its field cannot hold.
void ApplyGalleryJson(GalleryRecord& record, const nlohmann::json& gallery);

// The key of the picture list.
inline constexpr const char* imagesKey = "images";
