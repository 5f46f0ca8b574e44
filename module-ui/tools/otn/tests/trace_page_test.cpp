// The Trace Identifier page on objects of the test's own: the tabs each
// side's OTN line offers, the rows of both sides, a typed trace written in
// one transaction (and not again), the Copy buttons, the binding of a TCM
// level, the red received rows and the grids' places.
#include "engine/blocks/otn/OtnLevels.h"
#include "module-ui/tools/otn/COtnTraceSetup.h"
#include "module-ui/tools/otn/tests/support/TracePageTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiTextParameters.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using otntest::CCountRuns;
using otntest::CTraceObjects;

// Titles by layer index, the same index the trace objects use: 0 is OTU, 1 is ODU and 2 + level is
// a TCM, so index 4 is "TCM3".
const std::vector<std::string> kLayerTabs = {"OTU", "ODU", "TCM1", "TCM2", "TCM3", "TCM4", "TCM5", "TCM6"};

// Opens the trace page and walks its two rows of tabs, sides outside and layers inside. Tests
// prepare the objects of a port, open the page, then compare what the widgets show with what the
// objects hold.
class TracePage : public otntest::TracePageFrame {
protected:
    COtnTraceSetup* OpenTrace(int port = 0) { return dynamic_cast<COtnTraceSetup*>(Open(42004, port)); }
    // The sheet of one side's layer tab (0 OTU, 1 ODU, 2 + level), selected.
    COtnTraceSheet* Sheet(COtnTraceSetup* page, bool receive, int layer)
    {
        // The entry index stands for the side and not for the place on the strip: entry 1 is the
        // receive side even when it is the only one offered.
        COtnTraceTab* outer = page->getTab();
        auto* side = dynamic_cast<COtnTraceByteTab*>(Select(*outer, outer->getEntry(receive ? 1 : 0)));
        if (!side)
            return nullptr;
        return dynamic_cast<COtnTraceSheet*>(Select(*side, side->getEntry(layer)));
    }
    // Holds the expected traces and the mismatch results; the sent and received traces are in
    // Lines().
    CTraceObjects::SPort& Trace(int port = 0) { return m_trace->port[port]; }
    otntest::COtnObjects::SPort& Lines(int port = 0) { return m_objects.port[port]; }
};

