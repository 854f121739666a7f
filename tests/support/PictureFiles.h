#pragma once

#include "FileTree.h"

#include <classlib/CString.h>

#include <string>

// The pictures made for the tests (tests/support/pictures/make.mjs), for the
// programs that link test_pictures_dir.

inline CString TestPicturePath(const wchar_t* name) {
    return CString(TILORA_TEST_PICTURES) + name;
}

inline std::string TestPictureBytes(const wchar_t* name) {
    return ReadFileBytes(TestPicturePath(name));
}
