// The oldest message a logger holds, as text: the logger hands out a copy the
// caller frees.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/ErrorLogger.h"

namespace coretest {

inline std::string TakeError(CErrorLogger& logger)
{
    char* text = logger.GetError();
    std::string s = text ? text : "<none>";
    std::free(text);
    return s;
}

}  // namespace coretest
