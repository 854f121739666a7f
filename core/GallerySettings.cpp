/*
 * Resets a gallery to id 0 and the defaults of kGalleryFields, so a field added to that table is
 * reset without a change here.
 */
#include "core/GalleryFields.h"
#include "core/SitewrightExtension.h"

#include <type_traits>

void CSitewrightExtension::SetDefaults() {
    id = 0;
    for (const GalleryField& field : kGalleryFields) {
        VisitField(*this, field, [&](auto& member) {
            using Member = std::remove_reference_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, CString>)
                member = std::get<const wchar_t*>(field.defaultValue);
            else
                member = std::get<Member>(field.defaultValue);
        });
    }
}
