// Where the init and exit pages keep the module settings of port 1.
#pragma once

#include <string>

// The folder below the module directory and the file in it.
constexpr const char* kBrennProfileFolder = "ostrum-prof";
constexpr const char* kBrennAutosaveFile = "autosave";

// "%s/ostrum-prof/autosave" of the module directory.
std::string BrennModuleSettingsPath();
