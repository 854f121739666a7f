#pragma once

#include "ModuleSet.h"
#include "Project.h"

#include <nlohmann/json.hpp>

// The project as "show" prints it: its pages with their objects (host data
// and every gallery field, in the form --gallery takes), the publish
// folders, and the modules the objects come from.
nlohmann::ordered_json ProjectToJson(Project& project, ModuleSet& modules);
