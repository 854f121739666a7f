#pragma once

#include <SitewrightInterface.h>

#include <classlib/CString.h>

// Copies an object's local pictures into one folder and points the object
// at the copies, through its asset operations, as a host does when it
// gathers a project's files. Web addresses stay as they are. A file of the
// folder that is not the picture keeps its name, and the picture gets the
// first free "stem-2.ext", "stem-3.ext", ... Raises HostError before
// anything is copied when two pictures share a file name, and when a copy
// fails.
void CollectPictures(ISitewrightExtension& object, const CString& folder);
