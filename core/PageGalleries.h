#pragma once

#include <vector>

class CSitewrightExtension;

// The module's galleries that exist, so that a gallery can find the others
// of its page. The extension object enters on construction and leaves on
// destruction; every call comes from the host's user-interface thread.
void AddLiveGallery(CSitewrightExtension& gallery);
void RemoveLiveGallery(CSitewrightExtension& gallery);

// The galleries of the gallery's page in the page's order, itself among
// them: the site structure the host handed it names them on the holder
// page's element by their numbers ("objects"), and they hold the same
// structure. The gallery alone when its structure names none or not it.
std::vector<CSitewrightExtension*> GalleriesOfItsPage(CSitewrightExtension& gallery);
