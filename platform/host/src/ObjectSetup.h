#pragma once

#include "Project.h"

// Gives every object what a host tells its objects: number, rectangle,
// publish sub-folder table, root and shared folders, site structure. Called
// after loading and whenever the project's pages or settings change.
void SetUpObjects(Project& project);
