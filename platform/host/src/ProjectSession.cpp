/*
 * Opens a project under the lock its purpose calls for, and saves it through that same lock.
 */
#include "ProjectSession.h"

#include "HostError.h"
#include "ObjectSetup.h"
#include "PathForms.h"

#include <windows.h>

#include <stdexcept>

ProjectSession::ProjectSession(const CString& given, Purpose purpose, ObjectFactory& factory)
    : m_path(FullWindowsPath(given)) {
    if (purpose != Purpose::reading)
        m_lock.emplace(m_path);
    if (purpose == Purpose::creation) {
        // Tested with the lock held: a second command creating the same project waits, then finds
        // the file the first one saved.
        if (GetFileAttributesW(m_path) != INVALID_FILE_ATTRIBUTES)
            throw HostError(L"the project exists already: " + given);
        return;
    }
    m_project = LoadProject(m_path, factory);
}

void ProjectSession::Save() {
    if (!m_lock)
        throw std::logic_error("a project opened for reading is saved");
    SetUpObjects(m_project);
    m_lock->Save(m_project);
}
