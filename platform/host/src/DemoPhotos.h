#pragma once

#include <classlib/CString.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

class HostApplication;

// The demo's photographs, installed by the build in the program folder's
// "demo" folder: photos.json describes them (titles, descriptions, authors,
// licences, the gallery's settings), "photos" holds the pictures.
struct DemoPhoto {
    CString path;
    CString title;
    CString description;
    CString author;
    CString licence;
    CString package;
};

struct DemoLicence {
    CString name;
    CString url;
};

struct DemoCollection {
    nlohmann::json gallery;
    std::vector<DemoPhoto> photos;
    std::map<CString, DemoLicence> licences;
};

// Raises HostError when the description is missing or damaged, or when a
// photograph is missing (the build could not fetch them).
DemoCollection LoadDemoCollection(const HostApplication& application);

// The notice published beside the demo page: every photograph with its
// author, licence and the Debian package it comes from. UTF-8 HTML.
std::string CreditsPage(const DemoCollection& collection);

// The picture entry of a photograph: file, title and description.
CString DemoImageEntry(const DemoPhoto& photo);
