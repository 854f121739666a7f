/*
 * Reads the demo's description from photos.json, checks that its photographs exist, and turns the
 * result into gallery picture entries and an HTML page of credits. Loading goes from file to JSON
 * to plain structures, and failures on the way are reported as HostError. The entries and the
 * credits page are then made from the loaded collection alone, without going back to the disk.
 */
#include "DemoPhotos.h"

#include "CommandSupport.h"
#include "HostApplication.h"
#include "HostError.h"
#include "HtmlText.h"
#include "Utf8.h"
#include "WholeFiles.h"

#include <windows.h>

namespace {

CString Text(const nlohmann::json& object, const char* key) {
    // Both a missing key and a value that is not a string throw a JSON exception, which
    // LoadDemoCollection turns into a HostError naming the file.
    return FromUtf8(object.at(key).get<std::string>());
}

DemoCollection ReadCollection(const nlohmann::json& json, const CString& photoFolder) {
    DemoCollection collection;
    // Copied as it stands; unlike the licences and photographs, the settings are not looked into
    // here.
    collection.gallery = json.at("gallery");
    for (const auto& [key, licence] : json.at("licences").items())
        collection.licences[FromUtf8(key)] = DemoLicence{Text(licence, "name"), Text(licence, "url")};
    for (const auto& photo : json.at("photos")) {
        // The folder must end in a backslash, as the file name is joined directly to it. The
        // licence is stored as a key into the licences map and is not checked against it here.
        collection.photos.push_back(DemoPhoto{photoFolder + Text(photo, "file"), Text(photo, "title"),
                                              Text(photo, "description"), Text(photo, "author"), Text(photo, "licence"),
                                              Text(photo, "package")});
    }
    return collection;
}

}  // namespace

DemoCollection LoadDemoCollection(const HostApplication& application) {
    const CString description = application.InstalledFile(L"demo\\photos.json");
    const CString photoFolder = application.InstalledFile(L"demo\\photos\\");
    // Tested ahead of reading so that an absent demo gets a message of its own, apart from that of
    // a damaged file.
    if (GetFileAttributesW(description) == INVALID_FILE_ATTRIBUTES)
        throw HostError(L"the demo is not installed: " + description + L" is missing");
    DemoCollection collection;
    try {
        collection = ReadCollection(ParseJson(ReadWholeFile(description), description), photoFolder);
    } catch (const nlohmann::json::exception&) {
        throw HostError(description + L" is damaged: " + CString(L"it lacks a key or has a value of the wrong kind"));
    }
    // One missing picture refuses the whole collection, so a caller never gets entries for files
    // that were not there at loading.
    for (const DemoPhoto& photo : collection.photos) {
        if (GetFileAttributesW(photo.path) == INVALID_FILE_ATTRIBUTES)
            throw HostError(L"the demo photographs are missing from " + photoFolder +
                            L" (the build could not fetch them from the Debian mirror; build again when it can)");
    }
    return collection;
}

CString DemoImageEntry(const DemoPhoto& photo) {
    // The two closing bars keep the empty link and target, making five fields: "C:\a.jpg|Lake|At
    // dawn||". A bar within a title or description would shift the fields after it.
    return photo.path + L"|" + photo.title + L"|" + photo.description + L"||";
}

std::string CreditsPage(const DemoCollection& collection) {
    CString page = L"<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                   L"<title>Photographs of the demo</title>\r\n<link rel=\"icon\" href=\"data:,\">\r\n"
                   L"</head>\r\n<body>\r\n<h1>Photographs of the demo</h1>\r\n"
                   L"<p>Shrunk to at most 1200 pixels from the photographs in Debian's packages.</p>\r\n"
                   L"<table>\r\n<tr><th>Photograph</th><th>Author</th><th>Licence</th><th>Debian package</th></tr>\r\n";
    for (const DemoPhoto& photo : collection.photos) {
        const auto licence = collection.licences.find(photo.licence);
        // A key without an entry in the map is shown as plain text instead of a link, so the row
        // still names the licence. Texts from the JSON are escaped before they enter the markup,
        // the address within the href included.
        const CString licenceText = licence == collection.licences.end()
                                        ? HtmlEscaped(photo.licence)
                                        : L"<a href=\"" + HtmlEscaped(licence->second.url) + L"\">" +
                                              HtmlEscaped(licence->second.name) + L"</a>";
        page += L"<tr><td>" + HtmlEscaped(photo.title) + L"</td><td>" + HtmlEscaped(photo.author) + L"</td><td>" +
                licenceText + L"</td><td>" + HtmlEscaped(photo.package) + L"</td></tr>\r\n";
    }
    page += L"</table>\r\n</body>\r\n</html>\r\n";
    return ToUtf8(page);
}
