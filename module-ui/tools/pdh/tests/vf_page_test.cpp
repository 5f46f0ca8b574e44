// The VF Tasks page over the whole engine on the USB server stand-in: the
// rows each form offers and when they show, the received timeslot's byte,
// the re-check the DS1 signalling types ask for, and the port's VF switch
// on entry and close behind the please-wait box.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"
#include "module-ui/tools/pdh/CVfSetup.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace modesetuptest;

namespace {

constexpr uint16_t kRxLevelReg = 0x4018;  // the received line's level, 16 bits
constexpr const char* kE1Line = ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM30;"
                                ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM30;";

std::string Ds1Line(const char* tx, const char* rx)
{
    return std::string(":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ") + tx +
           ";:RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM " + rx + ";";
}

class VfPage : public SetupFrame {
protected:
    void TearDown() override
    {
        Close();
        SetupFrame::TearDown();
    }
    static std::string Query(const char* line)
    {
        std::vector<std::string> replies;
        EXPECT_TRUE(Line(line, &replies));
        return replies.empty() ? std::string() : replies.front();
    }
    CDialog* Box() { return m_frame->getPopupDialog(modesetup::POPUP_PLEASE_WAIT); }
    bool BoxesGone()
    {
        return PumpUntil([&] { return Box() == nullptr && !pVfSetupThread[0]->IsRunning(); });
    }
    // The page shown under the frame; its entry run ended.
    void Open(bool e1)
    {
        m_page.reset(new CVfSetup(0, e1));
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 480, e1 ? CVfSetup::E1_PAGE_ID : CVfSetup::DS1_PAGE_ID, m_frame,
                                          WS_VISIBLE, 0));
        ASSERT_TRUE(BoxesGone());
        m_page->onCommand(0, UICODE_CHANGED, nullptr);
    }
    // As the frame leaves the page: the close run ends, then the page goes.
    void Close()
    {
        if (!m_page)
            return;
        m_page->onClose();
        EXPECT_TRUE(BoxesGone());
        m_page->destroyWindow(0);
        m_page.reset();
        kit_test_pump();
    }
    bool SetupShown(int slot) { return m_page->getSetupGrid().isCreated(slot); }
    bool ResultShown(int slot) { return m_page->getResultGrid().isCreated(slot); }
    const char* ResultText(int slot)
    {
        m_page->getResultGrid().updateResult();
        kit_test_pump();
        auto* r = dynamic_cast<CGuiResult*>(m_page->getResultGrid().getRow(slot));
        return r ? r->getText() : "(none)";
    }
    std::string Print(int slot)
    {
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        m_page->getResultGrid().getRow(slot)->onPrint();
        std::fflush(stdout);
        return ::testing::internal::GetCapturedStdout();
    }

    std::unique_ptr<CVfSetup> m_page;
};

enum { kHeader, kTxTs, kRxTs, kMode, kCode, kFrequency, kLevel, kAbcd, kAbcdUser, kAb, kAbUser };
enum { kResultsHeader, kAbcdResult, kAbResult, kData, kFreqResult, kLevelResult };

