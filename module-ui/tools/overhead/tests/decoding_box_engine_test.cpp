// The decoding byte boxes over the overhead page's accessors against the
// engine and its stand-in: the analyser's K1 and K2 boxes decode what the
// stand-in sends, a box opened after the decoding changed to ring shows
// the ring texts, and the generator's K2 and C2 boxes write the bytes that
// the remote line then reads.
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "module-ui/tools/overhead/CC2MsgBox.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "platform/usb-server/UsbServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// Flat place of the byte among the received ones, nine to a row: 9 * 4 + 3 is 39 and 9 * 4 + 6 is
// 42, the same numbers the server's "soh" commands below are given.
constexpr int kK1 = 9 * 4 + 3;  // row 4, column 3
constexpr int kK2 = 9 * 4 + 6;  // row 4, column 6

class DecodingBoxEngine : public SdhTools {
protected:
    void TearDown() override
    {
        // The box works on an accessor that belongs to the page, so it has to go before the page,
        // and both before the base class takes down the window and engine beneath them.
        m_box.reset();
        m_tab.reset();
        SdhTools::TearDown();
    }
    // Runs one line of the remote language and returns its replies. A setting gives an empty list,
    // a query one text ending in a semicolon; a line that is not accepted fails the test.
    static std::vector<std::string> Remote(const char* line)
    {
        CRcmdCaptureWriter writer;
        EXPECT_TRUE(pRemoteProcessor->processLine(line, &writer)) << line;
        return writer.replies;
    }
    void OpenPage(bool analyser)
    {
        // An open box would keep an accessor of the page that is about to be replaced.
        m_box.reset();
        m_tab = std::make_unique<TOhAlyTab>(0, analyser, !analyser);
        EXPECT_EQ(1, m_tab->createWindow(0, 0, 800, 420, analyser ? 41201 : 41202, m_page.get(), WS_VISIBLE, 0));
        Pump();
    }
    // Shows a box of the given kind in place of the last one. The pointer is taken before
    // ownership moves to m_box, which knows just the base class, and it is good until the next
    // Open or OpenPage.
    template <class TBox>
    TBox* Open(const char* name, CUint8ArrayAccess* access, int row, int column, bool editable)
    {
        m_box.reset();
        auto box = std::make_unique<TBox>(0, editable ? "Byte Generator" : "Byte Decoder", name, access, row, column, 0,
                                          editable);
        TBox* shown = box.get();
        EXPECT_EQ(1, box->createWindow(0, 0, 800, 420, TBox::PAGE_ID, m_page.get(), WS_VISIBLE, 0));
        m_box = std::move(box);
        Pump();
        return shown;
    }
    std::string Caption(int id)
    {
        char text[80] = "";
        m_box->getChildCaption(id, text, sizeof text);
        return text;
    }
    // Runs the engine until the value has arrived, for at most 40 passes. The condition is tested
    // again at the end because the loop also stops when the passes run out.
    bool Received(int index, uint8_t value)
    {
        CUint8ArrayResult* r = ppResultSdhSohStm1[0];
        for (int i = 0; i < 40 && !(r->IsValid(0) && r->Read(index, 0) == value); ++i)
            m_engine->Pass();
        return r->IsValid(0) && r->Read(index, 0) == value;
    }

    std::unique_ptr<TOhAlyTab> m_tab;
    std::unique_ptr<CMainPage> m_box;
};

TEST_F(DecodingBoxEngine, TheAnalysersApsBoxesDecodeTheReceivedBytes)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // C3 is 1100 0011: request 1100 and channel 3. 15 is 0001 0 101: channel 1, path bit 0 for
    // "1+1", and status 5 for "Bi-direct".
    ASSERT_EQ(m_engine->Server().Control("soh 0 stm1 39 0xc3"), "ok\n");
    ASSERT_EQ(m_engine->Server().Control("soh 0 stm1 42 0x15"), "ok\n");
    ASSERT_TRUE(Received(kK1, 0xC3));
    ASSERT_TRUE(Received(kK2, 0x15));
    OpenPage(true);
    Open<CK1MsgBox>("K1", m_tab->getSohAccess(), 4, 3, false);
    EXPECT_EQ(Caption(CK1MsgBox::ID_HEX), "C3");
    EXPECT_EQ(Caption(CK1MsgBox::ID_REQUEST_TEXT), "Sig Fail-Lo Pri");
    EXPECT_EQ(Caption(CK1MsgBox::ID_CHANNEL_TEXT), "3");
    Open<CK2MsgBox>("K2", m_tab->getSohAccess(), 4, 6, false);
    EXPECT_EQ(Caption(CK2MsgBox::ID_CHANNEL_TEXT), "1");
    EXPECT_EQ(Caption(CK2MsgBox::ID_PATH_TEXT), "1+1");
    EXPECT_EQ(Caption(CK2MsgBox::ID_STATUS_TEXT), "Bi-direct");

    EXPECT_TRUE(Remote(":RX:SDH:APS:DEC RING;").empty());
    // Makes sure the setting reached the parameter, since the ring texts below depend on it when
    // the boxes are built.
    ASSERT_NE(ppParamRxSdhApsDecode[0]->Read(0), 0);
    // The bytes have not changed, just their reading: request 1100 is now "Sig fail (s)", path bit
    // 0 is "Short" and status 5 is "Not used".
    auto* k1 = Open<CK1MsgBox>("K1", m_tab->getSohAccess(), 4, 3, false);
    EXPECT_STREQ(k1->frame().byteText(), "K1 [APS Ring]");
    EXPECT_EQ(Caption(CK1MsgBox::ID_REQUEST_TEXT), "Sig fail (s)");
    Open<CK2MsgBox>("K2", m_tab->getSohAccess(), 4, 6, false);
    EXPECT_EQ(Caption(CK2MsgBox::ID_PATH_TEXT), "Short");
    EXPECT_EQ(Caption(CK2MsgBox::ID_STATUS_TEXT), "Not used");
}

TEST_F(DecodingBoxEngine, TheGeneratorsBoxesWriteWhatTheRemoteLineReads)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    OpenPage(false);
    // Starts K2 at 5, which is 0000 0 101, so that the choice below has a status to preserve.
    // "1:n" sets the path bit, worth 8, and 5 becomes 13, or 0D.
    EXPECT_TRUE(Remote(":TX:SDH:STM1:SOH 4,6,5;").empty());
    ASSERT_EQ(Remote(":TX:SDH:STM1:SOH 4,6?;"), std::vector<std::string>{"5;"});
    Open<CK2MsgBox>("K2", m_tab->getSohAccess(), 4, 6, true);
    m_box->onCommand(CK2MsgBox::ID_PATH_TEXT, 1, nullptr);  // "1:n"
    EXPECT_EQ(Remote(":TX:SDH:STM1:SOH 4,6?;"), std::vector<std::string>{"13;"});
    EXPECT_EQ(Caption(CK2MsgBox::ID_HEX), "0D");

    ASSERT_NE(m_tab->getHpAccess(), nullptr);
    Open<CC2MsgBox>("C2", m_tab->getHpAccess(), 2, 0, true);
    m_box->onCommand(CC2MsgBox::ID_LABEL, 0x13, nullptr);  // "ATM map"
    // The remote line answers in decimal and the box shows hexadecimal, so the chosen 0x13 is "19"
    // here and "13" in the caption.
    EXPECT_EQ(Remote(":TX:SDH:HP:POH 2?;"), std::vector<std::string>{"19;"});
    EXPECT_EQ(Caption(CC2MsgBox::ID_HEX), "13");
}

}  // namespace
