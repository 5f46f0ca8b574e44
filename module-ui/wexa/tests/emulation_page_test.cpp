// The CSU/NIU emulation page against the engine: entering writes the
// emulation configuration and then starts the measurement and the
// emulation's evaluation; leaving stops both first and then switches the
// emulation off; a refused transaction still closes the please-wait box;
// at shutdown nothing runs; the tool-box commands fire their events; the
// status row's texts; rows that follow the framing and CRC; the grids' and
// the tool buttons' places; the port's thread object kept.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/wexa/CWexaDs1Emulation.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/WexaTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// The events the page and its thread fire, by name, in order; the slots
// hold events of the test's own on a recording queue.
class CEventBoard {
public:
    // Puts seven events of the board's own into slot 0 of the engine's tables. The name given here
    // is the text Fired reports, so the vectors the tests compare against must spell it the same
    // way.
    CEventBoard()
    {
        plant(ppStatusTrigStart, "measurement start");
        plant(ppStatusTrigStop, "measurement stop");
        plant(ppWexaEmulationStatusTrigStart, "emulation start");
        plant(ppWexaEmulationStatusTrigStop, "emulation stop");
        plant(ppStatusRx1M5LoopEmulPaylUpStart, "payload loop");
        plant(ppStatusRx1M5LoopEmulLineUpStart, "line loop");
        plant(ppStatusRx1M5LoopEmulDownStart, "loop down");
    }
    // The destructor body runs before the members are destroyed, so the slots hold their saved
    // pointers again before the planted events are freed. Left to member destruction alone, the
    // tables would point at dead events.
    ~CEventBoard()
    {
        for (auto& r : m_restore)
            r();
    }
    // Returns the names in firing order and empties the record, so a call reports what was fired
    // since the previous call. An event fired twice is listed twice. Tests also call it and drop
    // the result, to forget the events of entering the page.
    std::vector<std::string> Fired()
    {
        // The same mutex guards AddEvent, because the page's thread can add an event while the
        // test reads the list.
        std::lock_guard<std::mutex> lock(m_queue.mutex);
        std::vector<std::string> out;
        for (CStatusEvent* e : m_queue.fired)
            for (const auto& p : m_planted)
                if (p.first.get() == e)
                    out.push_back(p.second);
        m_queue.fired.clear();
        return out;
    }

private:
    // Records the pointer and does nothing else with the event, so firing one has no effect on the
    // engine. Fired later matches the pointers against the planted events by address.
    struct CQueue : CStatusEventQueue {
        void AddEvent(CStatusEvent* event) override
        {
            std::lock_guard<std::mutex> lock(mutex);
            fired.push_back(event);
        }
        std::mutex mutex;
        std::vector<CStatusEvent*> fired;
    };
    // Replaces port 0's event alone; the entries of other ports in the same table stay as they
    // are.
    void plant(CBoolStatusEvent** slots, const char* name)
    {
        // The vector may move its elements as it grows, but the event sits behind a unique_ptr and
        // keeps its address. The pointer put into the slot therefore stays valid while later
        // events are planted.
        m_planted.emplace_back(std::make_unique<CBoolStatusEvent>(&m_queue, 1, &m_flag, true, 0), name);
        CBoolStatusEvent* saved = slots[0];
        slots[0] = m_planted.back().first.get();
        m_restore.push_back([slots, saved] { slots[0] = saved; });
    }
    // The order of the members matters: the flag takes the manager's address, and the planted
    // events take those of the queue and the flag. Destruction runs in reverse, so the events go
    // before the things they point to.
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_flag{&m_manager, nullptr, nullptr, false};
    CQueue m_queue;
    std::vector<std::pair<std::unique_ptr<CBoolStatusEvent>, std::string>> m_planted;
    std::vector<std::function<void()>> m_restore;
};

// The high word is 2 and the low word 43012, together 131072 + 43012 = 174084. Completions
// compares the whole value, so a close message with another result or for another dialog is not
// counted.
constexpr WPARAM kWaitCompletion = (2 << 16) | 43012;

