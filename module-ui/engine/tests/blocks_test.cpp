// The engine object's measurement blocks against the USB server stand-in:
// built for both instances of the dual mode and torn down again, and the
// generic receiver driven through the remote processor by command and query
// objects registered the way the engine-wide ones are.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppManager.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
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

std::string Reply(const char* line)
{
    CRcmdCaptureWriter writer;
    if (!pRemoteProcessor->processLine(line, &writer))
        writer.replies.push_back("FAIL");
    std::string replies;
    for (const std::string& r : writer.replies)
        replies += r;
    return replies;
}

TEST_F(EngineBlocks, ReceiveHierarchyAndRateThroughTheRemoteProcessor)
{
    g_nTestMode = 0;
    engine = new CBrennEngine(1, server->Port());

    EXPECT_EQ(Reply(":RX:LINE?;"), "PDH;");
    EXPECT_EQ(Reply(":RX:RATE:HI?;"), "2M;");
    EXPECT_EQ(Reply(":RX:LINE SDH;:RX:SDH:RATE STM4;"), "");
    EXPECT_EQ(Reply(":RX:LINE?;:RX:SDH:RATE?;"), "SDH;STM4;");

    // An OTN line on STM-4: refused, the line answers "FAIL", nothing changes,
    // and the message waits in the error log.
    EXPECT_EQ(Reply(":RX:LINE OTN;:RX:SDH:RATE STM4;"), "FAIL");
    EXPECT_EQ(Reply(":RX:LINE?;:RX:SDH:RATE?;"), "SDH;STM4;");
    EXPECT_EQ(Reply(":ERROR:LOG?;"), "Invalid AU/VC Rate combination;");

    // Back to PDH at DS3: the low rate follows; in SONET mode the line reads DSN.
    EXPECT_EQ(Reply(":RX:LINE PDH;:RX:RATE:HI 45M;"), "");
    EXPECT_EQ(Reply(":RX:RATE:HI?;:RX:RATE:LO?;:RX:LINE?;"), "45M;45M;PDH;");
    EXPECT_EQ(Reply(":SONET TRUE;"), "");
    EXPECT_EQ(Reply(":SONET?;:RX:LINE?;"), "TRUE;DSN;");
    EXPECT_EQ(Reply(":RX:RATE:LO 34M;"), "FAIL");
    EXPECT_EQ(Reply(":ERROR:LOG?;"), "Invalid High/Low Rate combination;");
}

TEST_F(EngineBlocks, BringUpConfiguresEveryPortsMeasurementAdc)
{
    struct SCase {
        const char* mode;
        int testMode;
        int instances;
        std::vector<uint16_t> adcs;  // the address registers of the ADCs configured
    };
    const SCase cases[] = {
        {"single", 0, 1, {0x0040}},
        {"dual", 2, 2, {0x0040, 0x8040}},
        {"jitter, the second port's too", 3, 1, {0x0040, 0x8040}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        g_nTestMode = c.testMode;
        engine = new CBrennEngine(c.instances, server->Port());
        const uint64_t mark = server->Log().NextSeq();
        for (int k = 0; k < c.instances; ++k)
            engine->SetupSpartan(k);
        if (c.testMode == 3)
            engine->SetupJitter();
        // A read's answer comes once everything sent before it was carried out.
        ppPortAdcInProg[0]->Read();
        // The first of the ADC's settings: register 0 to its address register,
        // 0x80 to the data register beside it.
        std::vector<uint16_t> configured;
        uint16_t lastAddress = 0;
        for (const usbsim::CLogEntry& e : server->Log().Entries(mark)) {
            if (e.op != usbsim::ELogOp::Write)
                continue;
            if (e.value == 0x80 && e.address == lastAddress + 1 && (e.address & 0x7FFF) == 0x0041)
                configured.push_back(lastAddress);
            lastAddress = e.address;
        }
        EXPECT_EQ(configured, c.adcs);
        std::vector<uint8_t> data;
        server->Module().GetWritten(c.adcs.back() + 1, 1, &data);
        EXPECT_EQ(data[0], 0x00) << "register 4 written last, with 0";
        delete engine;
        engine = nullptr;
        AppManagerDtor();
    }
}

}  // namespace
