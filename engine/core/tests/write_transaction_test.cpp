// The transaction guard: every way out of a writer's scope ends the
// transaction, and only an accepted Commit or an Execute applies the values.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/core/tests/support/RecordingExecutable.h"

namespace {

class WriteTransactionTest : public ::testing::Test {
protected:
    // The group is free again: another thread can open a transaction on it.
    void ExpectEnded()
    {
        // A fatal assertion leaves only this helper, so the thread below is not started while the
        // group is still in a transaction.
        ASSERT_FALSE(manager.InTransaction(0));
        bool opened = false;
        std::thread other([&] {
            // The flag is set once the constructor has returned on a thread other than the
            // writer's. The probe then leaves its scope without a commit, so it changes no value
            // the test checks later.
            CWriteTransaction next(&manager, 0);
            opened = true;
        });
        other.join();
        EXPECT_TRUE(opened);
    }

    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    // Starts at 4 and accepts up to 10: the paths below write 7, 8 and 9 with success, and 11 is
    // refused.
    CUint8Parameter level{&manager, "LEVEL", nullptr, 4, 10, 0};
    std::vector<std::string> log;
    CRecordingExecutable exe{"EXE", &log, {&level}};
};

TEST_F(WriteTransactionTest, EveryPathOutEndsTheTransaction)
{
    struct SPath {
        const char* name;
        uint8_t written;
        std::function<void(CWriteTransaction&)> leave;  // how the writer's scope ends
        uint8_t committed;                              // level afterwards
        bool executed;
        size_t refusals;
    };
    // The paths that roll back write 9, a valid value, so a level of 4 afterwards comes from the
    // missing commit and not from a refusal.
    const SPath paths[] = {
        {"accepted commit", 7, [](CWriteTransaction& t) { EXPECT_TRUE(t.Commit()); }, 7, true, 0},
        {"refused commit", 11, [](CWriteTransaction& t) { EXPECT_FALSE(t.Commit()); }, 4, false, 1},
        {"vote then execute", 8,
         [](CWriteTransaction& t) {
             ASSERT_TRUE(t.Vote());
             t.Execute();
         },
         8, true, 0},
        {"explicit recover", 9, [](CWriteTransaction& t) { t.Recover(); }, 4, false, 0},
        {"scope ends without a commit", 9, [](CWriteTransaction&) {}, 4, false, 0},
        {"exception", 9, [](CWriteTransaction&) { throw std::runtime_error("writer failed"); }, 4, false, 0},
    };
    for (const SPath& path : paths) {
        SCOPED_TRACE(path.name);
        // Reset comes before the two clears, so whatever it logs is not counted for this path.
        manager.Reset(0);
        log.clear();
        logger.Clear();
        try {
            // Lives inside the try block, so its destructor has run before ExpectEnded, also when
            // the exception unwinds the scope.
            CWriteTransaction transaction(&manager, 0);
            EXPECT_TRUE(transaction.IsOpen());
            level.Write(path.written, 0);
            path.leave(transaction);
        } catch (const std::runtime_error&) {
        }
        ExpectEnded();
        EXPECT_EQ(level.Read(0), path.committed);
        // Read gives the committed value and ReadNew the pending one. Both must match, or a
        // dropped write would still wait for the next transaction.
        EXPECT_EQ(level.ReadNew(0), path.committed);
        EXPECT_EQ(log, path.executed ? std::vector<std::string>{"EXE"} : std::vector<std::string>{});
        EXPECT_EQ(logger.GetErrorCount(), path.refusals);
    }
}

TEST_F(WriteTransactionTest, AnExecutableThatThrowsStillEndsTheTransaction)
{
    // The exception comes out of Commit itself, after the vote has accepted the 6.
    exe.onExecute = [] { throw std::runtime_error("driver failed"); };
    try {
        CWriteTransaction transaction(&manager, 0);
        level.Write(6, 0);
        transaction.Commit();
        ADD_FAILURE() << "not reached";
    } catch (const std::runtime_error&) {
    }
    ExpectEnded();
}

TEST_F(WriteTransactionTest, AdoptsTheCallersTransactionAndEndsIt)
{
    manager.StartWrite(0);
    level.Write(5, 0);
    {
        // adopt_lock makes the guard take over the transaction opened above instead of starting
        // one, and its destructor then rolls the 5 back to 4.
        CWriteTransaction transaction(&manager, 0, std::adopt_lock);
        EXPECT_TRUE(manager.InTransaction(0));
    }
    ExpectEnded();
    EXPECT_EQ(level.Read(0), 4);
    EXPECT_EQ(level.ReadNew(0), 4);
}

}  // namespace
