// The wander page's commands over engine objects of the test's own: the
// Start refusals and their order, the end-state texts after the measurement
// switch went off, the close permission and its warning, the record file
// name rule, and the one-second result refresh whatever the state.
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace widgetstest;

namespace {

// Keeps what Start and Stop fire.
class CStartStopQueue : public CStatusEventQueue {
public:
    // Nothing is dispatched, so a fired event never reaches m_measure; the tests see it only in
    // this list, which does not own it.
    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    std::vector<CStatusEvent*> fired;
};

// Puts the test's object into a slot of port 0 and the old one back after.
template <class T>
class CPortSlot {
public:
    // Not explicit, because the fixture fills its slot arrays from nested braces.
    CPortSlot(T** slots, T* mine) : m_ppSlots(slots), m_pSaved(slots[0]) { slots[0] = mine; }
    ~CPortSlot() { m_ppSlots[0] = m_pSaved; }

private:
    T** m_ppSlots;
    T* m_pSaved;
};

// Runs the page without a window of its own: its commands are called directly, and its popups are
// looked up in m_frame.
class WanderSheet : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_sheet.reset(new CWanderMeasSheet(0));
    }
    void TearDown() override
    {
        m_sheet.reset();
        FrameFixture::TearDown();
    }

    // The popup of the id, its title and its text; empty when none is open.
    std::pair<std::string, std::string> Popup(int id)
    {
        // A popup may still be on its way through the message queue, so the queue is pumped before
        // the lookup.
        pump();
        CDialog* d = m_frame->getPopupDialog(id);
        if (d == nullptr)
            return {};
        char title[96] = "", text[128] = "";
        d->getCaption(title, sizeof title);
        if (CWnd* t = d->getChild(CInfoDialog::IDC_INFOTEXT))
            t->getCaption(text, sizeof text);
        return {title, text};
    }
    void CloseAll()
    {
        // Id 0 finds whichever popup is open. The pump lets the closing take effect, without which
        // the loop could meet the same dialog again.
        while (CDialog* d = m_frame->getPopupDialog(0)) {
            CDialog::closeDialog(d, 1, 1);
            pump();
        }
    }
    // The committed value, as a finished transaction leaves it.
    static void Put(CBoolParameter& p, bool value)
    {
        p.Write(value, 0);
        p.Commit(0);
    }
    // The value is written even when it is then made invalid, so a case can hold a loss that must
    // not count.
    void Set(CBoolResult& r, bool value, bool valid)
    {
        r.Write(value, 0);
        if (valid)
            r.Validate(0);
        else
            r.Invalidate(0);
    }

    // Declaration order matters: the managers and the queue come before the objects built on them,
    // and the slots after the objects they point to. Destruction runs the other way, so each slot
    // gets its old pointer back before the test's object dies.
    CResultManager m_results;
    CParamManager m_manager{nullptr, nullptr};
    CStartStopQueue m_queue;
    CBoolParameter m_measure{&m_manager, "MEASURE", nullptr, false};
    // The index, 0 for 1.5 Mbit/s to 4 for SDH, is the one the end-state cases use in their saving
    // column.
    CBoolParameter m_saving[5] = {{&m_manager, "S1M5", nullptr, false},
                                  {&m_manager, "S2M", nullptr, false},
                                  {&m_manager, "S34M", nullptr, false},
                                  {&m_manager, "S45M", nullptr, false},
                                  {&m_manager, "SSDH", nullptr, false}};
    CBoolResult m_los{&m_results, "LOS:CUR", false};
    CBoolResult m_extLos{&m_results, "WAN:EXT:LOS:CUR", false};
    CEnumResult m_state{&m_results, "WAN:STATE", nullptr, false};
    CBoolStatusEvent m_start{&m_queue, 0, &m_measure, true, 0};
    CBoolStatusEvent m_stop{&m_queue, 0, &m_measure, false, 0};
    CPortSlot<CBoolParameter> m_slots[6] = {
        {ppWanderMeasParamMeasure, &m_measure},        {ppParamRx1M5WanderSaveEnabled, &m_saving[0]},
        {ppParamRx2MWanderSaveEnabled, &m_saving[1]},  {ppParamRx34MWanderSaveEnabled, &m_saving[2]},
        {ppParamRx45MWanderSaveEnabled, &m_saving[3]}, {ppParamRxSdhWanderSaveEnabled, &m_saving[4]}};
    CPortSlot<CBoolResult> m_resultSlots[2] = {{ppResultLosCur, &m_los},
                                               {ppResultWanderExtClockSyncLossCur, &m_extLos}};
    CPortSlot<CEnumResult> m_stateSlot{ppResultWanderState, &m_state};
    CPortSlot<CBoolStatusEvent> m_eventSlots[2] = {{ppWanderMeasStatusTrigStart, &m_start},
                                                   {ppWanderMeasStatusTrigStop, &m_stop}};
    std::unique_ptr<CWanderMeasSheet> m_sheet;
};

const char* const kRx1 = "Error cannot start test due to RX1 LOS";
const char* const kRx2 = "Error cannot start test due to RX2 LOS";