// Transmit comes before receive whenever both are offered, and the first side offered is the one
// on display. The lines are set before the page opens in each case.
TEST_F(TracePage, EachSideIsOfferedWhileItsOtnLineIsSet)
{
    const struct {
        const char* name;
        bool rx, tx;
        std::vector<std::string> sides;
    } cases[] = {
        {"transmitter alone", false, true, {"TX"}},
        {"receiver alone", true, false, {"RX"}},
        {"both", true, true, {"TX", "RX"}},
        {"neither", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_objects.SetLines(0, c.rx, c.tx);
        COtnTraceSetup* page = OpenTrace();
        ASSERT_NE(page, nullptr);
        COtnTraceTab* outer = page->getTab();
        EXPECT_EQ(Titles(*outer), c.sides);
        // With no side offered there is no current tab, so the case has to stop before the checks
        // below use it.
        if (c.sides.empty()) {
            EXPECT_EQ(outer->getCurrent(), nullptr) << "no tab, no sheet";
            continue;
        }
        // The first side offered is shown with its eight layer tabs.
        auto* shown = dynamic_cast<COtnTraceByteTab*>(outer->getCurrent()->getTabSheet());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(Titles(*shown), kLayerTabs);
        EXPECT_EQ(std::string(outer->getCurrent()->getName()), c.sides[0]);
        ASSERT_NE(shown->getCurrent(), nullptr);
        // Within the side the OTU layer comes first, so its sheet is the one on display when
        // nothing was tapped.
        EXPECT_NE(dynamic_cast<COtuTraceSheet*>(shown->getCurrent()->getTabSheet()), nullptr);
    }
    char nav[64] = "";
    // The page left open is that of the last case, with neither side offered; its navigation text
    // must not depend on the tabs.
    m_page->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(nav, ">Home>OTN Tools>Trace Identifier");
    EXPECT_EQ(m_page->isWithToolBox(), 0);
}

// Walks all 16 sheets, two sides of eight layers, to show that the rows depend on the side and not
// on the layer.
TEST_F(TracePage, TheRowsOfEachSide)
{
    m_objects.SetLines(0, true, true);
    COtnTraceSetup* page = OpenTrace();
    ASSERT_NE(page, nullptr);
    const struct {
        bool receive;
        std::vector<std::string> setup;  // "" for an empty slot
        bool timSwitch;
    } cases[] = {
        {false, {"SAPI", "DAPI", "User", ""}, false},
        {true, {"Expected SAPI", "Expected DAPI", "", "TIM"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receive ? "RX" : "TX");
        for (int layer = 0; layer < 8; ++layer) {
            SCOPED_TRACE(kLayerTabs[layer]);
            COtnTraceSheet* sheet = Sheet(page, c.receive, layer);
            ASSERT_NE(sheet, nullptr);
            for (int slot = 0; slot < COtnTraceGrid::ROWS; ++slot) {
                CGuiObject* row = sheet->getSetupGrid().getRow(slot);
                // An empty title means the slot has no row object at all, so the checks that
                // follow would use a null pointer.
                if (c.setup[slot].empty()) {
                    EXPECT_EQ(row, nullptr) << slot;
                    continue;
                }
                ASSERT_NE(row, nullptr) << slot;
                EXPECT_EQ(std::string(row->getTitle()), c.setup[slot]);
                const bool isSwitch = dynamic_cast<CGuiBoolParameter*>(row) != nullptr;
                // Compared both ways: slot 3 must be the switch and no other slot may be one. On
                // the transmit side slot 3 is empty and never gets here.
                EXPECT_EQ(isSwitch, slot == 3);
            }
            const char* results[3] = {"Received SAPI", "Received DAPI", "Received User"};
            for (int slot = 0; slot < COtnTraceResultGrid::ROWS; ++slot) {
                CGuiObject* row = sheet->getResultGrid().getRow(slot);
                ASSERT_NE(row, nullptr);
                EXPECT_STREQ(row->getTitle(), results[slot]);
                // Again both ways: SAPI and DAPI, slots 0 and 1, must have the Copy button, and
                // slot 2 must not.
                EXPECT_EQ(dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(row) != nullptr, slot < 2)
                    << "the User row has no Copy button";
            }
        }
    }
    // The text edits take 15, 15 and 32 characters.
    COtnTraceSheet* tx = Sheet(page, false, 0);
    auto* user = dynamic_cast<CGuiUint8ArrayStringParameter*>(tx->getSetupGrid().getRow(2));
    ASSERT_NE(user, nullptr);
    // 36 characters are typed and the first 32 kept: ten digits and the letters a to v. Text that
    // is too long is cut, not refused, so setValue still returns true.
    EXPECT_TRUE(user->setValue("0123456789abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(CTraceObjects::Text(Lines().txTrace[0][2].get()), "0123456789abcdefghijklmnopqrstuv");
}

TEST_F(TracePage, ATypedTraceIsWrittenInOneTransactionAndTheSameTextNotAgain)
{
    m_objects.SetLines(0, true, true);
    // The old text fills all 15 bytes, so any byte the shorter new text fails to clear would show
    // up in the comparison below.
    CTraceObjects::SetText(Trace().expected[0][0].get(), "OLD-EXPECTED-AB");
    COtnTraceSetup* page = OpenTrace();
    COtnTraceSheet* sheet = Sheet(page, true, 0);
    ASSERT_NE(sheet, nullptr);
    auto* sapi = dynamic_cast<CGuiUint8ArrayStringParameter*>(sheet->getSetupGrid().getRow(0));
    ASSERT_NE(sapi, nullptr);
    CUint8ArrayParameter* expected = Trace().expected[0][0].get();
    // Watches the parameter only from here on, so the SetText above is not counted.
    CCountRuns runs({expected});

    bool written = false;
    // One refresh and one execution for five characters show that the text is written as a whole
    // and not byte by byte.
    EXPECT_EQ(RefreshesDuring([&] { written = sapi->setValue("ABCDE"); }), 1);
    EXPECT_TRUE(written);
    EXPECT_EQ(runs.runs, 1);
    // The ten elements not listed are zero by the rules of C++, so the loop also checks that the
    // rest of the field was cleared.
    const uint8_t want[15] = {'A', 'B', 'C', 'D', 'E'};
    for (uint32_t i = 0; i < 15; ++i)
        EXPECT_EQ(expected->Read(i, 0), want[i]) << i;
    EXPECT_EQ(sapi->getValue(15), "ABCDE");

    EXPECT_EQ(RefreshesDuring([&] { written = sapi->setValue("ABCDE"); }), 0);
    // False here means that nothing was written because nothing changed, so a false result alone
    // does not prove a refusal.
    EXPECT_FALSE(written);
    EXPECT_EQ(runs.runs, 1) << "the same text writes nothing";
}

// The same received SAPI is copied from either side's sheet, but to a different place: the sent
// trace on the transmit side, the expected one on the receive side.
TEST_F(TracePage, CopyMakesTheReceivedPartTheSidesSetting)
{
    m_objects.SetLines(0, true, true);
    COtnTraceSetup* page = OpenTrace();
    // Filling the whole field checks that the last byte is copied too and not given up for a
    // terminator.
    const char* received = "RECEIVED-SAPI15";  // all 15 characters
    const struct {
        bool receive;
        CUint8ArrayParameter* target;
    } cases[] = {
        {false, Lines().txTrace[0][0].get()},
        {true, Trace().expected[0][0].get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receive ? "RX" : "TX");
        // Each target starts with a known text, so a copy that writes nothing can be told from one
        // that writes.
        CTraceObjects::SetText(c.target, "BEFORE");
        COtnTraceSheet* sheet = Sheet(page, c.receive, 0);
        ASSERT_NE(sheet, nullptr);
        auto* row = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(sheet->getResultGrid().getRow(0));
        ASSERT_NE(row, nullptr);
        // Created anew for each side, after the target was preset, so the count starts at 0 and
        // covers the two copies below.
        CCountRuns runs({c.target});

        // Not valid: nothing written.
        Lines().rxTrace[0][0]->Invalidate(0);
        row->copy();
        kit_test_pump();
        EXPECT_EQ(runs.runs, 0);
        EXPECT_EQ(CTraceObjects::Text(c.target), "BEFORE");

        // The received trace was made invalid above; after SetText the copy is expected to succeed
        // without a separate Validate.
        CTraceObjects::SetText(Lines().rxTrace[0][0].get(), received);
        EXPECT_TRUE(row->copy());
        kit_test_pump();
        EXPECT_EQ(runs.runs, 1);
        for (uint32_t i = 0; i < 15; ++i)
            EXPECT_EQ(c.target->Read(i, 0), static_cast<uint8_t>(received[i])) << i;
    }
}

TEST_F(TracePage, TcmLevelThreeOfPortOneTakesElementEight)
{
    m_objects.SetLines(1, true, true);
    const int level = 2;  // TCM3
    // Six levels for each port: port 1, level index 2 gives 6 * 1 + 2 = 8. A page that ignored the
    // port would end up at element 2.
    ASSERT_EQ(kOtnTcmLevels * 1 + level, 8);
    // The three texts differ, so a row bound to the wrong kind of trace is caught as well as one
    // bound to the wrong level.
    CTraceObjects::SetText(Trace(1).expected[2 + level][0].get(), "EXP-8");
    CTraceObjects::SetText(Lines(1).txTrace[2 + level][0].get(), "SENT-1-3");
    CTraceObjects::SetText(Lines(1).rxTrace[2 + level][0].get(), "GOT-8");
    // Every other level and port holds something else.
    for (int p : {0, 1})
        for (int t = 0; t < 8; ++t)
            if (p != 1 || t != 2 + level)
                CTraceObjects::SetText(Lines(p).rxTrace[t][0].get(), "OTHER");
    COtnTraceSetup* page = OpenTrace(1);
    for (bool receive : {false, true}) {
        SCOPED_TRACE(receive ? "RX" : "TX");
        COtnTraceSheet* sheet = Sheet(page, receive, 2 + level);
        // The cast also gives null for a null sheet, so this check covers both a missing sheet and
        // one of the wrong type.
        ASSERT_NE(dynamic_cast<COtuTcmTraceSheet*>(sheet), nullptr);
        auto* sapi = dynamic_cast<CGuiUint8ArrayStringParameter*>(sheet->getSetupGrid().getRow(0));
        ASSERT_NE(sapi, nullptr);
        EXPECT_EQ(sapi->getValue(15), receive ? "EXP-8" : "SENT-1-3");
        // The received trace is the same on both sides; only the setup row above it changes.
        EXPECT_NE(Printed(sheet->getResultGrid().getRow(0)).find("GOT-8"), std::string::npos);
    }
}

// Red needs three things at once: the receive side, a valid mismatch result, and that result being
// set. Each of the last three cases takes away one of them.
TEST_F(TracePage, ReceivedRowsAreRedOnlyOnTheReceiveSideWhileTheMismatchHolds)
{
    m_objects.SetLines(0, true, true);
    CTraceObjects::SetText(Lines().rxTrace[1][0].get(), "ODU-SAPI");
    CTraceObjects::SetText(Lines().rxTrace[1][1].get(), "ODU-DAPI");
    CTraceObjects::SetText(Lines().rxTrace[1][2].get(), "ODU-USER");
    COtnTraceSetup* page = OpenTrace();
    const struct {
        const char* name;
        bool receive, valid, set, red;
    } cases[] = {
        {"RX, set", true, true, true, true},
        {"RX, clear", true, true, false, false},
        {"RX, set but not valid", true, false, true, false},
        {"TX, set", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 1 is the ODU layer, matching the sheet selected below; a mismatch is held for each
        // layer.
        CBoolResult* tim = Trace().timCur[1].get();
        tim->Write(c.set, 0);
        if (c.valid)
            tim->Validate(0);
        else
            tim->Invalidate(0);
        COtnTraceSheet* sheet = Sheet(page, c.receive, 1);
        ASSERT_NE(sheet, nullptr);
        // The result is changed without the widget being told, so the grid must be updated and the
        // pump run before a pixel is read.
        sheet->getResultGrid().updateResult();
        kit_test_pump();
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            auto* row = static_cast<CGuiResult*>(sheet->getResultGrid().getRow(slot));
            // A row without a window has nothing to sample, so this must hold before the pixel is
            // taken.
            ASSERT_NE(row->getHwnd(), HWND_INVALID);
            const gal_pixel box = widgetstest::pixelOf(row, row->getLabelWidth() + 2, 3);
            // The one mismatch colours the SAPI and DAPI rows, slots 0 and 1; slot 2 must stay
            // uncoloured even when it is set.
            EXPECT_EQ(box == PIXEL_red, c.red && slot < 2) << "the User row never";
        }
    }
}

TEST_F(TracePage, TheSetupGridTakes140PixelsAndTheResults160UnderIt)
{
    // Only the receive line is set, yet the sheet is reached through entry 1 as usual.
    m_objects.SetLines(0, true, false);
    COtnTraceSetup* page = OpenTrace();
    COtnTraceSheet* sheet = Sheet(page, true, 0);
    ASSERT_NE(sheet, nullptr);
    RECT client{0, 0, 0, 0};
    sheet->getClientRect(&client);
    EXPECT_EQ(sheet->getChild(3101), &sheet->getSetupGrid());
    EXPECT_EQ(sheet->getChild(3102), &sheet->getResultGrid());
    const RECT setup = widgetstest::windowPlace(&sheet->getSetupGrid());
    const RECT results = widgetstest::windowPlace(&sheet->getResultGrid());
    EXPECT_EQ(setup.top, client.top);
    EXPECT_EQ(setup.bottom - setup.top, 140);
    EXPECT_EQ(setup.right - setup.left, client.right - client.left);
    EXPECT_EQ(results.top, client.top + 140);
    // Both heights are fixed, so the results end 300 pixels below the top of the client area,
    // however tall the sheet is.
    EXPECT_EQ(results.bottom - results.top, 160);
    EXPECT_EQ(results.right - results.left, client.right - client.left);
    // The name is that of the OTU layer's own class and not of the common COtnTraceSheet through
    // which the test holds it.
    EXPECT_EQ(std::string(sheet->getName()), "COtuTraceSheet");
}

}  // namespace
