#pragma once

#include "PublishTable.h"

#include "core/SitewrightExtension.h"

#include <initializer_list>

// Galleries for the page-output tests, and the lightbox packages they use.

void AddImage(CSitewrightExtension& gallery, const wchar_t* file, const wchar_t* title = L"",
              const wchar_t* description = L"", const wchar_t* link = L"", const wchar_t* target = L"");
