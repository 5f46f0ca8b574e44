// The tributary scan page against the engine and its stand-in: the stand-in
// holds a table per tributary (alarms, J2, V5), shown while the channel
// registers the scan writes select that tributary; the page records what
// the engine's low-order receiver makes of each, and the remote line finds
// the receiver back on the channel of before.
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "module-ui/tools/sdh/CTribScanPage.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "platform/usb-server/UsbServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

class TribScanEngine : public SdhTools {
protected:
    static std::vector<std::string> Remote(const char* line)
    {
        CRcmdCaptureWriter writer;
        EXPECT_TRUE(pRemoteProcessor->processLine(line, &writer)) << line;
        return writer.replies;
    }
    std::string Control(const std::string& line) { return m_engine->Server().Control(line); }
};

TEST_F(TribScanEngine, AnStm1ScanRecordsTheStandInsTableAndEndsOnTheChannelOfBefore)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    ASSERT_TRUE(Write(0, [] {
        ppParamRxTug3ChanLp[0]->Write(2, 0);
        ppParamRxTug2Chan[0]->Write(5, 0);
        ppParamRxTu12Chan[0]->Write(2, 0);
    })) << m_engine->Refusal();
    ASSERT_EQ(Remote(":RX:SDH:TU12:CHAN?;"), std::vector<std::string>{"2;"});

    // 63 TU-12s in scan order (TU fastest, then TUG-2, TUG-3); each with a
    // J2 of its own and V5 label i mod 8 (bits 2-4 of V5, counted from 1).
    std::vector<std::string> numbers;
    for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 7; ++l)
            for (int m = 1; m <= 3; ++m)
                numbers.push_back("1." + std::to_string(k) + "." + std::to_string(l) + "." + std::to_string(m));
    ASSERT_EQ(numbers.size(), 63u);
    for (size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_EQ(Control("path 0 trib " + numbers[i] + " j2 \"J2 " + numbers[i] + "\""), "ok\n");
        ASSERT_EQ(Control("path 0 trib " + numbers[i] + " v5 " + std::to_string((i % 8) << 1)), "ok\n");
    }
    ASSERT_EQ(Control("path 0 trib 1.2.3.1 defect vc12-ais 1"), "ok\n");
    ASSERT_EQ(Control("path 0 trib 1.3.7.3 defect vc12-rdi 1"), "ok\n");
    // Two at once: the earlier in the check order.
    ASSERT_EQ(Control("path 0 trib 1.1.3.2 defect vc12-rdi 1"), "ok\n");
    ASSERT_EQ(Control("path 0 trib 1.1.3.2 defect vc12-uneq 1"), "ok\n");

    auto page = std::make_unique<CTribScanPage>(0, true, false);
    ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, 41207, m_page.get(), WS_VISIBLE, 0));
    Pump();
    page->onCommand(CTribScanPage::ID_START, 0, nullptr);
    Pump();
    ASSERT_TRUE(page->isRunning());
    ASSERT_EQ(page->getTributaryCount(), 63);
    // Each timer step is 500 ms: five stand-in ticks and tick passes.
    for (int step = 0; page->isRunning() && step < 63 * 11 + 10; ++step) {
        m_engine->Pass(5);
        page->updateResult();
        Pump();
    }
    ASSERT_FALSE(page->isRunning()) << "the scan ended by itself";

    for (size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(numbers[i]);
        const tTribResult& r = page->getRecord(static_cast<int>(i));
        ASSERT_TRUE(r.recorded);
        const bool ais = numbers[i] == "1.2.3.1";
        const char* report = ais                       ? "TU-AIS"
                             : numbers[i] == "1.3.7.3" ? "LP-RDI"
                             : numbers[i] == "1.1.3.2" ? "LP-UNEQ"
                                                       : "OK";
        EXPECT_STREQ(r.report, report);
        // Under TU-AIS the VC's trace and overhead are not valid.
        EXPECT_EQ(r.traceValid, !ais);
        EXPECT_EQ(std::string(r.trace), ais ? "*" : "J2 " + numbers[i]);
        EXPECT_EQ(r.labelValid, !ais);
        EXPECT_EQ(r.label, ais ? 0u : i % 8);
    }
    EXPECT_EQ(Remote(":RX:SDH:TU12:CHAN?;"), std::vector<std::string>{"2;"}) << "the channel of before";
    EXPECT_EQ(ppParamRxTug3ChanLp[0]->Read(0), 2);
    EXPECT_EQ(ppParamRxTug2Chan[0]->Read(0), 5);
    page->destroyWindow(0);
}

}  // namespace