class EmulationPage : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        // Page id 41164 gives the emulation page on port 0; for other ids, such as the 1 used by
        // Leave, the maker returns null.
        m_frame->make = [](int id) -> CMainPage* { return id == 41164 ? new CWexaDs1Emulation(0) : nullptr; };
        // The port in the DS1 mode, as the DS1 page is reached.
        CDs1WexaSetupThread* ds1 = CDs1WexaSetupThread::of(0);
        ds1->Request(0);
        ds1->Start(nullptr);
        // Waits for both conditions, so no test goes on while the setup thread still runs or
        // before page 41151 is on top.
        ASSERT_TRUE(PumpUntil([&] { return !ds1->IsRunning() && TopId() == 41151; }));
        ASSERT_EQ(wexa::MODE_DS1, ppParamWexaOperatingMode[0]->Read(0));
        // Planted after the setup has ended, so events fired by the change to DS1 go to the
        // engine's own slots and do not appear in the first Fired.
        m_events = std::make_unique<CEventBoard>();
    }
    void TearDown() override
    {
        // The shutdown test sets this flag; it is cleared so that the base class tears down from
        // the normal state.
        m_frame->shuttingDown = false;
        // The engine's events are back in their slots before the base class takes its part down.
        m_events.reset();
        WexaFrame::TearDown();
    }
    // Returns once the please-wait box has come and gone, which means the transaction has ended,
    // whether accepted or refused. The result is null when the top page is of another type, so
    // callers check it first.
    CWexaDs1Emulation* Open()
    {
        m_frame->gotoPage(41164, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        EXPECT_NE(nullptr, Popup(wexa::POPUP_PLEASE_WAIT)) << "please wait while entering";
        EXPECT_TRUE(PumpUntil([&] { return Popup(wexa::POPUP_PLEASE_WAIT) == nullptr; }));
        return dynamic_cast<CWexaDs1Emulation*>(Top());
    }
    // Does not wait for the box to close. One test has to see the box and another its absence, so
    // waiting is left to the caller.
    void Leave()
    {
        m_frame->gotoPage(1, nullptr, 0, 0, 0, 0);
        kit_test_pump();
    }
    static bool EmulationOn() { return ppParamRx1M5LoopEmulationOn[0]->Read(0); }
    // The completions among the frame's close-popup messages.
    int Completions()
    {
        int n = 0;
        for (const SPosted& p : Posted({MSG_CLOSEPOPUPDIALOG}))
            n += p.wParam == kWaitCompletion ? 1 : 0;
        return n;
    }
    // Held by pointer so that the board can be made late in SetUp and dropped before the base
    // class's TearDown.
    std::unique_ptr<CEventBoard> m_events;
};

TEST_F(EmulationPage, EnteringWritesTheConfigurationThenStartsMeasurementAndEmulation)
{
    Trace();
    CWexaDs1Emulation* page = Open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, Completions());
    EXPECT_TRUE(EmulationOn());
    EXPECT_FALSE(ppParamRxPrbsOos[0]->Read(0)) << "the receiver in service";
    EXPECT_EQ(5, ppParamRxPdhLoRate[0]->Read(0));
    EXPECT_EQ(5, ppParamTxPdhLoRate[0]->Read(0));
    // The whole list is compared, so a stop event, a repeated start or the reverse order would
    // fail too.
    EXPECT_EQ((std::vector<std::string>{"measurement start", "emulation start"}), m_events->Fired());
    char nav[40] = "";
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("CSU/NIU Emulation", nav);
    EXPECT_EQ(1, page->isWithToolBox());
}

TEST_F(EmulationPage, LeavingStopsBothFirstThenSwitchesTheEmulationOff)
{
    ASSERT_NE(nullptr, Open());
    m_events->Fired();
    // Tracing starts after the page is open, so the single completion expected below belongs to
    // leaving.
    Trace();
    Leave();
    EXPECT_NE(nullptr, Popup(wexa::POPUP_PLEASE_WAIT));
    EXPECT_TRUE(PumpUntil([&] { return Popup(wexa::POPUP_PLEASE_WAIT) == nullptr; }));
    EXPECT_EQ(1, Completions());
    EXPECT_FALSE(EmulationOn());
    // The stops come in the reverse order of the starts: the emulation's evaluation first, then
    // the measurement.
    EXPECT_EQ((std::vector<std::string>{"emulation stop", "measurement stop"}), m_events->Fired());
}

TEST_F(EmulationPage, ARefusedTransactionStillClosesTheBox)
{
    const std::string before = Saved();
    // The refusal lasts as long as this object, to the end of the test, and so covers the whole of
    // Open. Open itself fails if the box stays up.
    CRefuseChanges refuse(ppParamRx1M5LoopEmulationOn[0]);
    Trace();
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ(1, Completions());
    EXPECT_FALSE(EmulationOn());
    EXPECT_EQ(before, Saved()) << "rolled back";
}