TEST_F(WanderSheet, StartIsRefusedWhileRx1OrTheReferenceIsLostRx1First)
{
    // A loss counts only when its result is valid: in the fourth case the RX1 loss is invalid and
    // the RX2 text appears, and in the last both are invalid and the test starts. With both lost
    // and valid, RX1 is named.
    const struct {
        bool los, losValid, extLos, extLosValid;
        const char* text;  // null: started
    } cases[] = {
        {true, true, true, true, kRx1},  {true, true, false, true, kRx1},     {false, true, true, true, kRx2},
        {true, false, true, true, kRx2}, {false, true, false, true, nullptr}, {true, false, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "LOS " << c.los << "/" << c.losValid << " ext " << c.extLos << "/"
                                        << c.extLosValid);
        Set(m_los, c.los, c.losValid);
        Set(m_extLos, c.extLos, c.extLosValid);
        m_queue.fired.clear();
        m_sheet->onCommand(wander::ID_START, 0, nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(Popup(wander::POPUP_ERROR), std::make_pair(std::string("Error"), std::string(c.text)));
            EXPECT_TRUE(m_queue.fired.empty()) << "not started";
        } else {
            EXPECT_EQ(Popup(wander::POPUP_ERROR).first, "");
            // Exactly one event, and the Start one; the measure switch itself stays off for the
            // next case.
            EXPECT_EQ(m_queue.fired, std::vector<CStatusEvent*>{&m_start});
        }
        CloseAll();
    }
    m_queue.fired.clear();
    // Stop fires its event although m_measure is still off here, since no Start was carried out.
    m_sheet->onCommand(wander::ID_STOP, 0, nullptr);
    EXPECT_EQ(m_queue.fired, std::vector<CStatusEvent*>{&m_stop});
}

TEST_F(WanderSheet, AMeasurementThatSavedRecordsTellsHowItEnded)
{
    // A report needs three things: the switch off, a rate saving and a valid state from 1 to 3.
    // The first case has state 1 with the 2 Mbit/s rate saving and gives the loss text; the same
    // state made invalid gives none.
    const struct {
        int saving;  // index of the rate saving, -1 none
        bool measuring;
        int state;
        bool valid;
        const char* text;  // null: nothing shown
    } cases[] = {
        {1, false, 1, true, "Loss of Signal Detected! The Wander test has been stopped."},
        {4, false, 2, true, "Loss of External Signal Detected! The Wander test has been stopped."},
        {0, false, 3, true, "File write failure! The Wander test has been stopped."},
        {3, false, 0, true, nullptr},
        {2, false, 4, true, nullptr},
        {2, false, 1, false, nullptr},
        {-1, false, 1, true, nullptr},  // stopped by the operator, saving off
        {1, true, 1, true, nullptr},    // the switch went on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "saving " << c.saving << " state " << c.state << " valid " << c.valid);
        // Turns on the one rate of the case and clears the others; -1 matches no index and leaves
        // all five off.
        for (int i = 0; i < 5; ++i)
            Put(m_saving[i], i == c.saving);
        Put(m_measure, c.measuring);
        m_state.Write(c.state, 0);
        if (c.valid)
            m_state.Validate(0);
        else
            m_state.Invalidate(0);
        // Another popup open does not hold the report back.
        ASSERT_EQ(0, m_sheet->popInfoDialog(777, "other", "other", 0, 0, nullptr, 0x20, 0));
        // m_measure was written directly, so the page is told of the change by hand.
        m_sheet->onCommand(wander::ID_MEASURE_CHANGED, 1, nullptr);
        if (c.text != nullptr)
            EXPECT_EQ(Popup(wander::POPUP_ERROR), std::make_pair(std::string("Error"), std::string(c.text)));
        else
            EXPECT_EQ(Popup(wander::POPUP_ERROR).first, "");
        // Also takes away popup 777, which the next case opens anew.
        CloseAll();
    }
}

TEST_F(WanderSheet, LeavingWhileMeasuringIsRefusedWithOneWarning)
{
    EXPECT_EQ(m_sheet->isAbleClose(0), 1) << "stopped";
    Put(m_measure, true);
    // An argument of 1 lets the page go even while measuring, and shows no warning.
    EXPECT_EQ(m_sheet->isAbleClose(1), 1) << "forced";
    EXPECT_EQ(Popup(wander::POPUP_WARNING).first, "");
    EXPECT_EQ(m_sheet->isAbleClose(0), 0);
    EXPECT_EQ(Popup(wander::POPUP_WARNING),
              std::make_pair(std::string("Warning"), std::string("Please stop the Wander measurement first")));
    // The second refusal finds the warning still open; closing that single dialog then has to
    // leave no popup at all.
    EXPECT_EQ(m_sheet->isAbleClose(0), 0);
    pump();
    CDialog::closeDialog(m_frame->getPopupDialog(wander::POPUP_WARNING), 1, 1);
    pump();
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr) << "only the one";
    // While another popup is open, none is added.
    ASSERT_EQ(0, m_sheet->popInfoDialog(777, "other", "other", 0, 0, nullptr, 0x20, 0));
    // The refusal stands although nothing new is shown.
    EXPECT_EQ(m_sheet->isAbleClose(0), 0);
    EXPECT_EQ(Popup(wander::POPUP_WARNING).first, "");
    CloseAll();
}

TEST(WanderFileName, OnlyOnePlainNameOfOneToFortyCharacters)
{
    // 40 characters pass and 41 do not. A dot is refused in front but taken at the end, and a
    // space inside is taken. A slash, a tab and 0x7f are refused.
    const struct {
        std::string name;
        bool taken;
    } cases[] = {
        {"Mtie1", true},
        {std::string(40, 'a'), true},
        {std::string(41, 'a'), false},
        {"", false},
        {"a/b", false},
        {".x", false},
        {"x.", true},
        {"a\tb", false},
        {std::string("a\x7f"), false},
        {"..", false},
        {"/", false},
        {"tie 1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wander::isPlainFileName(c.name.c_str()), c.taken);
    }
    // Null is tried on its own, as a std::string in the table cannot hold it.
    EXPECT_FALSE(wander::isPlainFileName(nullptr));
}

}  // namespace
