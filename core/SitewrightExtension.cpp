#include "core/SitewrightExtension.h"

CSitewrightExtension::CSitewrightExtension() : position{} {
    SetDefaults();
}

CSitewrightExtension::~CSitewrightExtension() = default;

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
    siteStructure.Parse(xml);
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