TEST_F(EmulationPage, AtShutdownNoTransactionAndNoBox)
{
    ASSERT_NE(nullptr, Open());
    m_events->Fired();
    // Must be set before Leave, since it decides whether leaving starts the thread.
    m_frame->shuttingDown = true;
    Leave();
    EXPECT_EQ(nullptr, Popup(wexa::POPUP_PLEASE_WAIT));
    CDs1WexaEmulationThread* thread = CDs1WexaEmulationThread::of(0);
    ASSERT_NE(nullptr, thread);
    EXPECT_FALSE(thread->IsRunning());
    EXPECT_TRUE(EmulationOn()) << "the configuration is left as it is";
    EXPECT_TRUE(m_events->Fired().empty());
}

TEST_F(EmulationPage, TheToolBoxCommandsFireTheirEvents)
{
    CWexaDs1Emulation* page = Open();
    ASSERT_NE(nullptr, page);
    m_events->Fired();
    struct SCase {
        unsigned int id;
        std::vector<std::string> fired;
    } const cases[] = {
        {40411, {"payload loop"}},
        {40412, {"line loop"}},
        {40413, {"loop down"}},
        {40414, {"measurement stop", "measurement start"}},
        {40415, {}},
    };
    // Fired empties the record in each round, so a case sees its own events alone. Clear Count,
    // 40414, restarts the measurement with a stop and a start; 40415 fires none of the planted
    // events.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        page->onCommand(c.id, 0, nullptr);
        EXPECT_EQ(c.fired, m_events->Fired());
    }
    // Not a click: nothing.
    page->onCommand(40411, 1, nullptr);
    // The id is that of the first case, which fired the payload loop; only the notification code
    // differs, 1 in place of 0.
    EXPECT_TRUE(m_events->Fired().empty());
}

TEST_F(EmulationPage, TheGridsSitOneAboveTheOther)
{
    CWexaDs1Emulation* page = Open();
    ASSERT_NE(nullptr, page);
    RECT client{0, 0, 0, 0};
    page->getClientRect(&client);
    CWnd* setup = page->getChild(3101);
    CWnd* results = page->getChild(3102);
    ASSERT_EQ(page->getSetupGrid(), setup);
    ASSERT_EQ(page->getResultsGrid(), results);
    RECT s{0, 0, 0, 0}, r{0, 0, 0, 0};
    setup->getWindowRect(&s);
    results->getWindowRect(&r);
    EXPECT_EQ(27, s.bottom - s.top);
    EXPECT_EQ(client.right - client.left, s.right - s.left);
    EXPECT_EQ(s.bottom, r.top);
    // The setup grid takes a fixed 27 pixels and the results grid the rest: a client area 480 high
    // would leave it 453.
    EXPECT_EQ(client.bottom - client.top - 27, r.bottom - r.top);
    EXPECT_TRUE(setup->isWindowVisible(0));
    EXPECT_TRUE(results->isWindowVisible(0));
}

TEST_F(EmulationPage, RowsFollowTheFramingAndTheCrcOnRefresh)
{
    CWexaDs1Emulation* page = Open();
    ASSERT_NE(nullptr, page);
    CGuiObjectGrid* grid = page->getResultsGrid();
    // Sends the page the change notification by hand and then pumps, so the grid has handled it
    // before the rows are looked at.
    auto refresh = [&] {
        EXPECT_EQ(0, page->onCommand(0, UICODE_CHANGED, nullptr));
        kit_test_pump();
    };
    // ESF: framed with CRC, every row.
    ASSERT_TRUE(Write([] { ppParamRx1M5Framing[0]->Write(2, 0); }));
    refresh();
    // The engine's derived flags are asserted before the rows, so a failure further down points at
    // the grid and not at the framing rules.
    ASSERT_TRUE(ppParamRx1M5Framed[0]->Read(0));
    ASSERT_TRUE(ppParamRx1M5Crc[0]->Read(0));
    for (int row = 0; row < 9; ++row)
        EXPECT_TRUE(grid->isCreated(row)) << row;
    // The receiver unframed: both framing rows and the CRC row go.
    ASSERT_TRUE(Write([] { ppParamRx1M5Framing[0]->Write(0, 0); }));
    refresh();
    EXPECT_FALSE(ppParamRx1M5Framed[0]->Read(0));
    EXPECT_FALSE(grid->isCreated(6));
    EXPECT_FALSE(grid->isCreated(7));
    EXPECT_FALSE(grid->isCreated(8));
}

