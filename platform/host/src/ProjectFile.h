#pragma once

#include "Project.h"

#include <classlib/CString.h>

// The host's project file: its own data on the class library's archive, with
// each object's part written by the object's Serialize in place between:
//
//   DWORD 'SWHP', int format (2; format 1 has no page titles)
//   publish settings: sub-folder table (string array), shared folder, root folder
//   page count, then per page: name, title, file name, folder, object count, and per
//   object: module file name, number, HTML identifier, rectangle (4 ints),
//   the object's part, DWORD end-of-object mark
//   DWORD end-of-project mark
//
// The marks catch an object that reads back more or less than it wrote.
inline constexpr DWORD projectTag = 0x50485753;
inline constexpr int projectFormat = 2;
inline constexpr int untitledPagesFormat = 1;
inline constexpr DWORD objectEndMark = 0x4A424F2F;
inline constexpr DWORD projectEndMark = 0x444E452F;

// Raises HostError for a file that cannot be read or is not a sound project.
// The objects are set up (SetUpObjects) once loaded.
Project LoadProject(const CString& path, ObjectFactory& factory);
// Writes a temporary file beside the project and renames it over the old
// one, so a failure leaves the previous file as it was.
void SaveProject(const CString& path, const Project& project);

// A page's folder: empty, or plain names joined by backslashes.
bool IsRelativeFolder(const CString& folder);
