#pragma once
// Tables of transactions on instance 0: each case takes a structure on a
// fresh engine, runs one transaction, expects its refusal message (kOk
// when it is accepted) and, where given, checks the values after it.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/blocks/bert/tests/support/BertTestSupport.h"

namespace berttest {

using Steps = std::function<bool(CBertEngine&)>;
using Writes = std::function<void()>;

constexpr const char* kOk = "(accepted)";

struct STransactionCase {
    const char* name;
    Steps setup;    // true when the structure was taken
    Writes writes;  // the transaction judged
    const char* message;
    std::function<void()> check;  // the values after it
};

template <typename Engine>
void RunTransactionCases(const std::vector<STransactionCase>& cases)
{
    for (const STransactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        ASSERT_TRUE(engine.IsReady());
        if (!c.setup(engine)) {
            ADD_FAILURE() << "setup refused: " << engine.Generic().Refusal();
            continue;
        }
        EXPECT_EQ(engine.Refused(c.writes), c.message);
        if (c.check)
            c.check();
    }
}

// The structure, then one more committed transaction.
inline Steps Then(Steps first, Writes then)
{
    return [first, then](CBertEngine& e) { return first(e) && e.Write(then); };
}

}  // namespace berttest
