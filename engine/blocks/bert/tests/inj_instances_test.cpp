// The injection block for one and for both instances: every object of its
// parameter table is built in each instance's slots (the tandem
// connections' six each), the instances keep their own settings, the
// remote objects exist per instance, and a teardown empties every slot so
// that a second build starts as the first did.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

namespace {

// One array of the parameter table: its name, entries per instance, and entry k.
struct SArray {
    const char* name;
    int perInstance;
    std::function<const void*(int)> entry;
};

std::vector<SArray> TableArrays()
{
    return {
#define ROW(Array, Class, Arguments) {#Array, 1, [](int k) -> const void* { return Array[k]; }},
#define ROWS(Count, Array, Class, Arguments) {#Array, Count, [](int k) -> const void* { return Array[k]; }},
// clang-format off
#include "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/bert/InjTxParams.def"
#include "engine/blocks/kit/RowFormsEnd.inc"
// clang-format on
#undef ROW
#undef ROWS
    };
}

// The entries of the first `instances` instances that are (not) built.
std::vector<std::string> Entries(int instances, bool built)
{
    std::vector<std::string> found;
    for (const SArray& a : TableArrays())
        for (int k = 0; k < instances * a.perInstance; ++k)
            if ((a.entry(k) != nullptr) == built)
                found.push_back(std::string(a.name) + "[" + std::to_string(k) + "]");
    return found;
}

const std::vector<std::string> kNoArrays;

bool WriteCount(int instance, uint32_t count)
{
    CWriteTransaction transaction(ppParameterManager[instance], 0);
    ppParamTxInjCount[instance]->Write(count, 0);
    return transaction.Commit();
}

TEST(InjInstances, BothInstancesAreBuiltApartAndTornDownWhole)
{
    ASSERT_FALSE(TableArrays().empty());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first build" : "second build");
        {
            berttest::CDualInjEngine engine;
            ASSERT_TRUE(engine.IsReady());
            EXPECT_EQ(Entries(2, false), kNoArrays) << "an entry left unbuilt";
            // The six connections of each instance are objects of their own.
            for (int k = 0; k < kInjTcms; ++k)
                EXPECT_NE(ppParamTxInjErrorOtnTcmType[k], ppParamTxInjErrorOtnTcmType[kInjTcms + k]) << k;
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(i);
                EXPECT_NE(pRemoteProcessor->GetQuery(i, kRemoteQSourErrorCount), nullptr);
                EXPECT_NE(pRemoteProcessor->GetCommand(i, kRemoteCSourErrorCount), nullptr);
                EXPECT_EQ(ppParamTxInjCount[i]->Read(0), 10u) << "a second build starts at the defaults";
            }
            ASSERT_TRUE(WriteCount(1, 500));
            EXPECT_EQ(ppParamTxInjCount[1]->Read(0), 500u);
            EXPECT_EQ(ppParamTxInjCount[0]->Read(0), 10u);
            // Instance 1's events start its own errors.
            ppStatusErrorStart[1]->FireEvent();
            ppStatusEventQueue[1]->processEvents();
            EXPECT_TRUE(ppParamTxInjError[1]->Read(0));
            EXPECT_FALSE(ppParamTxInjError[0]->Read(0));
        }
        EXPECT_EQ(Entries(2, true), kNoArrays) << "an entry left after the teardown";
    }
}

TEST(InjInstances, OneInstanceFillsOnlyTheFirstSlots)
{
    berttest::CInjEngine engine;
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(Entries(1, false), kNoArrays);
    std::vector<std::string> second;
    for (const SArray& a : TableArrays())
        for (int k = a.perInstance; k < 2 * a.perInstance; ++k)
            if (a.entry(k) != nullptr)
                second.push_back(a.name);
    EXPECT_EQ(second, kNoArrays);
    EXPECT_EQ(pRemoteProcessor->GetQuery(1, kRemoteQSourErrorCount), nullptr);
}

}  // namespace
