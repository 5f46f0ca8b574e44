// Whether a write transaction of another thread could start now: a lock left
// held by an ended transaction shows in seconds, not at a test's time-out.
#pragma once

#include <string>

#include "engine/core/ParamManager.h"
#include "engine/core/tests/support/ExpectEnds.h"

namespace coretest {

// Another thread starts and ends a transaction on the group.
inline void ExpectTransactionFree(CParamManager& manager, const char* after, uint8_t group = 0)
{
    ExpectEndsWithin(std::chrono::seconds(5), std::string("a transaction after ") + after, [&manager, group] {
        manager.StartWrite(group);
        manager.Recover(group);
    });
}

}  // namespace coretest
