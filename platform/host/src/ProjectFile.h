#pragma once

#include "Project.h"

#include <classlib/CString.h>
#include <classlib/ScopedHandle.h>

#include <windows.h>

#include <vector>

// The host's project file: its own data on the class library's archive, with
// each object's part written by the object's Serialize in place between:
//
//   DWORD 'SWHP', int format (3; format 2 has no language, format 1 neither
//   language nor page titles)
//   publish settings: sub-folder table (string array), shared folder, root folder
//   language (a language tag)
//   page count, then per page: name, title, file name, folder, object count, and per
//   object: module file name, number, HTML identifier, rectangle (4 ints),
//   the object's part, DWORD end-of-object mark
//   DWORD end-of-project mark
//
// The marks catch an object that reads back more or less than it wrote.
inline constexpr DWORD projectTag = 0x50485753;
inline constexpr int projectFormat = 3;
inline constexpr int noLanguageFormat = 2;
inline constexpr int untitledPagesFormat = 1;
inline constexpr DWORD objectEndMark = 0x4A424F2F;
inline constexpr DWORD projectEndMark = 0x444E452F;

// Raises HostError for a file that cannot be read or is not a sound project.
// The objects are set up (SetUpObjects) once loaded. The file is read at
// once and not held open, so a reader never waits on a writer.
Project LoadProject(const CString& path, ObjectFactory& factory);
// The same from the file's bytes; name is the file named in errors.
Project ReadProject(const std::vector<BYTE>& bytes, const CString& name, ObjectFactory& factory);
// The file's bytes for a project; the class library's exceptions pass.
std::vector<BYTE> ProjectBytes(const Project& project);

// Holds a project for one read-change-save: the temporary file beside it
// ("<project>.saving"), open and shared with nobody, is the lock. A second
// command waits up to projectLockWait for it, then fails. A temporary file
// left by a save that was killed is taken over and replaced. Whatever else
// keeps the file from being made (a folder of that name, a read-only file,
// a folder that cannot be written, a project path that is a folder) fails
// at once, saying what it is.
class ProjectLock {
public:
    explicit ProjectLock(const CString& path);
    // Removes the temporary file unless it became the project.
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // Writes the project into the temporary file and renames that over the
    // project, so a failure leaves the previous file as it was. The lock
    // ends with the save.
    void Save(const Project& project);

private:
    CString m_path;
    CKernelHandle m_file;
};

inline constexpr DWORD projectLockWait = 5000;  // milliseconds

// Takes the lock and saves: for a project no other command has open.
void SaveProject(const CString& path, const Project& project);
