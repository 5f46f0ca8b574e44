// The plain byte box over the overhead page's accessors against the engine
// and its stand-in: the analyser's box follows E1 as the stand-in changes
// it, the generator's box writes E1 as the remote line reads it, a through
// byte's "From RX" sets its element, and boxes of both ports and both pages
// are built and deleted with the page that lends them its accessor.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "kit/testing.h"
#include "module-ui/tools/overhead/CNormalMsgBox.h"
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

constexpr int kE1 = 9 * 1 + 3;  // row 1, column 3

class ByteBoxEngine : public SdhTools {
protected:
    void TearDown() override
    {
        // The clock is released first, so a test that stopped at a failed assertion does not leave
        // it in manual mode for the next one. The box goes before the page because it holds the
        // page's accessor.
        kit_test_set_manual_clock(FALSE);
        m_box.reset();
        m_tab.reset();
        SdhTools::TearDown();
    }
    static std::vector<std::string> Remote(const char* line)
    {
        // A refused line is recorded as a failure but does not stop the test; the caller then
        // compares whatever replies were captured.
        CRcmdCaptureWriter writer;
        EXPECT_TRUE(pRemoteProcessor->processLine(line, &writer)) << line;
        return writer.replies;
    }
    TOhAlyTab* OpenPage(bool analyser, int port = 0)
    {
        // Assigning the new page below deletes the old one, so a box still using its accessor has
        // to go first.
        m_box.reset();
        m_tab = std::make_unique<TOhAlyTab>(port, analyser, !analyser);
        EXPECT_EQ(1, m_tab->createWindow(0, 0, 800, 420, analyser ? 41201 : 41202, m_page.get(), WS_VISIBLE, 0));
        Pump();
        return m_tab.get();
    }
    // E1's box over the page's section accessor, as a tap requests it.
    CNormalMsgBox* OpenE1(bool editable, int port = 0)
    {
        // OpenPage must have run, since the accessor comes from the current page. Row 1, column 3,
        // channel 0 is E1.
        m_box = std::make_unique<CNormalMsgBox>(port, editable ? "Byte Generator" : "Byte Decoder", "E1",
                                                m_tab->getSohAccess(), 1, 3, 0, editable);
        EXPECT_EQ(1, m_box->createWindow(0, 0, 800, 420, CNormalMsgBox::PAGE_ID, m_page.get(), WS_VISIBLE, 0));
        Pump();
        return m_box.get();
    }
    std::string Caption(int id)
    {
        char text[80] = "";
        m_box->getChildCaption(id, text, sizeof text);
        return text;
    }
    // Passes of the engine until the received E1 of the port reads `value`.
    bool Received(uint8_t value, int port = 0)
    {
        CUint8ArrayResult* r = ppResultSdhSohStm1[port];
        // At most 40 passes, and none if the value is already there. Validity is tested along with
        // the value, because a matching byte in an invalid result is no reception.
        for (int i = 0; i < 40 && !(r->IsValid(0) && r->Read(kE1, 0) == value); ++i)
            m_engine->Pass();
        // The loop ends either on a match or on running out of passes, so the condition is
        // evaluated once more.
        return r->IsValid(0) && r->Read(kE1, 0) == value;
    }

    std::unique_ptr<TOhAlyTab> m_tab;
    std::unique_ptr<CNormalMsgBox> m_box;
};

TEST_F(ByteBoxEngine, TheAnalysersBoxFollowsE1WithinHalfASecond)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    ASSERT_EQ(m_engine->Server().Control("soh 0 stm1 12 0x5a"), "ok\n");
    ASSERT_TRUE(Received(0x5A));
    OpenPage(true);
    ASSERT_NE(m_tab->getSohAccess(), nullptr);
    // Switched before the box is created, so its refresh depends on the ticks advanced below and
    // not on how long the engine takes.
    kit_test_set_manual_clock(TRUE);
    OpenE1(false);
    EXPECT_EQ(Caption(CNormalMsgBox::ID_HEX), "5A");
    EXPECT_EQ(Caption(CNormalMsgBox::ID_BINARY), "01011010");

    ASSERT_EQ(m_engine->Server().Control("soh 0 stm1 12 0xc3"), "ok\n");
    ASSERT_TRUE(Received(0xC3));
    // The received result has already changed, but the captions follow at the box's own refresh,
    // which these 50 ticks bring due.
    kit_test_advance_ticks(50);
    Pump();
    EXPECT_EQ(Caption(CNormalMsgBox::ID_HEX), "C3") << "at the next half-second refresh";
    EXPECT_EQ(Caption(CNormalMsgBox::ID_BINARY), "11000011");
}

