#pragma once

#include "GalleryRecord.h"

#include <SitewrightInterface.h>

class HostApplication;

// A live object's gallery, read from and written back through its Serialize.
GalleryRecord ReadGallery(ISitewrightExtension& object);
void WriteGallery(ISitewrightExtension& object, const GalleryRecord& record);

// Choosing another lightbox package replaces the options text by the
// package's own default options, as the gallery's Options page does, unless
// the same edit gives the options too.
void FollowLightboxChoice(GalleryRecord& edited, const CString& previousLightbox, bool optionsGiven,
                          const HostApplication& application);
