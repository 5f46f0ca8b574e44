// Log levels of the framework's areas: each area is silent (-1) until its
// environment variable names a level; lines sit at offsets from that level.
#pragma once

#include "base/qolog.h"

#include <cstdint>
#include <cstdlib>

// The area's level from its environment variable, -1 when unset or unknown.
inline int32_t quorAreaLevel(const char* variable)
{
    return quorlog_str2level(std::getenv(variable));
}

// The level of a line `offset` above the area's; -1 (no line) while the area is silent.
inline int32_t quorAreaLine(int32_t area, int offset)
{
    return area < 0 ? -1 : area + offset;
}
