/*
 * Edits a live object by exchanging its whole serialized state as a record, so unchanged fields
 * must be carried along from ReadGallery to WriteGallery.
 */
#include "GalleryEditing.h"

#include "ArchiveBytes.h"
#include "HostApplication.h"

GalleryRecord ReadGallery(ISitewrightExtension& object) {
    return GalleryRecord::FromBytes(StoreObject(object));
}

void WriteGallery(ISitewrightExtension& object, const GalleryRecord& record) {
    LoadObject(object, record.ToBytes());
}

// previousLightbox must be taken before the edit.
void FollowLightboxChoice(GalleryRecord& edited, const CString& previousLightbox, bool optionsGiven,
                          const HostApplication& application) {
    if (!optionsGiven && edited.lightbox != previousLightbox)
        edited.lightboxOptions = application.LightboxSettings(edited.lightbox);
}