TEST_F(VfPage, EachFormHasItsRows)
{
    const struct {
        const char* what;
        bool e1;
        std::string line;
        std::vector<const char*> setup;    // the labels of slots 0 to 10, null: no row
        std::vector<const char*> results;  // of slots 0 to 5
    } cases[] = {
        {"E1",
         true,
         kE1Line,
         {"Setup", "Tx T/S", "Rx T/S", "Mode", "Code", "Frequency", "Level", "ABCD", "User", nullptr, nullptr},
         {"Results", "ABCD", nullptr, "Data", "Frequency", "Level"}},
        {"DS1",
         false,
         Ds1Line("ESF", "ESF"),
         {"Setup", "Tx T/S", "Rx T/S", "Mode", "Code", "Frequency", "Level", "ABCD", "User", "AB", "User"},
         {"Results", "ABCD", "AB", "Data", "Frequency", "Level"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Line(c.line)) << m_engine->Refusal();
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        CVfSetup page(0, c.e1);
        std::fflush(stdout);
        EXPECT_EQ(::testing::internal::GetCapturedStdout().find("Evil Parameter"), std::string::npos)
            << "every slot is filled";
        for (int slot = 0; slot < CVfSetupGrid::ROWS; ++slot) {
            SCOPED_TRACE("setup slot " + std::to_string(slot));
            CGuiObject* row = page.getSetupGrid().getRow(slot);
            ASSERT_NE(row, &CGuiObjectGrid::g_EvilParam);
            if (c.setup[slot] == nullptr) {
                EXPECT_EQ(row, nullptr);
            } else {
                ASSERT_NE(row, nullptr);
                EXPECT_STREQ(row->getTitle(), c.setup[slot]);
            }
        }
        for (int slot = 0; slot < CVfMeasurementGrid::ROWS; ++slot) {
            SCOPED_TRACE("result slot " + std::to_string(slot));
            CGuiObject* row = page.getResultGrid().getRow(slot);
            ASSERT_NE(row, &CGuiObjectGrid::g_EvilParam);
            if (c.results[slot] == nullptr) {
                EXPECT_EQ(row, nullptr);
            } else {
                ASSERT_NE(row, nullptr);
                EXPECT_STREQ(row->getTitle(), c.results[slot]);
            }
        }
    }
}

TEST_F(VfPage, EnumeratedRowsNameTheirValues)
{
    const struct {
        bool e1;
        int slot;
        std::vector<std::string> names;
    } cases[] = {
        {true, kMode, {"Talk", "Tone"}},
        {false, kMode, {"Talk", "Tone"}},
        {true, kCode, {"u-Law", "A-Law"}},
        {true, kAbcd, {"Idle - 1001", "Seize - 0001", "User"}},
        {false, kAbcd, {"On Hook - 0000", "Off Hook - 1111", "Wink", "User"}},
        {false, kAb, {"On Hook - 00", "Off Hook - 11", "Wink", "User"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.e1 ? "E1" : "DS1") + " slot " + std::to_string(c.slot));
        int count = 0;
        const char* const* names = CVfSetupGrid::names(c.e1, c.slot, &count);
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(std::vector<std::string>(names, names + count), c.names);
    }
    int count = 5;
    EXPECT_EQ(CVfSetupGrid::names(true, kAb, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CVfSetupGrid::names(false, kFrequency, &count), nullptr);
}

TEST_F(VfPage, UserRowsShowOnlyWhileTheirTypeIsUser)
{
    const struct {
        const char* what;
        bool e1;
        std::string line;
        CEnumParameter** type;
        int user;
        int userSlot;
    } cases[] = {
        {"E1 ABCD", true, kE1Line, ppParamTx2MVfABCDType, 2, kAbcdUser},
        {"DS1 ABCD", false, Ds1Line("ESF", "ESF"), ppParamTx1M5VfABCDType, 3, kAbcdUser},
        {"DS1 AB", false, Ds1Line("SF", "SF"), ppParamTx1M5VfABType, 3, kAbUser},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Line(c.line)) << m_engine->Refusal();
        ASSERT_TRUE(m_engine->Transaction({{c.type, 0}})) << m_engine->Refusal();
        Open(c.e1);
        EXPECT_TRUE(SetupShown(c.userSlot - 1)) << "the type";
        EXPECT_FALSE(SetupShown(c.userSlot));
        ASSERT_TRUE(m_engine->Transaction({{c.type, c.user}})) << m_engine->Refusal();
        m_page->onCommand(0, UICODE_CHANGED, nullptr);
        EXPECT_TRUE(SetupShown(c.userSlot));
        ASSERT_TRUE(m_engine->Transaction({{c.type, 1}})) << m_engine->Refusal();
        m_page->onCommand(0, UICODE_CHANGED, nullptr);
        EXPECT_FALSE(SetupShown(c.userSlot));
        Close();
    }
}

TEST_F(VfPage, Ds1SignallingResultsFollowTheTransmitEnables)
{
    // Transmit ESF enables ABCD, SF enables AB; the receive side is the other way round.
    const struct {
        const char* tx;
        const char* rx;
        bool abcd, ab;
    } cases[] = {{"ESF", "SF", true, false}, {"SF", "ESF", false, true}, {"UNFRAM", "ESF", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("tx ") + c.tx + ", rx " + c.rx);
        ASSERT_TRUE(Line(Ds1Line(c.tx, c.rx))) << m_engine->Refusal();
        Open(false);
        ASSERT_EQ(ppParamTx1M5VfABCDEn[0]->Read(0), c.abcd);
        ASSERT_EQ(ppParamTx1M5VfABEn[0]->Read(0), c.ab);
        EXPECT_EQ(ResultShown(kAbcdResult), c.abcd);
        EXPECT_EQ(ResultShown(kAbResult), c.ab);
        EXPECT_TRUE(ResultShown(kData));
        EXPECT_TRUE(ResultShown(kFreqResult));
        EXPECT_TRUE(ResultShown(kLevelResult));
        Close();
    }
}

TEST_F(VfPage, TheDataRowShowsTheReceivedByteOfTheChosenTimeslot)
{
    std::string bytes;
    for (int ts = 0; ts < 32; ++ts)
        bytes += " " + std::to_string((ts * 37 + 11) & 0xFF);
    auto binary = [](int v) {
        std::string s;
        for (int bit = 7; bit >= 0; --bit)
            s += (v >> bit) & 1 ? '1' : '0';
        return s;
    };
    const struct {
        const char* what;
        bool e1;
        std::string line;
        CUint8Parameter** channel;
        std::string fill;
        int channelValue, element;
    } cases[] = {
        {"E1 timeslot 5", true, kE1Line, ppParamRx2MVfChannelRx1, "pdh 0 e1ts 0", 5, 5},
        {"E1 timeslot 31", true, kE1Line, ppParamRx2MVfChannelRx1, "pdh 0 e1ts 0", 31, 31},
        {"DS1 channel 1", false, Ds1Line("ESF", "ESF"), ppParamRx1M5VfChannelRx1, "pdh 0 ds1ts 0", 1, 0},
        {"DS1 channel 24", false, Ds1Line("ESF", "ESF"), ppParamRx1M5VfChannelRx1, "pdh 0 ds1ts 0", 24, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Line(c.line)) << m_engine->Refusal();
        Open(c.e1);
        auto* channel = dynamic_cast<CGuiUint8Parameter*>(m_page->getSetupGrid().getRow(kRxTs));
        ASSERT_NE(channel, nullptr);
        channel->setValue(static_cast<uint8_t>(c.channelValue));
        ASSERT_EQ(c.channel[0]->Read(0), c.channelValue);
        const int size = c.e1 ? 32 : 24;
        std::string fill = c.fill;
        for (int i = 0; i < size; ++i)
            fill += " " + std::to_string((i * 37 + 11) & 0xFF);
        ASSERT_EQ(m_engine->Server().Control(fill).substr(0, 2), "ok");
        ASSERT_EQ(m_engine->Server().Control("poke " + std::to_string(kRxLevelReg) + " 232 3").substr(0, 2), "ok")
            << "a signal of level 1000";
        m_engine->Pass(2);
        CUint8ArrayResult* data = c.e1 ? ppResult2MData[0] : ppResult1M5Data[0];
        ASSERT_TRUE(data->IsValid(0));
        const int expected = (c.element * 37 + 11) & 0xFF;
        ASSERT_EQ(data->Read(c.element, 0), expected) << "the stand-in's byte reached the result";
        EXPECT_EQ(ResultText(kData), binary(expected));
        EXPECT_EQ(Print(kData), "Data\t" + std::to_string(expected));
        Close();
    }
}

TEST_F(VfPage, TheDs1SignallingTypesMakeTheSetupGridCheckItsRowsAlsoInTheE1Form)
{
    ASSERT_TRUE(Line(kE1Line)) << m_engine->Refusal();
    ASSERT_TRUE(m_engine->Transaction({{ppParamTx2MVfABCDType, 0}})) << m_engine->Refusal();
    Open(true);
    ASSERT_FALSE(SetupShown(kAbcdUser));
    // The E1 type alone tells the grid nothing: its "User" row waits.
    ASSERT_TRUE(m_engine->Transaction({{ppParamTx2MVfABCDType, 2}})) << m_engine->Refusal();
    kit_test_pump();
    ASSERT_FALSE(SetupShown(kAbcdUser));
    // A DS1 type written (as by remote control, or here) posts 43000 to the grid.
    ASSERT_TRUE(m_engine->Transaction({{ppParamTx1M5VfABCDType, 2}})) << m_engine->Refusal();
    kit_test_pump();
    EXPECT_TRUE(SetupShown(kAbcdUser));

    ASSERT_TRUE(m_engine->Transaction({{ppParamTx2MVfABCDType, 0}})) << m_engine->Refusal();
    m_page->getSetupGrid().onCommand(CVfSetupGrid::ID_SIGNALLING_CHANGED, 1, nullptr);
    EXPECT_FALSE(SetupShown(kAbcdUser));
}

TEST_F(VfPage, EntrySwitchesVfOnAndLeavingOffEachBehindItsBox)
{
    ASSERT_TRUE(Line(kE1Line)) << m_engine->Refusal();
    ASSERT_TRUE(m_engine->Transaction({{ppParamRxPrbsOos, true}})) << m_engine->Refusal();
    ASSERT_EQ(Query(":VF?;"), "FALSE;");
    Trace();
    m_page.reset(new CVfSetup(0, true));
    ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 480, CVfSetup::E1_PAGE_ID, m_frame, WS_VISIBLE, 0));
    const std::vector<LPARAM> entryBox = BoxTags();
    ASSERT_EQ(entryBox.size(), 1u) << "the please-wait box shows while VF is switched";
    ASSERT_TRUE(BoxesGone());
    EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, entryBox[0]}}));
    EXPECT_EQ(Query(":VF?;"), "TRUE;");
    EXPECT_EQ(Query(":RX:PRBS:OOS?;"), "FALSE;");
    CVfSetupThread* first = pVfSetupThread[0];
    ASSERT_NE(first, nullptr);
    RECT setup{}, results{};
    ASSERT_NE(m_page->getChild(CVfSetup::SETUP_ID), nullptr);
    ASSERT_NE(m_page->getChild(CVfSetup::RESULTS_ID), nullptr);
    m_page->getChild(CVfSetup::SETUP_ID)->getWindowRect(&setup);
    m_page->getChild(CVfSetup::RESULTS_ID)->getWindowRect(&results);
    EXPECT_EQ(setup.bottom - setup.top, 250);
    EXPECT_EQ(results.top - setup.top, 250);

    Trace();
    m_page->onClose();
    const std::vector<LPARAM> closeBox = BoxTags();
    ASSERT_EQ(closeBox.size(), 1u);
    ASSERT_TRUE(BoxesGone());
    EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, closeBox[0]}}));
    EXPECT_EQ(Query(":VF?;"), "FALSE;");
    m_page->destroyWindow(0);
    m_page.reset();

    // A second entry takes the same thread object of the port.
    Open(true);
    EXPECT_EQ(pVfSetupThread[0], first);
    EXPECT_EQ(Query(":VF?;"), "TRUE;");
}

