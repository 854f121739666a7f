#pragma once

#include <classlib/CString.h>

#include <vector>

class HostApplication;

// The lightbox packages a gallery can choose: the folders of the program
// folder's "lightbox" folder that the gallery's Options page offers (it
// leaves out the few folder names that are no lightbox), in the order the
// file system lists them.
std::vector<CString> InstalledLightboxPackages(const HostApplication& application);

// The name to store for a lightbox typed by a user: "(none)" or the package
// whose name it is, ignoring case, under the package's own name (page output
// compares some names exactly). Raises HostError for anything else, naming
// what is installed and, for a near miss, the name meant.
CString MatchLightboxName(const CString& typed, const std::vector<CString>& packages);
