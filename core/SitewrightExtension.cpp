#include "core/SitewrightExtension.h"

#include "core/PageGalleries.h"

#include <cwchar>
#include <memory>

namespace {

// The last site structure text given to any object of the module, shared
// while an object holds it. Calls come from one thread (the host's).
std::shared_ptr<const CString> SharedSiteStructure(const wchar_t* xml) {
    static std::weak_ptr<const CString> last;
    std::shared_ptr<const CString> known = last.lock();
    if (known && std::wcscmp(known->GetString(), xml) == 0)
        return known;
    known = std::make_shared<const CString>(xml);
    last = known;
    return known;
}

}  // namespace

CSitewrightExtension::CSitewrightExtension() : position{}, siteStructureParsed(false) {
    SetDefaults();
    AddLiveGallery(*this);
}

CSitewrightExtension::~CSitewrightExtension() {
    RemoveLiveGallery(*this);
}

int CSitewrightExtension::GetVersion() {
    return 9;
}

void CSitewrightExtension::Move(const RECT* rect) {
    position = *rect;
}

int CSitewrightExtension::UseDIV() {
    return 1;
}

void CSitewrightExtension::GetMinimumSize(int& width, int& height) {
    width = 25;
    height = 25;
}

void CSitewrightExtension::SetSiteStructure(const wchar_t* xml) {
    siteStructureText = SharedSiteStructure(xml != nullptr ? xml : L"");
    siteStructureParsed = false;
    siteStructure.Clear();
}

CXmlDocument& CSitewrightExtension::GetSiteStructure() {
    if (!siteStructureParsed && siteStructureText) {
        siteStructure.Parse(siteStructureText->GetString());
        siteStructureParsed = true;
    }
    return siteStructure;
}

void CSitewrightExtension::SetID(int value) {
    id = value;
}

void CSitewrightExtension::SetPublishFolders(CStringArray& table) {
    // Copy, so later changes to the host's own table do not reach us.
    publishFolders.Copy(table);
}

void CSitewrightExtension::SetRootFolder(const wchar_t* folder) {
    rootFolder = folder;
}

void CSitewrightExtension::SetSharedFolder(const wchar_t* folder) {
    sharedFolder = folder;
}

int CSitewrightExtension::GetDisplayMode() {
    return fullWidth != 0 ? 1 : 0;
}
