// The module menu: its buttons and LEDs in the single and dual test modes,
// the port switch (a press on the current port sends nothing), the rate
// names of every table into a fake 120-byte port-set record, the LED bytes
// and the fields cleared; and a menu without a record. The LEDs of each port
// set from the engine's results, and under AU-AIS as the results read.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/aux-pages/BrennLed.h"
#include "module-ui/shell/KestaMenuEntry_sdh.h"
#include "module-ui/shell/tests/support/ShellFrame.h"

#include <array>
#include <cstring>

namespace {

using shelltest::CPlantedBool;
using shelltest::CPlantedEnum;

using CRecord = std::array<uint8_t, 120>;

// Menu entry that works on the test's own byte arrays in place of a port-set record. The arrays
// are borrowed and written to until the destructor ends, so they must outlive the menu; either
// pointer may be null.
class CTestMenu : public CKestaMenuEntry_sdh {
public:
    CTestMenu(CBrennMainFrame* frame, CRecord* first, CRecord* second)
        : CKestaMenuEntry_sdh("menu entry", frame), m_pFirst(first), m_pSecond(second)
    {
    }
    // Once this body ends, a virtual call made by the base no longer reaches the getPortSetRecords
    // override below, so the three fields are zeroed while both pointers are still at hand. A null
    // record is skipped.
    ~CTestMenu() override
    {
        // The base's clear runs after this object's part is gone: clear here.
        for (CRecord* r : {m_pFirst, m_pSecond})
            if (r)
                for (int field : {REC_LEDS, REC_FIELD, REC_RATE})
                    std::memset(r->data() + field, 0, REC_FIELD_SIZE);
    }
    // A null pointer is passed on as a null record, which is how a test runs the menu without one.
    void getPortSetRecords(uint8_t** first, uint8_t** second) override
    {
        *first = m_pFirst ? m_pFirst->data() : nullptr;
        *second = m_pSecond ? m_pSecond->data() : nullptr;
    }

private:
    CRecord* m_pFirst;
    CRecord* m_pSecond;
};

// Module frame that builds the test menu and logs the menu commands that reach it, so a test can
// tell a command that was sent from one the menu kept to itself.
class CMenuFrame : public CBrennMainFrame {
public:
    CMenuFrame(int instances, CRecord* first, CRecord* second)
        : CBrennMainFrame("2g5", nullptr, 0, instances), m_pFirst(first), m_pSecond(second)
    {
    }
    CMenuEntry* allocMenuEntry() override { return new CTestMenu(this, m_pFirst, m_pSecond); }
    // Ids 40200 to 40299 are logged, which covers the port and history buttons. Each command still
    // goes on to the base, so logging changes nothing in how the frame reacts.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override
    {
        if (id >= 40200 && id < 40300)
            forwarded.push_back(id);
        return CBrennMainFrame::onCommand(id, code, sender);
    }
    std::vector<unsigned> forwarded;

private:
    CRecord* m_pFirst;
    CRecord* m_pSecond;
};

// Fixture with two fake records under the menu. Tests drive the menu through Entry() and then
// check the bytes in m_first, the buttons' visibility and the commands logged by Frame().
class Menu : public shelltest::ShellFrame {
protected:
    void SetUp() override
    {
        ShellFrame::SetUp();
        // The fill has to come before a frame is opened: a byte that still reads 0xEE was not
        // touched, while a cleared one reads 0.
        m_first.fill(0xEE);
        m_second.fill(0xEE);
    }
    // m_withRecord is read here, when the frame is made, so a test has to change it before Open.
    CBrennMainFrame* MakeFrame(int instances) override
    {
        return new CMenuFrame(instances, m_withRecord ? &m_first : nullptr, m_withRecord ? &m_second : nullptr);
    }
    // The static cast holds because MakeFrame above builds nothing but a CMenuFrame; a fixture
    // that overrides it again must keep to that type.
    CMenuFrame* Frame() { return static_cast<CMenuFrame*>(m_frame); }
    CKestaMenuEntry_sdh* Entry() { return dynamic_cast<CKestaMenuEntry_sdh*>(m_frame->getMenuEntry()); }
    // False both for a button that does not exist and for one that is hidden; tests that care
    // about the difference ask getChild directly.
    bool Shown(int id)
    {
        CWnd* w = Entry()->getChild(id);
        return w != nullptr && w->isWindowVisible(0);
    }
    // Reads from byte 104 up to the first zero, so it relies on the menu ending the text within
    // the record.
    std::string Rate() const { return reinterpret_cast<const char*>(m_first.data() + 104); }
    // The receiver's line and rate as the rate text reads them.
    struct SRx {
        CPlantedEnum line{ppParamRxLine, 0, 3, 0};
        CPlantedBool sonet{ppParamSonetMode, 0, false};
        CPlantedEnum sdh{ppParamRxSdhRate, 0, 4, 0};
        CPlantedEnum otn{ppParamRxOtnRate, 0, 1, 0};
        CPlantedEnum pdh{ppParamRxPdhHiRate, 0, 6, 0};
    };