TEST_F(VfPage, LeavingDuringTheEntryRunEndsBothBoxesInOrderWithVfOff)
{
    ASSERT_TRUE(Line(kE1Line)) << m_engine->Refusal();
    RecordSleeps(ppParamVf, 0, 50);
    Trace();
    m_page.reset(new CVfSetup(0, true));
    ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 480, CVfSetup::E1_PAGE_ID, m_frame, WS_VISIBLE, 0));
    m_page->onClose();
    const std::vector<LPARAM> boxes = BoxTags();
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_TRUE(BoxesGone());
    EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, boxes[0]}, {kEndMessage, kEndWord, boxes[1]}}));
    EXPECT_FALSE(ppParamVf[0]->Read(0));
    EXPECT_TRUE(TransactionFree());
    m_page->destroyWindow(0);
    m_page.reset();
}

TEST_F(VfPage, LeavingWhileTheFrameShutsDownStartsNothing)
{
    ASSERT_TRUE(Line(kE1Line)) << m_engine->Refusal();
    Open(true);
    ASSERT_TRUE(ppParamVf[0]->Read(0));
    const std::string before = m_engine->Saved();
    m_frame->shutting = 1;
    Trace();
    m_page->onClose();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(pVfSetupThread[0]->IsRunning());
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(m_engine->Saved(), before);
    m_page->destroyWindow(0);
    m_page.reset();
    m_frame->shutting = 0;
}

