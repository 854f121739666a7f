#pragma once

#include "ExtensionObject.h"
#include "Project.h"
#include "ProjectFile.h"

#include <classlib/CString.h>

#include <optional>

// The project a command works on, named on its command line. A session for
// reading loads it; one for change takes the project's lock first, so that
// no other command changes the file between the load and the save; one for
// creation takes the lock of a project that must not exist yet and starts
// from an empty project. The objects are set up as loaded.
class ProjectSession {
public:
    enum class Purpose { reading, change, creation };

    // given is the path as typed. Raises HostError for a project that
    // cannot be locked or loaded, or one to create that exists already.
    ProjectSession(const CString& given, Purpose purpose, ObjectFactory& factory);
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;

    Project& Contents() noexcept { return m_project; }
    // The project file's full Windows path.
    const CString& Path() const noexcept { return m_path; }
    // Whether the session holds the lock and may save: for change or
    // creation.
    bool ForChange() const noexcept { return m_lock.has_value(); }

    // Sets the objects up for what changed (SetUpObjects) and writes the
    // project; the lock ends with it. A session for reading holds no lock
    // to write through: saving one is the command's fault (std::logic_error).
    void Save();

private:
    CString m_path;
    std::optional<ProjectLock> m_lock;
    Project m_project;
};
