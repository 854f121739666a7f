#pragma once

#include <classlib/CString.h>

// Creates the folder and every folder above it that is missing; raises
// HostError on failure, also when the folder is a file. Each missing level
// costs two calls and the levels that exist one: deep folders cost time in
// proportion to their depth.
void CreateFolders(const CString& folder);
// Creates the folders of a relative path ("a\b\c") below a folder that
// exists, top down: one call per level, never a search upwards, so a folder
// nested thousands deep costs time in proportion to its depth, or fails at
// the first level the system cannot make.
void CreateFoldersBelow(const CString& base, const CString& relative);
