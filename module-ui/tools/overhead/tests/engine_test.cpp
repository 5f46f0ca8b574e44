// The analyser against the engine and its stand-in: a byte put into the
// stand-in's section overhead capture reaches the engine's result, its cell
// and the summary's decoding; the generator's write reaches the sent
// overhead setting; the remote line reads the view channel the page wrote
// and the byte the generator wrote.
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CEdit.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "platform/usb-server/UsbServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// Drives the overhead page together with a running engine on port 0, once for the receive path,
// once for the transmit path and once for the remote interface. The fixture adds to SdhTools a
// helper that runs a remote line and returns its replies. A test sets the signal structure first
// and builds the page after it, since the page's accesses and channels depend on the structure in
// force.
class OverheadEngine : public SdhTools {
protected:
    // EXPECT stands here because ASSERT needs a function returning void. A refused line is
    // therefore recorded with its text, and the replies gathered so far are still returned.
    static std::vector<std::string> Remote(const char* line)
    {
        CRcmdCaptureWriter writer;
        EXPECT_TRUE(pRemoteProcessor->processLine(line, &writer)) << line;
        return writer.replies;
    }
};

TEST_F(OverheadEngine, ACapturedK1ReachesItsCellAndTheSummary)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    ASSERT_EQ(m_engine->Server().Control("soh 0 stm1 39 0x61"), "ok\n");
    // The byte needs some engine passes to arrive, so up to 20 are run, stopping early once it is
    // there. IsValid comes first in the condition, so Read is skipped while the result is invalid.
    // The assertions below then tell a missing result from a wrong byte.
    for (int i = 0; i < 20 && !(ppResultSdhSohStm1[0]->IsValid(0) && ppResultSdhSohStm1[0]->Read(39, 0) == 0x61); ++i)
        m_engine->Pass();
    ASSERT_TRUE(ppResultSdhSohStm1[0]->IsValid(0));
    EXPECT_EQ(ppResultSdhSohStm1[0]->Read(39, 0), 0x61) << "byte 39: row 4, column 3";

    auto page = std::make_unique<TOhAlyTab>(0, true, false);
    ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, 41201, m_page.get(), WS_VISIBLE, 0));
    Pump();
    // Refreshes row 4 by hand, so the cell takes the byte without waiting for the page's timer.
    page->updateSohMap(4);
    EXPECT_TRUE(page->getSohInfo(0, 4, 3).shown);
    EXPECT_EQ(page->getSohInfo(0, 4, 3).value, 0x61);
    std::string k1;
    for (const auto& r : page->summaryRows())
        if (std::string(r.name) == "K1")
            k1 = r.value + "|" + r.text;
    // 0x61 splits into two nibbles: the low one, 1, is the number before the semicolon, and the
    // high one, 6, selects the request text.
    EXPECT_EQ(k1, "61|1;Wait-Restore");
}

TEST_F(OverheadEngine, TheGeneratorsWriteReachesTheSentOverhead)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // No window is created in this test: the section access already exists once the page is
    // constructed.
    auto page = std::make_unique<TOhAlyTab>(0, false, true);
    ASSERT_NE(page->getSohAccess(), nullptr);
    page->getSohAccess()->Write(4, 3, 0, 0x61);
    EXPECT_EQ(ppParamTxStm1Soh[0]->Read(4, 3, 0), 0x61);
    EXPECT_EQ(page->getSohAccess()->Read(4, 3, 0), 0x61);
    // The remote line takes row and column in the same order as the access and replies in decimal,
    // so 0x61 comes back as 97.
    EXPECT_EQ(Remote(":TX:SDH:STM1:SOH 4,3?;"), std::vector<std::string>{"97;"});
}

TEST_F(OverheadEngine, TheRemoteLineReadsTheViewChannelTheAnalyserWrote)
{
    ASSERT_TRUE(Structure(0, {false, STM4, AU4, VC4})) << m_engine->Refusal();
    auto page = std::make_unique<TOhAlyTab>(0, true, false);
    ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, 41201, m_page.get(), WS_VISIBLE, 0));
    Pump();
    EXPECT_EQ(Remote(":RX:SDH:STM4:SOH:CHAN?;"), std::vector<std::string>{"1;"}) << "written at creation";
    ASSERT_NE(page->getChannelEdit(), nullptr);
    page->getChannelEdit()->setCaption("3");
    // The change notification is handed to the page directly, and the page then takes the channel
    // from the edit's caption.
    page->onCommand(TOhAlyTab::CHANNEL_EDIT_ID, EDITN_CHANGED, page->getChannelEdit());
    EXPECT_EQ(Remote(":RX:SDH:STM4:SOH:CHAN?;"), std::vector<std::string>{"3;"});
    page->getChannelEdit()->setCaption("5");
    page->onCommand(TOhAlyTab::CHANNEL_EDIT_ID, EDITN_CHANGED, page->getChannelEdit());
    EXPECT_EQ(Remote(":RX:SDH:STM4:SOH:CHAN?;"), std::vector<std::string>{"3;"}) << "no fifth channel";
}

}  // namespace
