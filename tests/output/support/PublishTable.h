#pragma once

#include "core/SitewrightExtension.h"

#include <initializer_list>

// Hands the gallery a publish sub-folder table as the host does.
void SetPublishTable(CSitewrightExtension& gallery, std::initializer_list<const wchar_t*> entries);