    // The menu writes zeros here when it is destroyed, so the frame has to be closed before these
    // members go.
    CRecord m_first, m_second;
    bool m_withRecord = true;
};

// Adds LED states to the menu fixture. Its tests change the global g_nTestMode, which is saved at
// construction and put back in TearDown, even when an assertion ends a test early.
class MenuLeds : public Menu {
protected:
    void TearDown() override
    {
        g_nTestMode = m_savedMode;
        Menu::TearDown();
    }
    // Gives -1 when the menu has no such LED, which keeps a missing LED apart from state 0, an LED
    // that was never set.
    int State(int id)
    {
        auto* led = dynamic_cast<CVLEDControl*>(Entry()->getChild(id));
        return led ? led->getLEDState() : -1;
    }
    int m_savedMode = g_nTestMode;
};

TEST_F(MenuLeds, EachPortsLedsFollowItsResultsTheSecondOnlyInTheDualMode)
{
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        // Two instances in both rounds, so port 2's LEDs exist either way and g_nTestMode alone
        // decides whether they are driven.
        Open(2, true);
        // The passes come first because the loss-of-signal results must be valid before the LEDs
        // are updated from them.
        m_engine->Section().Pass(2);
        g_nTestMode = mode;
        ASSERT_TRUE(ppResultLosCur[0]->IsValid(0) && ppResultLosCur[1]->IsValid(0));
        // Port 2's alarm is written by hand, so its LED must show 3 in the dual mode; an untouched
        // 0 in mode 0 then proves the port was left out.
        ppResultLosCur[1]->Write(true, 0);
        CBrennLed leds;
        leds.Update(m_frame);
        EXPECT_EQ(State(40201), 0) << "nothing before the tables are filled";
        leds.Init();
        leds.Update(m_frame);
        // Port 1 is compared with whatever its result reads: 3 for an alarm, 2 for clear.
        EXPECT_EQ(State(40201), ppResultLosCur[0]->Read(0) ? 3 : 2);
        EXPECT_EQ(State(40211), mode == 2 ? 3 : 0) << "port 2's loss of signal";
        CloseFrame();
    }
}