TEST_F(EmulationPage, TheStatusRowNamesTheLoopAndStarWhileNotValid)
{
    CResultManager results;
    CEnumResult status(&results, "1M5:LOOP:STAT", nullptr, false);
    CEnumResult* const saved = ppResult1M5LoopbackStatus[0];
    // Swapped in before the page is opened, so the page is built while the slot holds the test's
    // own result.
    ppResult1M5LoopbackStatus[0] = &status;
    struct SRestore {
        CEnumResult* saved;
        // Restores the slot even when an ASSERT returns early. It is declared after the status
        // object and so destroyed before it, which keeps the slot from pointing at a dead result.
        ~SRestore() { ppResult1M5LoopbackStatus[0] = saved; }
    } const restore{saved};
    CWexaDs1Emulation* page = Open();
    ASSERT_NE(nullptr, page);
    auto* row = dynamic_cast<CGuiWexaEmulationStatusResult*>(page->getResultsGrid()->getWidget(3));
    ASSERT_NE(nullptr, row);
    auto shown = [&] {
        row->invalidateRect(nullptr, 0, 0);
        kit_test_pump();
        return std::string(row->getText());
    };
    // Nothing has been written or validated yet, so the row shows the star.
    EXPECT_EQ("*", shown());
    struct SCase {
        int32_t value;
        const char* text;
    } const cases[] = {{0, "NONE"},
                       {1, "Payload Loopback - Local"},
                       {2, "Line Loopback - Local"},
                       {3, "Payload Loopback - Remote"},
                       {4, "Line Loopback - Remote"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        status.Write(c.value, 0);
        // Writing alone does not state that the result is valid; the name is expected after this
        // call.
        status.Validate(0);
        EXPECT_EQ(c.text, shown());
    }
}

TEST_F(EmulationPage, TheToolButtonsAndTheirPlaces)
{
    CWexaDs1Emulation* page = Open();
    ASSERT_NE(nullptr, page);
    // The page hands over a new object and the test owns it; the window is destroyed explicitly at
    // the end, before the object is freed.
    std::unique_ptr<CToolBox> box(page->allocToolBox());
    ASSERT_NE(nullptr, dynamic_cast<CWexaDs1EmulationToolbox*>(box.get()));
    ASSERT_EQ(1, box->createWindow(600, 0, 140, 400, 5000, m_frame, WS_VISIBLE, 0));
    kit_test_pump();
    box->resetContent(-1);
    const RECT& area = box->toolsRect();
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    // Three buttons stack downwards from the top of the area and Clear Count sits on the last row.
    // With a top of 0, a bottom of 400 and a pitch of 40 the places would be 0, 40, 80 and 360.
    struct SCase {
        int id;
        const char* caption;
        int top;
    } const cases[] = {{40412, "Line-Loop", area.top},
                       {40411, "Payload-Loop", area.top + pitch},
                       {40413, "Loop Down", area.top + 2 * pitch},
                       {40414, "Clear Count", area.bottom - pitch}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.caption);
        CWnd* b = box->getChild(c.id);
        ASSERT_NE(nullptr, b);
        char text[32] = "";
        b->getCaption(text, sizeof text);
        EXPECT_STREQ(c.caption, text);
        EXPECT_TRUE(b->isWindowVisible(0));
        RECT r{0, 0, 0, 0};
        b->getWindowRect(&r);
        EXPECT_EQ(c.top, r.top);
        EXPECT_EQ(g_stUIScheme.toolBoxButtonWidth, r.right - r.left);
        // Centred with integer division: in an area 140 wide a button of 121 starts 9 pixels in,
        // and the odd pixel falls on the right.
        EXPECT_EQ(area.left + (area.right - area.left - g_stUIScheme.toolBoxButtonWidth) / 2, r.left);
    }
    box->destroyWindow(0);
}

TEST_F(EmulationPage, ThePortsThreadObjectIsKeptAndPortOneHasItsOwn)
{
    ASSERT_NE(nullptr, Open());
    CDs1WexaEmulationThread* first = pDs1WexaEmulationThread[0];
    ASSERT_NE(nullptr, first);
    Leave();
    // Leaving has to finish before the page is opened again, as both use the port's one thread
    // object.
    ASSERT_TRUE(PumpUntil([&] { return Popup(wexa::POPUP_PLEASE_WAIT) == nullptr; }));
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ(first, pDs1WexaEmulationThread[0]);
    EXPECT_TRUE(first->getOn());
    // Port 1 gets its object on request, with no page opened for it. Ports are 0 and 1, so asking
    // for 2 gives null.
    CDs1WexaEmulationThread* second = CDs1WexaEmulationThread::of(1);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(1, second->getPort());
    EXPECT_EQ(second, pDs1WexaEmulationThread[1]);
    EXPECT_EQ(nullptr, CDs1WexaEmulationThread::of(2));
}

}  // namespace