TEST_F(ByteBoxEngine, TheGeneratorsBoxWritesE1)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    OpenPage(false);
    OpenE1(true);
    EXPECT_STREQ(m_box->frame().byteText(), "E1 [RS Orderwire]");
    m_box->setChildCaption(CNormalMsgBox::ID_HEX, "3C");
    // The test sends the edit's change notice itself, and the box then parses the text and writes
    // the byte. The remote answers in decimal: 3 * 16 + 12 = 60.
    m_box->onCommand(CNormalMsgBox::ID_HEX, EDITN_CHANGED, nullptr);
    EXPECT_EQ(Remote(":TX:SDH:STM1:SOH 1,3?;"), std::vector<std::string>{"60;"});
    EXPECT_EQ(Caption(CNormalMsgBox::ID_BINARY), "00111100");
}

TEST_F(ByteBoxEngine, FromRxSetsTheThroughElementOfTheByte)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // The payload through flag is checked after the mode is written, because without it IsThru
    // would be false whatever the element holds.
    ASSERT_TRUE(Write(0, [] { ppParamTxThroughMode[0]->Write(THRU_PAYL, 0); })) << m_engine->Refusal();
    ASSERT_TRUE(ppParamTxPayloadThru[0]->Read(0));
    OpenPage(false);
    OpenE1(true);
    ASSERT_TRUE(m_box->frame().hasThruRow());
    // Sent through by default: the list shows it.
    EXPECT_EQ(Remote(":TX:SDH:STM1:SOH:THRU 1,3?;"), std::vector<std::string>{"TRUE;"});
    int shown = -1, index = -1;
    m_box->getChildCurItem(CNormalMsgBox::ID_THRU, &shown, &index);
    EXPECT_EQ(shown, 1) << "From RX";
    // The second argument is the list entry chosen: 0 clears the byte's through element and 1,
    // "From RX", sets it. The remote reads the element itself, while IsThru asks through the
    // page's accessor.
    m_box->onCommand(CNormalMsgBox::ID_THRU, 0, nullptr);
    EXPECT_EQ(Remote(":TX:SDH:STM1:SOH:THRU 1,3?;"), std::vector<std::string>{"FALSE;"});
    EXPECT_FALSE(m_tab->getSohAccess()->IsThru(1, 3, 0));
    m_box->onCommand(CNormalMsgBox::ID_THRU, 1, nullptr);
    EXPECT_EQ(Remote(":TX:SDH:STM1:SOH:THRU 1,3?;"), std::vector<std::string>{"TRUE;"});
    m_box->getChildCurItem(CNormalMsgBox::ID_THRU, &shown, &index);
    EXPECT_EQ(shown, 1);
}

TEST_F(ByteBoxEngine, BoxesOfBothPortsGoBeforeThePageThatLendsTheirAccessor)
{
    for (int port : {0, 1}) {
        // Port 1 gets the other value of the structure's first flag, and its B3 is then described
        // as "STS Path BIP" instead of "HP BIP".
        ASSERT_TRUE(Structure(port, {port == 1, STM1, AU4, VC4})) << m_engine->Refusal();
        for (bool analyser : {true, false}) {
            SCOPED_TRACE(std::to_string(port) + (analyser ? " analyser" : " generator"));
            OpenPage(analyser, port);
            // The same name and position are used over both accessors, as the text under test
            // depends on the byte name and the port.
            for (CUint8ArrayAccess* a : {m_tab->getSohAccess(), m_tab->getHpAccess()}) {
                ASSERT_NE(a, nullptr);
                m_box = std::make_unique<CNormalMsgBox>(port, "Byte Decoder", "B3", a, 1, 0, 0, !analyser);
                ASSERT_EQ(1, m_box->createWindow(0, 0, 800, 420, CNormalMsgBox::PAGE_ID, m_page.get(), WS_VISIBLE, 0));
                Pump();
                EXPECT_STREQ(m_box->frame().byteText(), port == 1 ? "B3 [STS Path BIP]" : "B3 [HP BIP]");
                // This box has its window destroyed before it is deleted; the one opened after the
                // loop is deleted with its window still open, so both ways of closing are covered.
                m_box->destroyWindow(0);
                m_box.reset();
            }
            // One left open: it goes first, as the frame's stack closes it.
            OpenE1(!analyser, port);
            m_box.reset();
            m_tab.reset();
            Pump();
        }
    }
}

}  // namespace
