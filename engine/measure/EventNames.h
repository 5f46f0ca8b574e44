// The display names of the engine's event ids, in SDH or SONET naming, so
// that an event line says which alarm or error it is.
#pragma once

#include <cstdint>

// The name of an event id; null for an id without one.
const char* EventName(int32_t id, bool sonet);
