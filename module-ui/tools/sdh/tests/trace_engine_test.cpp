// The Trace Identifier page against the engine and its stand-in: the J0
// that the stand-in receives shows in the receive side's row, a different
// expected trace with the mismatch detection on turns the row red, Copy
// clears it and the remote line reads the copied trace, and a trace typed on
// the transmit side is what the remote line reads as sent.
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CDC.h"
#include "module-ui/tools/sdh/CTraceSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiTextParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

class TraceEngine : public SdhTools {
protected:
    template <class TSheet>
    void Show(TSheet* sheet)
    {
        // A fatal assertion leaves this helper only, not the test that called it, so the caller
        // goes on even if the window could not be created.
        ASSERT_EQ(1, sheet->createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
        Pump();
    }
    // The replies, the zero bytes that pad a trace left out.
    std::vector<std::string> Query(const char* line)
    {
        CRcmdCaptureWriter writer;
        EXPECT_TRUE(pRemoteProcessor->processLine(line, &writer));
        // A six-character text in a 15-byte trace comes back with nine zero bytes inside the
        // quotes. Removing them lets a test compare with a plain literal such as "NODE A" in
        // quotes.
        for (std::string& reply : writer.replies)
            reply.erase(std::remove(reply.begin(), reply.end(), '\0'), reply.end());
        return writer.replies;
    }
    gal_pixel BoxColour(CGuiResult* row)
    {
        RECT rc{0, 0, 0, 0};
        row->getClientRect(&rc);
        const int w = rc.right - rc.left, h = rc.bottom - rc.top;
        // The row is drawn into a bitmap of its own size, so the colour does not depend on what is
        // visible on the screen or on pending paints.
        CDC dc(nullptr, w, h);
        row->onDraw(&dc);
        // Samples a quarter of the way into the value box at half height. A row 300 pixels wide
        // with a label of 100 is read at x = 100 + 200 / 4 = 150.
        return GetPixel(dc.getClientDC(), row->getLabelWidth() + (w - row->getLabelWidth()) / 4, h / 2);
    }
};

TEST_F(TraceEngine, TheReceivedJ0TurnsRedOnAMismatchAndCopyClearsIt)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // Length 1 selects the 16-byte form. That is why the test uses row 1 of the result grid and
    // row 3 of the setup grid; their one-byte counterparts are rows 0 and 2.
    ASSERT_TRUE(Write(0, [] { ppParamRxSdhRsTraceLen[0]->Write(1, 0); })) << m_engine->Refusal();
    ASSERT_EQ("ok\n", m_engine->Server().Control("j0 0 1 \"NODE A\" 16"));
    m_engine->Pass(60);
    CRsTraceSheet sheet(0, true);
    Show(&sheet);
    auto* row = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(sheet.getResultGrid().getRow(1));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->IsValid());
    // White although no expected trace has been entered yet, because the mismatch detection is not
    // switched on until further down.
    EXPECT_EQ(BoxColour(row), PIXEL_lightwhite);
    // Compares the first six characters alone, which leaves out whatever pads the text.
    EXPECT_EQ(std::string(row->getText()).substr(0, 6), "NODE A");

    auto* expected = dynamic_cast<CGuiUint8ArrayStringParameter*>(sheet.getSetupGrid().getRow(3));
    ASSERT_NE(expected, nullptr);
    // The expected trace is stored before the detection is enabled, so the alarm is judged against
    // "NODE B" from the start.
    ASSERT_TRUE(expected->setValue("NODE B")) << m_engine->Refusal();
    ASSERT_TRUE(Write(0, [] { ppParamRxSdhRsTim[0]->Write(true, 0); })) << m_engine->Refusal();
    m_engine->Pass(50);  // 0.5 s
    EXPECT_EQ(BoxColour(row), PIXEL_red) << "the mismatch within half a second";

    // Copy writes the received trace into the expected one. The remote line shows the new value at
    // once, while the red needs more engine time to go, because the alarm has to be measured
    // again.
    ASSERT_TRUE(row->copy()) << m_engine->Refusal();
    EXPECT_EQ(Query(":RX:SDH:RS:TRACE16?;"), std::vector<std::string>{"\"NODE A\";"});
    m_engine->Pass(50);
    EXPECT_EQ(BoxColour(row), PIXEL_lightwhite) << "the red goes";
    sheet.destroyWindow(0);
}

TEST_F(TraceEngine, ATraceTypedOnTheTransmitSideIsSent)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    ASSERT_TRUE(Write(0, [] { ppParamTxSdhRsTraceLen[0]->Write(1, 0); })) << m_engine->Refusal();
    CRsTraceSheet sheet(0, false);
    Show(&sheet);
    auto* trace = dynamic_cast<CGuiUint8ArrayStringParameter*>(sheet.getSetupGrid().getRow(3));
    ASSERT_NE(trace, nullptr);
    // setValue writes the engine's parameter, and the query reads that same parameter back through
    // the remote processor. No engine time has to pass in between.
    ASSERT_TRUE(trace->setValue("LAB 1")) << m_engine->Refusal();
    EXPECT_EQ(Query(":TX:SDH:RS:TRACE16?;"), std::vector<std::string>{"\"LAB 1\";"});
    sheet.destroyWindow(0);
}

TEST_F(TraceEngine, ThePathTracesShowInTheirTabs)
{
    // The tab numbers are fixed places in the control and not positions on the screen: J2 is entry
    // 3 even though a VC-12 page offers it as the third tab.
    const struct {
        const char* name;
        int vc;
        const char* control;
        int tab;
    } cases[] = {
        {"J1 of a VC-4", VC4, "path 0 j1 vc4 0 \"TEXT\"", 1},
        {"J2 of a VC-12", VC12, "path 0 j2 vc12 0 \"TEXT\"", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Structure(0, {false, STM1, AU4, c.vc})) << m_engine->Refusal();
        ASSERT_EQ("ok\n", m_engine->Server().Control(c.control));
        m_engine->Pass(60);
        // Built after the structure is set and anew for each case, so the validity of its tabs
        // reflects the VC type under test.
        CTraceByteTab rx(0, true);
        CTabSheetTabCtrl::CTabParameter* e = rx.getEntry(c.tab);
        ASSERT_TRUE(e && e->isValid());
        CGuiTabSheet* sheet = e->getTabSheet();
        ASSERT_EQ(1, sheet->createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
        Pump();
        CGuiObject* row = nullptr;
        // The high-order and low-order sheets are unrelated in the casts used here, so both are
        // tried. If neither fits, row stays null, the cast below gives null too and the assertion
        // reports it.
        if (auto* hp = dynamic_cast<CHpTraceSheet*>(sheet))
            row = hp->getResultGrid().getRow(0);
        else if (auto* lp = dynamic_cast<CLpTraceSheet*>(sheet))
            row = lp->getResultGrid().getRow(0);
        auto* received = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(row);
        ASSERT_NE(received, nullptr);
        // In the path sheets the 16-byte row is row 0, unlike the section sheet of the first test,
        // where it is row 1.
        ASSERT_TRUE(received->IsValid()) << "the 16-byte row";
        // The trace arrived before this row existed, so the row is told to fetch its result now
        // and does not wait for a tick.
        received->updateResult();
        Pump();
        EXPECT_NE(std::string(received->getText()).find("TEXT"), std::string::npos) << received->getText();
        // The next case creates a window with the same identifier in the same page, so this one
        // has to go first.
        sheet->destroyWindow(0);
    }
}

}  // namespace
