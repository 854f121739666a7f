#pragma once

#include <SitewrightInterface.h>

#include <classlib/CString.h>

#include <cstddef>
#include <vector>

// Copies an object's local pictures into one folder and points the object
// at the copies, through its asset operations, as a host does when it
// gathers a project's files. Web addresses stay as they are. A file of the
// folder that is not the picture keeps its name, and the picture gets the
// first free "stem-2.ext", "stem-3.ext", ... Raises HostError before
// anything is copied when two pictures share a file name, and when the
// folder cannot be made. A picture that cannot be copied (missing, or its
// copy refused) keeps its place.
struct CollectedPictures {
    std::size_t inFolder = 0;       // copied, or there already
    std::vector<CString> uncopied;  // as the object names them
};
CollectedPictures CollectPictures(ISitewrightExtension& object, const CString& folder);
