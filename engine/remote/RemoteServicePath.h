// Where the remote save and load commands keep their files: every name a
// remote line gives is one inside the module directory.
#pragma once

#include <string>

// The engine's own folders in the module directory: the DAC calibration and
// the wander recordings. No name from a remote line reaches into them.
constexpr const char* kCalibrationFolder = "dac.conf";
constexpr const char* kRecordingsFolder = "mtie-results";

// The module directory: by default "%s/home/%s" of the platform's root prefix
// and "2g5". A null or empty directory restores the default.
void SetRemoteModuleDirectory(const char* directory);
std::string GetRemoteModuleDirectory();

// Resolves a name from a remote line to a path inside the module directory.
// Refused, with the reason in why: an empty name, an absolute name, a ".."
// component, a name holding a zero byte, a double quote, a backslash (the
// language has no escapes: "a\"b" arrives as a\) or another control
// character, a path whose directories (or, when it exists, the named entry
// itself through a link) lead outside the module directory or into one of the
// engine's own folders, and a resolved path longer than maxLength characters. With
// mustBeDirectory the name must be an existing directory below the module
// directory; otherwise its parent directory must exist.
bool RemoteResolveName(const std::string& name, bool mustBeDirectory, size_t maxLength, std::string& path,
                       std::string& why);
