// Where the exit page saves the first port's settings and the init page
// finds them again: the profile "autosave" of the module's profile folder.
#pragma once

#include <string>

// The folder below the module directory and the file in it.
constexpr const char* kBrennProfileFolder = "ostrum-prof";
constexpr const char* kBrennAutosaveFile = "autosave";

// "%s/ostrum-prof/autosave" of the module directory.
std::string BrennModuleSettingsPath();
