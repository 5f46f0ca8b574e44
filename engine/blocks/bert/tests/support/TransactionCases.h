#pragma once
// Tables of transactions on instance 0: each case takes a structure on a
// fresh engine, runs one transaction, expects its refusal message (kOk
// when it is accepted) and, where given, checks the values after it. A
// sharded table's suite is a CTableShard instantiated over the shards:
//   using SuiteRows = CTableShard;
//   INSTANTIATE_TEST_SUITE_P(Shard, SuiteRows, ::testing::Range<size_t>(0, kShards));

#include <gtest/gtest.h>

#include <cstddef>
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

// A long table as kShards tests that run side by side, every row still on
// an engine of its own (whose bring-up waits on the hardware, about 0.6 s):
// shard n takes the rows n, n + kShards, n + 2 * kShards ...
constexpr size_t kShards = 4;

class CTableShard : public ::testing::TestWithParam<size_t> {
protected:
    size_t Shard() const { return GetParam(); }
};

// The rows shard takes of shards (all of them by default).
template <typename Engine>
void RunTransactionCases(const std::vector<STransactionCase>& cases, size_t shard = 0, size_t shards = 1)
{
    for (size_t row = shard; row < cases.size(); row += shards) {
        const STransactionCase& c = cases[row];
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