TEST_F(MenuLeds, TheSignalLedFollowsTheLossOfSignalRegisterAndKeepsItsHistory)
{
    Open(1, true);
    g_nTestMode = 0;
    sohrxtest::CSohRxEngine& rx = m_engine->Section();
    ASSERT_TRUE(rx.Receive(blocktest::values::STM1, blocktest::values::OPT));
    // The measurement runs through all three cases, as the last one expects the state for an alarm
    // that came and went while measuring.
    rx.StartMeasurement();
    rx.Pass(2);
    CBrennLed* leds = m_frame->getLedPanel();
    ASSERT_NE(leds, nullptr);
    leds->Init();
    // The order matters: state 4 can only follow the alarm of the case before it. The two values
    // differ in bit 1 alone: 0x03 raises the loss, 0x01 drops it, and bit 0 stays set throughout.
    const struct {
        const char* what;
        const char* reg;  // the receiver's optical register: bit 1 loss of signal
        int state;
    } cases[] = {
        {"signal", "poke 0x001 0x01", 2},
        {"loss of signal", "poke 0x001 0x03", 3},
        {"cleared while measuring", "poke 0x001 0x01", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(m_engine->Generic().Server().Control(c.reg), "ok\n");
        // The LEDs read results and not the register, so the receiver has to pass over the new
        // value before Update.
        rx.Pass(3);
        leds->Update(m_frame);
        EXPECT_EQ(State(40201), c.state);
        EXPECT_EQ(State(40211), -1) << "no second port's LEDs in the single mode";
    }
    rx.StopMeasurement();
}

// An E1 in a VC-12 of an STM-1 over the loop cable, then AU-AIS at the
// receiver (receive 0x507 bit 0): it suppresses the E1's frame and the
// pattern below it, so LOF and LSS read off with their suppressed flag, and
// neither lights its LED: Frame shows the STM-1's frame, found; Pattern,
// with nothing of its own, no state; ALM/ERR the AU-AIS that holds them.
TEST_F(MenuLeds, UnderAuAisTheFrameAndPatternLedsReadAsTheirResults)
{
    namespace v = blocktest::values;
    // This engine lives in the test body and is gone before TearDown runs, which is why the test
    // closes the frame itself at its end.
    blocktest::CBlockEngine engine(1, 0, true, AllBlocks());
    ASSERT_TRUE(engine.IsReady());
    Open(1, false);
    g_nTestMode = 0;
    ASSERT_TRUE(Write(0, [] {
        ppParamRxLine[0]->Write(v::SDH, 0);
        ppParamRxPortType[0]->Write(v::OPT, 0);
        ppParamTxLine[0]->Write(v::SDH, 0);
        ppParamTxPortType[0]->Write(v::OPT, 0);
        ppParamRx2MFraming[0]->Write(E1_PCM31C, 0);
        ppParamTx2MFraming[0]->Write(E1_PCM31C, 0);
    })) << engine.Refusal();
    ASSERT_TRUE(Write(0, [] { ppParamTxSdhLaser[0]->Write(true, 0); })) << engine.Refusal();
    ASSERT_EQ(engine.Server().Control("loop on"), "ok on\n");
    // Each round handles the queued status events and then runs one engine pass.
    const auto passes = [&](int n) {
        for (int t = 0; t < n; ++t) {
            ppStatusEventQueue[0]->processEvents();
            engine.Pass();
        }
    };
    passes(20);
    CBrennLed* leds = m_frame->getLedPanel();
    ASSERT_NE(leds, nullptr);
    leds->Init();
    leds->Update(m_frame);
    // Both alarms must be off before the AU-AIS is raised; otherwise the later LED changes would
    // prove nothing.
    ASSERT_FALSE(ppResult2MLofCur[0]->Read(0));
    ASSERT_FALSE(ppResultLssCur[0]->Read(0));
    EXPECT_EQ(State(40202), CBrennLed::STATE_CLEAR) << "Frame, the E1 found";
    EXPECT_EQ(State(40203), CBrennLed::STATE_CLEAR) << "Pattern, in step";

    constexpr unsigned kAuAlarms = 0x4507;  // instance 0's AU pointer alarms: bit 0 AIS
    // The address goes out in decimal: 0x4507 becomes "poke 17671 1", which sets bit 0.
    ASSERT_EQ(engine.Server().Control("poke " + std::to_string(kAuAlarms) + " 1"), "ok\n");
    passes(3);
    ASSERT_TRUE(ppResultSdhAuAisCur[0]->Read(0));
    // A suppressed result also reads false, just like a clear one; only ReadSuppressed tells them
    // apart, and the Pattern LED has to show that difference.
    for (CBoolResult* held : {ppResult2MLofCur[0], ppResultLssCur[0]}) {
        EXPECT_FALSE(held->Read(0)) << held->getName();
        EXPECT_TRUE(held->ReadSuppressed(0)) << held->getName();
    }
    leds->Update(m_frame);
    EXPECT_EQ(State(40202), CBrennLed::STATE_CLEAR) << "Frame: the STM-1's, the E1's held by AU-AIS";
    EXPECT_EQ(State(40203), CBrennLed::STATE_NONE) << "Pattern, held by AU-AIS";
    EXPECT_EQ(State(40204), CBrennLed::STATE_ALARM) << "ALM/ERR, the AU-AIS";
    CloseFrame();
}

TEST_F(Menu, SingleModeHasHistoryAndFourBigLeds)
{
    Open(1, false);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_TRUE(Shown(CKestaMenuEntry_sdh::ID_HISTORY));
    for (int id : {40221, 40222, 40223, 40224})
        EXPECT_EQ(Entry()->getChild(id), nullptr) << id;
    int count = 0;
    // findLED returns the LED's index, negative for an unknown id, and puts the number of LEDs in
    // count.
    EXPECT_EQ(Entry()->findLED(40201, &count), 0);
    EXPECT_EQ(count, 4);
    EXPECT_LT(Entry()->findLED(40211, &count), 0);
    // Byte 79 is 0 in the single mode and 1 in the dual mode.
    EXPECT_EQ(m_first[79], 0);
    // The fields are cleared as a whole when the menu is made.
    for (int i = 72; i < 104; ++i)
        EXPECT_EQ(m_first[i], 0) << i;
    EXPECT_EQ(m_first[71], 0xEE) << "outside the fields";
    Command(CKestaMenuEntry_sdh::ID_PORT2);
    EXPECT_EQ(CGuiObject::getCurrentPort(), 0) << "no port switch outside the dual mode";
}

// The buttons stand under the LED panel: no LED and no row of the four
// labels lies under a button, in either mode (window rectangles are the
// parent's coordinates).
TEST_F(Menu, TheButtonsLeaveTheFourLedsAndTheirLabelsWhole)
{
    for (const int instances : {1, 2}) {
        SCOPED_TRACE(instances);
        Open(instances, false);
        // The panel's lower edge, four LED rows below its top: LEDs must end at or above it and
        // buttons start at or below it.
        const int panelBottom = CMenuEntry::LED_PANEL_TOP + 4 * CMenuEntry::LED_ROW_HEIGHT;
        std::vector<RECT> leds;
        for (int id : {40201, 40202, 40203, 40204, 40211, 40212, 40213, 40214})
            if (CWnd* led = Entry()->getChild(id)) {
                RECT rc{0, 0, 0, 0};
                led->getWindowRect(&rc);
                EXPECT_LE(rc.bottom, panelBottom) << id;
                leds.push_back(rc);
            }
        // Missing ids are skipped in the loop, so this count keeps an absent LED from passing
        // unnoticed. The button count below does the same.
        EXPECT_EQ(leds.size(), instances == 1 ? 4u : 8u);
        int buttons = 0;
        for (int id : {40225, 40221, 40222, 40223, 40224}) {
            CWnd* button = Entry()->getChild(id);
            if (!button)
                continue;
            ++buttons;
            RECT rc{0, 0, 0, 0};
            button->getWindowRect(&rc);
            EXPECT_GE(rc.top, panelBottom) << id;
            // Only the vertical extent is compared. Touching edges are allowed, as a RECT's bottom
            // lies just outside it.
            for (const RECT& led : leds)
                EXPECT_TRUE(rc.bottom <= led.top || rc.top >= led.bottom) << id;
        }
        EXPECT_EQ(buttons, instances == 1 ? 1 : 5);
        CloseFrame();
    }
}

TEST_F(Menu, DualModeSwitchesPortsAndStacks)
{
    Open(2, false);
    EXPECT_EQ(m_first[79], 1);
    int count = 0;
    // 40201 has index 0 and 40211 index 1, so the second port's LED comes right after the first
    // port's in the same row.
    EXPECT_EQ(Entry()->findLED(40211, &count), 1) << "the two columns row by row";
    EXPECT_EQ(count, 8);
    // Two of the four port buttons show at a time: 40221 and 40224 while port 0 is current, 40222
    // and 40223 while port 1 is.
    EXPECT_TRUE(Shown(40221));
    EXPECT_FALSE(Shown(40222));
    EXPECT_FALSE(Shown(40223));
    EXPECT_TRUE(Shown(40224));

    // The current port's button changes nothing and sends nothing.
    Entry()->onCommand(40221, 0, nullptr);
    // Posted messages are delivered first, so an empty log means nothing was sent and not merely
    // that nothing has arrived yet.
    kit_test_pump();
    EXPECT_TRUE(Frame()->forwarded.empty());

    Entry()->onCommand(40224, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(CGuiObject::getCurrentPort(), 1);
    // Stack 0 is the current one; port 0's is stack 1 and port 1's is stack 2.
    EXPECT_EQ(m_frame->getPageStack(0), m_frame->getPageStack(2));
    EXPECT_FALSE(Shown(40221));
    EXPECT_TRUE(Shown(40222));
    EXPECT_TRUE(Shown(40223));
    EXPECT_FALSE(Shown(40224));
    EXPECT_EQ(Frame()->forwarded, std::vector<unsigned>{40224});

    Entry()->onCommand(40222, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(CGuiObject::getCurrentPort(), 0);
    EXPECT_EQ(m_frame->getPageStack(0), m_frame->getPageStack(1));
    EXPECT_TRUE(Shown(40221));
    EXPECT_TRUE(Shown(40224));
}

TEST_F(Menu, RateNamesOfEveryTable)
{
    Open(1, false);
    SRx rx;
    const struct {
        int line;
        bool sonet;
        int rate;
        const char* text;
    } cases[] = {
        {1, false, 0, "Rate: 155M"}, {1, false, 3, "Rate: 51M"},    {1, true, 1, "Rate: OC-12"},
        {1, true, 3, "Rate: STS-1"}, {2, false, 0, "Rate: OTU-1"},  {0, false, 2, "Rate: 140M"},
        {0, false, 5, "Rate: 8M"},   {0, true, 4, "Rate: DS3/45M"}, {0, true, 3, "Rate: DS1/1.5M"},
        {0, true, 9, "Rate: 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        rx.line.Set(c.line);
        rx.sonet.Set(c.sonet);
        rx.sdh.Set(c.rate);
        rx.otn.Set(c.rate);
        rx.pdh.Set(c.rate);
        // A refresh request updates the text and nothing else.
        Entry()->onCommand(0, UICODE_CHANGED, nullptr);
        EXPECT_EQ(Rate(), c.text);
        // The longest text here, "Rate: DS1/1.5M", has 14 characters: it fills bytes 104 to 117
        // and its terminator is byte 118.
        EXPECT_EQ(m_first[119], 0) << "the text ends inside its 16 bytes";
    }
    EXPECT_TRUE(Frame()->forwarded.empty());
}

TEST_F(Menu, LedControlsWriteTheirStateBytes)
{
    Open(2, false);
    const struct {
        // Port 1's LEDs go to 72 plus the id's last digit and port 2's to 80 plus it: 40204 lands
        // in byte 76, 40214 in byte 84.
        int id, byte;
    } cases[] = {{40201, 73}, {40204, 76}, {40211, 81}, {40214, 84}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The test owns this control, which is separate from the menu's own child with the same
        // id.
        std::unique_ptr<CVLEDControl> led(Entry()->allocVLEDCtrl(0, c.id));
        ASSERT_NE(led, nullptr);
        led->setLEDState(3);
        // The byte changes within setLEDState itself; no message is pumped in between.
        EXPECT_EQ(m_first[c.byte], 3);
        EXPECT_EQ(led->getLEDState(), 3);
        EXPECT_EQ(led->getPaint_iconindex(), 2) << "an alarm draws the third icon";
    }
    // Ids just outside the two groups of four, and the history button's, must give no control.
    for (int id : {40205, 40210, 40215, 40225})
        EXPECT_EQ(std::unique_ptr<CVLEDControl>(Entry()->allocVLEDCtrl(0, id)), nullptr) << id;
}

TEST_F(Menu, ClosingTheMenuClearsTheFields)
{
    Open(1, false);
    // One nonzero byte is planted in the LED field and one in the field after it, so the zeros
    // found after closing come from the close and not from the clearing at creation.
    m_first[74] = 2;
    m_first[90] = 7;
    CloseFrame();
    for (int i = 72; i < 120; ++i)
        EXPECT_EQ(m_first[i], 0) << i;
}

TEST_F(Menu, WithoutARecordTheMenuStillWorks)
{
    // Must precede Open, because the frame takes its record pointers when it is made.
    m_withRecord = false;
    Open(2, false);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_TRUE(Shown(CKestaMenuEntry_sdh::ID_HISTORY));
    std::unique_ptr<CVLEDControl> led(Entry()->allocVLEDCtrl(0, 40201));
    ASSERT_NE(led, nullptr);
    led->setLEDState(2);
    Entry()->onCommand(0, UICODE_CHANGED, nullptr);
    Entry()->onCommand(40224, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(CGuiObject::getCurrentPort(), 1);
    // Byte 104 is where the refresh above would have put the rate text; it still holds the fill
    // from SetUp.
    EXPECT_EQ(m_first[104], 0xEE) << "nothing written anywhere";
}

}  // namespace
