#pragma once

#include "CommandArguments.h"
#include "Commands.h"
#include "GalleryRecord.h"
#include "ModuleSet.h"
#include "Project.h"
#include "Publisher.h"

#include <classlib/CString.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Steps several commands share.

// A count or number in decimal, for the lines commands print.
template <typename Number>
CString DecimalText(Number value) {
    return CString(std::to_wstring(value).c_str());
}

// A new gallery object, told the number and place the host gives it; the
// rest of its set-up follows with the project's (SetUpObjects).
PageObject NewGalleryObject(ObjectFactory& modules, int number, const RECT& rect);

// Where a new gallery goes on the page: below its lowest object, with a gap.
RECT PlaceBelow(const Page& page);

// A new project: one page, "index" (index.html) with the given title,
// holding one new gallery (object 1), its objects set up for the publish
// sub-folder table.
Project OneGalleryProject(const CString& pageTitle, std::vector<CString> subFolders, HostContext& host);

// Writes the edited gallery into its object; raises HostError for a gallery
// whose id is not the object's number, which the host alone gives.
void StoreGallery(PageObject& placed, const GalleryRecord& gallery);

// Applies a JSON file of gallery fields (the form "show" prints).
void ApplyGalleryFile(GalleryRecord& gallery, const CString& given, const HostApplication& application);

// A language tag given on the command line; HostError naming it otherwise.
CString LanguageOption(const CString& given);

// Whether --folders, --shared or --root is given.
bool FolderOptionsGiven(const CommandArguments& args);
// Takes those options into the project's publish settings and sets its
// objects up for them; returns whether any was given.
bool ApplyFolderOptions(const CommandArguments& args, Project& project);

// Publishes the project (PublishProject) with its progress on a terminal,
// wiped before the function returns or raises, then warns on stderr of the
// pictures that were missing, not copied or unreadable and of the files
// not in the site (in Linux form when asked); returns what was published.
PublishedSite PublishShowingProgress(Project& project, const CString& siteFolder, bool linuxForm,
                                     const HostApplication& application);
// The exit code of a command that published the site: incompleteSiteExitCode
// when pictures or files did not reach it, or reached it unreadable.
int PublishedExitCode(const PublishedSite& site);

// Raises HostError for bytes that are not JSON.
nlohmann::json ParseJson(const std::vector<BYTE>& bytes, const CString& path);

// Pretty JSON followed by a line end, on standard output.
void PrintJson(const nlohmann::ordered_json& json);
