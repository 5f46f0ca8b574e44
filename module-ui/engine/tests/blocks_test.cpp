// The engine object's measurement blocks against the USB server stand-in:
// built for both instances of the dual mode and torn down again, and the
// generic receiver driven through the remote processor by command and query
// objects registered the way the engine-wide ones are.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppManager.h"
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "module-ui/engine/BrennEngine.h"
#include "platform/usb-server/UsbServer.h"

namespace {

class EngineBlocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_nSavedTestMode = g_nTestMode;
        usbsim::CUsbServerOptions options;
        options.frozen = true;
        server.reset(new usbsim::CUsbServer(options));
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
    }

    void TearDown() override
    {
        delete engine;
        engine = nullptr;
        // The engine object leaves the managers to the end of the process.
        AppManagerDtor();
        server->Stop();
        g_nTestMode = m_nSavedTestMode;
    }

    // The number of parameters each instance's manager holds without any block.
    std::vector<size_t> ManagerParameters(int instances)
    {
        AppManagerCtor(instances, server->Port());
        std::vector<size_t> counts;
        for (int i = 0; i < instances; ++i)
            counts.push_back(ppParameterManager[i]->getParameterList().size());
        AppManagerDtor();
        return counts;
    }

    std::unique_ptr<usbsim::CUsbServer> server;
    CBrennEngine* engine = nullptr;
    int m_nSavedTestMode = 0;
};

TEST_F(EngineBlocks, DualModeBuildsTheBlocksForBothInstancesAndTearsThemDown)
{
    g_nTestMode = 2;
    const std::vector<size_t> managersAlone = ManagerParameters(2);
    engine = new CBrennEngine(2, server->Port());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(ppParamRxLine[i], nullptr);
        EXPECT_EQ(ppParameterManager[i]->Find("RX:LINE"), ppParamRxLine[i]);
        EXPECT_GT(ppParameterManager[i]->getParameterList().size(), managersAlone[i]);
    }
    // Instance 1 runs its own network.
    CParamManager* second = ppParameterManager[1];
    second->StartWrite(0);
    ppParamRxLine[1]->Write(2, 0);
    ASSERT_TRUE(second->Vote(0));
    second->Execute(0);
    EXPECT_TRUE(ppParamRxOtnOtu1[1]->Read(0));
    EXPECT_FALSE(ppParamRxOtnOtu1[0]->Read(0));

    delete engine;
    engine = nullptr;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ppParamRxLine[i], nullptr);
        EXPECT_EQ(ppParamWanderClkSrcExt2m[i], nullptr);
        EXPECT_EQ(ppParameterManager[i]->getParameterList().size(), managersAlone[i]);
    }
    // The block's autos left the parameters of the managers they sat on: the
    // run time no longer follows its number.
    CParamManager* first = ppParameterManager[0];
    first->StartWrite(0);
    ppRunTimeNumber[0]->Write(30, 0);
    ASSERT_TRUE(first->Vote(0));
    first->Execute(0);
    EXPECT_EQ(ppRunTime[0]->Read(0), 10u);
}

// The receiver's remote objects at their numbers. Only the SONET rows exist in
// the language so far; the lines that reach the others come with the
// receiver's branch of it.
class GenRxRemoteObjects {
public:
    GenRxRemoteObjects()
    {
        CRemoteProcessor* p = pRemoteProcessor;
        m_commands.emplace_back(new CRemoteEnumCommand(p, 0, kLine, ppParamRxLine[0]));
        m_commands.emplace_back(new CRemoteEnumCommand(p, 0, kSdhRate, ppParamRxSdhRate[0]));
        m_commands.emplace_back(new CRemoteEnumCommand(p, 0, kHiRate, ppParamRxPdhHiRate[0]));
        m_commands.emplace_back(new CRemoteEnumCommand(p, 0, kLoRate, ppParamRxPdhLoRate[0]));
        m_queries.emplace_back(
            new CRemoteAltEnumQuery(p, 0, kLineQuery, ppParamRxLine[0], &ecLineSonet, ppParamSonetMode[0]));
        m_queries.emplace_back(new CRemoteEnumQuery(p, 0, kSdhRateQuery, ppParamRxSdhRate[0]));
        m_queries.emplace_back(new CRemoteEnumQuery(p, 0, kHiRateQuery, ppParamRxPdhHiRate[0]));
        m_queries.emplace_back(new CRemoteEnumQuery(p, 0, kLoRateQuery, ppParamRxPdhLoRate[0]));
        // Reached by the engine-wide rows :SONET and :SONET?.
        m_commands.emplace_back(new CRemoteBoolCommand(p, 0, 35, ppParamSonetMode[0]));
        m_queries.emplace_back(new CRemoteBoolQuery(p, 0, 24, ppParamSonetMode[0]));
    }

