/*
 * Builds the JSON form of a loaded project in one walk over its pages. Each object is described
 * from its own live state, and the module file name it carries is gathered on the way, so the
 * module list can be built only once every page is done. The keys come out in the order they are
 * assigned, because the JSON type is the ordered one.
 */
#include "ProjectJson.h"

#include "FolderOptions.h"
#include "GalleryEditing.h"
#include "GalleryJson.h"
#include "Utf8.h"

#include <set>

namespace {

using Json = nlohmann::ordered_json;

Json ObjectToJson(PageObject& placed, int index) {
    const RECT& r = placed.rect;
    Json object = Json::object();
    object["object"] = index;
    object["module"] = ToUtf8(placed.moduleFileName);
    object["number"] = placed.number;
    object["htmlId"] = ToUtf8(placed.htmlId);
    object["rect"] = Json::array({r.left, r.top, r.right, r.bottom});
    object["displayMode"] = placed.object->GetDisplayMode();
    object["gallery"] = GalleryToJson(ReadGallery(*placed.object));
    return object;
}

Json ModuleToJson(ExtensionModule& module, const CString& fileName) {
    const SIZE bitmap = module.ToolbarBitmapSize();
    Json json = Json::object();
    json["file"] = ToUtf8(fileName);
    json["description"] = ToUtf8(module.Description());
    json["toolbarText"] = ToUtf8(module.ToolbarText());
    json["toolbarBitmap"] = Json::array({bitmap.cx, bitmap.cy});
    return json;
}

}  // namespace

nlohmann::ordered_json ProjectToJson(Project& project, ModuleSet& modules) {
    Json pages = Json::array();
    // A set, so a module that several objects share is fetched and listed once, sorted by name and
    // not by first use.
    std::set<CString> moduleNames;
    // Runs on across pages and is raised before use: with two objects on the first page, the
    // second page's first object is number 3.
    int index = 0;
    for (Page& page : project.pages) {
        Json objects = Json::array();
        for (PageObject& placed : page.objects) {
            objects.push_back(ObjectToJson(placed, ++index));
            moduleNames.insert(placed.moduleFileName);
        }
        Json json = Json::object();
        json["name"] = ToUtf8(page.name);
        json["title"] = ToUtf8(page.title);
        json["file"] = ToUtf8(page.fileName);
        json["folder"] = ToUtf8(PageFolderShown(page));
        json["objects"] = std::move(objects);
        pages.push_back(std::move(json));
    }
    Json folders = Json::object();
    folders["folders"] = ToUtf8(FolderTableText(project.publish.subFolders));
    folders["shared"] = ToUtf8(project.publish.sharedFolder);
    folders["root"] = ToUtf8(project.publish.rootFolder);
    Json moduleList = Json::array();
    for (const CString& name : moduleNames)
        moduleList.push_back(ModuleToJson(modules.Get(name), name));

    Json json = Json::object();
    json["language"] = ToUtf8(project.language);
    json["pages"] = std::move(pages);
    json["publish"] = std::move(folders);
    json["modules"] = std::move(moduleList);
    return json;
}
