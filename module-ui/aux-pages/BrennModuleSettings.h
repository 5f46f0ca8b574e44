// Where the exit page keeps the first port's settings: the profile
// "autosave" of the module's profile folder.
#pragma once

#include <string>

// The folder below the module directory and the file in it.
constexpr const char* kBrennProfileFolder = "ostrum-prof";
constexpr const char* kBrennAutosaveFile = "autosave";

// "%s/ostrum-prof/autosave" of the module directory.
std::string BrennModuleSettingsPath();