    static constexpr int kLine = 96, kSdhRate = 99, kHiRate = 104, kLoRate = 103;
    static constexpr int kLineQuery = 73, kSdhRateQuery = 76, kHiRateQuery = 83, kLoRateQuery = 82;

private:
    std::vector<std::unique_ptr<CRemoteCommand>> m_commands;
    std::vector<std::unique_ptr<CRemoteQuery>> m_queries;
};

// One remote line of commands, as the parser makes the calls; whether it succeeded.
bool Line(const std::vector<std::pair<int, unsigned int>>& commands)
{
    for (const auto& command : commands)
        pRemoteProcessor->GetCommand(0, command.first)->Command(command.second);
    return pRemoteProcessor->ProcessEnd(true);
}

std::string Query(int number)
{
    CRcmdCaptureWriter writer;
    pRemoteProcessor->GetQuery(0, number)->Query(&writer);
    return writer.Single();
}

std::string Reply(const char* line)
{
    CRcmdCaptureWriter writer;
    pRemoteProcessor->processLine(line, &writer);
    return writer.Single();
}

TEST_F(EngineBlocks, ReceiveHierarchyAndRateThroughTheRemoteProcessor)
{
    g_nTestMode = 0;
    engine = new CBrennEngine(1, server->Port());
    GenRxRemoteObjects objects;
    using O = GenRxRemoteObjects;

    EXPECT_EQ(Query(O::kLineQuery), "PDH;");
    EXPECT_EQ(Query(O::kHiRateQuery), "2M;");
    ASSERT_TRUE(Line({{O::kLine, 1}, {O::kSdhRate, 1}}));
    EXPECT_EQ(Query(O::kLineQuery), "SDH;");
    EXPECT_EQ(Query(O::kSdhRateQuery), "STM4;");

    // An OTN line on STM-4: refused, the line answers "FAIL", nothing changes,
    // and the message waits in the error log.
    EXPECT_FALSE(Line({{O::kLine, 2}, {O::kSdhRate, 1}}));
    EXPECT_EQ(Query(O::kLineQuery), "SDH;");
    EXPECT_EQ(Query(O::kSdhRateQuery), "STM4;");
    EXPECT_EQ(Reply(":ERROR:LOG?;"), "Invalid AU/VC Rate combination;");

    // Back to PDH at DS3: the low rate follows; in SONET mode the line reads DSN.
    ASSERT_TRUE(Line({{O::kLine, 0}, {O::kHiRate, 4}}));
    EXPECT_EQ(Query(O::kHiRateQuery), "45M;");
    EXPECT_EQ(Query(O::kLoRateQuery), "45M;");
    EXPECT_EQ(Query(O::kLineQuery), "PDH;");
    CRcmdCaptureWriter writer;
    EXPECT_TRUE(pRemoteProcessor->processLine(":SONET TRUE;", &writer));
    EXPECT_EQ(Reply(":SONET?;"), "TRUE;");
    EXPECT_EQ(Query(O::kLineQuery), "DSN;");
    EXPECT_FALSE(Line({{O::kLoRate, 3}}));
    EXPECT_EQ(Reply(":ERROR:LOG?;"), "Invalid High/Low Rate combination;");

    // A rate outside the table is refused by the parameter itself.
    EXPECT_FALSE(Line({{O::kHiRate, 6}}));
    EXPECT_EQ(Reply(":ERROR:LOG?;"), "Enum RX:RATE:HI out of range 6<6;");
}

}  // namespace
