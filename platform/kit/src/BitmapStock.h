// Stock bitmaps: names looked up in the configuration, loaded once.
#pragma once

#include <string>

namespace kit {

// Answers a configuration value: true and `value` when [section] key exists.
using CEtcLookup = bool (*)(const char* section, const char* key, std::string& value);

// The configuration reader installs its lookup here. Without one, the built-in
// folder "/usr/local/share/res/kit" and file "<name>.png" apply.
void setStockBitmapLookup(CEtcLookup lookup);
// Frees every cached stock bitmap (TerminateGDI).
void releaseStockBitmaps();

}  // namespace kit