TEST_F(VfPage, TheToneChosenOnThePageIsWrittenToTheModule)
{
    ASSERT_TRUE(Line(kE1Line)) << m_engine->Refusal();
    Open(true);
    auto* mode = dynamic_cast<CGuiEnumParameter*>(m_page->getSetupGrid().getRow(kMode));
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->setValue(1)) << "Tone";
    m_page->onCommand(0, UICODE_CHANGED, nullptr);
    ASSERT_TRUE(SetupShown(kFrequency));
    ASSERT_TRUE(SetupShown(kLevel));
    auto* frequency = dynamic_cast<CGuiUint32Parameter*>(m_page->getSetupGrid().getRow(kFrequency));
    auto* level = dynamic_cast<CGuiFloatParameter*>(m_page->getSetupGrid().getRow(kLevel));
    ASSERT_NE(frequency, nullptr);
    ASSERT_NE(level, nullptr);
    const uint64_t mark = m_engine->Mark();
    ASSERT_TRUE(frequency->setValue(1020));
    ASSERT_TRUE(level->setValue(-10.0f));
    // The tone's frequency goes to the 16-bit transmit codec register, low byte first.
    const std::vector<std::string> writes = m_engine->Writes(mark, {0x0074, 0x0075});
    EXPECT_NE(std::find(writes.begin(), writes.end(), "W 0074 FC"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "W 0075 03"), writes.end());
    EXPECT_EQ(Query(":TX:PDH:2M:VF:FREQ?;"), "1020;");
}

// Port 1 has no engine objects here: its page has only the headers, and
// its runs find nothing to switch.
TEST_F(VfPage, BuiltAndDeletedForBothPortsAndFormsAlsoDuringARun)
{
    ASSERT_TRUE(Line(kE1Line)) << m_engine->Refusal();
    RecordSleeps(ppParamVf, 0, 20);
    for (int port : {0, 1})
        for (bool e1 : {true, false})
            for (bool windowFirst : {true, false}) {
                SCOPED_TRACE(std::to_string(port) + (e1 ? " E1" : " DS1") + (windowFirst ? " window first" : ""));
                std::unique_ptr<CVfSetup> page(new CVfSetup(port, e1));
                ASSERT_EQ(1, page->createWindow(0, 0, 800, 480, 41309, m_frame, WS_VISIBLE, 0));
                page->getResultGrid().updateResult();
                kit_test_pump();
                if (windowFirst)
                    page->destroyWindow(0);
                page.reset();  // while the entry run may still go
                kit_test_pump();
            }
    EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
    EXPECT_TRUE(BoxesGone());
}

}  // namespace
