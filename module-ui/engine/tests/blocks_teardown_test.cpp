// Every block's teardown undoes all it registered: the engine's managers
// look after a build and teardown of every block just as they did before,
// however often it is done, in every test mode. What a block leaves behind
// (an executable on an engine-wide parameter, a sample, an evaluation, an
// alarm, a result name, a trigger client, a remote object) shows as a line
// that differs.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/AppManager.h"
#include "engine/blocks/BlockList.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/Trigger.h"
#include "engine/measure/TriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"

namespace {

// What the managers of every instance hold, one line per list.
std::vector<std::string> Census(int instances)
{
    std::vector<std::string> lines;
    auto line = [&](int i, const std::string& what, size_t count) {
        lines.push_back(std::to_string(i) + " " + what + " " + std::to_string(count));
    };
    for (int i = 0; i < instances; ++i) {
        const CParamManager* parameters = ppParameterManager[i];
        line(i, "parameters", parameters->getParameterList().size());
        for (const CParameter* p : parameters->getParameterList()) {
            const std::string name = p->getName() != nullptr ? p->getName() : "(no key)";
            line(i, name + " executables", p->getExeList().size());
            line(i, name + " rules", p->getRuleList().size());
            line(i, name + " autos", p->getAutoList().size());
        }
        line(i, "reset functions", parameters->getResetFuncList().size());
        line(i, "reset executables", parameters->getResetExecList().size());
        line(i, "samples", ppSampleManager[i]->getSampleList().size());
        line(i, "pre-samples", ppSampleManager[i]->getPreSampleList().size());
        line(i, "evaluations", ppEvaluationManager[i]->getEvaluationList().size());
        line(i, "alarm evaluations", ppAlarmManager[i]->getEvalList().size());
        line(i, "alarms", ppAlarmManager[i]->getAlarmList().size());
        line(i, "results", ppResultManager[i]->getResultCount());
        for (const CTrigger* t : ppTriggerManager[i]->getTriggerList()) {
            line(i, "trigger clients", t->getClientList().size());
            line(i, "trigger status clients", t->getStatusClientList().size());
        }
        size_t commands = 0, queries = 0;
        for (int n = 0; n < pRemoteProcessor->getCommandSlots(); ++n)
            commands += pRemoteProcessor->GetCommand(i, n) != nullptr;
        for (int n = 0; n < pRemoteProcessor->getQuerySlots(); ++n)
            queries += pRemoteProcessor->GetQuery(i, n) != nullptr;
        line(i, "remote commands", commands);
        line(i, "remote queries", queries);
    }
    return lines;
}

// The lines only one side has, "- " for before and "+ " for after: empty
// when both hold the same.
std::string Difference(std::vector<std::string> before, std::vector<std::string> after)
{
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<std::string> gone, added;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    std::string text;
    for (const std::string& l : gone)
        text += "- " + l + "\n";
    for (const std::string& l : added)
        text += "+ " + l + "\n";
    return text;
}

struct SMode {
    const char* name;
    int testMode;
    int instances;
};

class BlocksTeardown : public ::testing::TestWithParam<SMode> {
protected:
    void SetUp() override
    {
        m_nSavedTestMode = g_nTestMode;
        g_nTestMode = GetParam().testMode;
    }
    void TearDown() override { g_nTestMode = m_nSavedTestMode; }

    int m_nSavedTestMode = 0;
};

// Port 0 reaches no USB server: the link stays down and writes go nowhere.
TEST_P(BlocksTeardown, BuildingAndTearingDownEveryBlockLeavesTheManagersAsTheyWere)
{
    const int instances = GetParam().instances;
    AppManagerCtor(instances, 0);
    const std::vector<std::string> before = Census(instances);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first build" : "second build");
        BuildBlocks(AllBlocks(), instances);
        // The blocks did register: otherwise the comparison would show nothing.
        ASSERT_NE(Difference(before, Census(instances)), "");
        TearDownBlocks(AllBlocks());
        EXPECT_EQ(Difference(before, Census(instances)), "");
    }
    AppManagerDtor();
}

TEST_P(BlocksTeardown, ASecondEngineStartsAsTheFirstDid)
{
    const int instances = GetParam().instances;
    std::vector<std::vector<std::string>> built;
    for (int round = 0; round < 2; ++round) {
        AppManagerCtor(instances, 0);
        BuildBlocks(AllBlocks(), instances);
        built.push_back(Census(instances));
        TearDownBlocks(AllBlocks());
        AppManagerDtor();
    }
    EXPECT_EQ(Difference(built[0], built[1]), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, BlocksTeardown,
                         ::testing::Values(SMode{"Single", 0, 1}, SMode{"Dual", 2, 2}, SMode{"Jitter", 3, 1}),
                         [](const ::testing::TestParamInfo<SMode>& info) { return std::string(info.param.name); });

}  // namespace
