// The module main frame on a running kit: the optical high-power warning of
// the upkeep (another popup closed for it, a popup whose worker runs left
// until it is gone, the warning closed once the alarm clears).

#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A popup with a worker thread, as the save and please-wait boxes have.
class CWorkerBox : public CInfoDialog, public IBrennBusyPopup {
public:
    CWorkerBox() : CInfoDialog("Information", "Saving...", -1, 0, nullptr) {}
    bool isWorkerRunning() const override { return running; }
    bool running = true;
};

// A history result that counts its clears.
class CCountingResult : public CResult {
public:
    explicit CCountingResult(CResultManager* manager) : CResult(manager, "HIST:TEST", false) {}
    void Read(std::ostream&, uint8_t) const override {}
    void Save(std::ostream&, uint8_t) const override {}
    void Info(CRemoteWriter*) const override {}
    void ClearHistory(uint8_t) override { ++clears; }
    int clears = 0;
};

class BrennFrame : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        CDialog::s_szInfoTop = m_dir.Path().c_str();
        m_frame = new CBrennMainFrame("2g5", nullptr, 0, 1);
        ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
        kit_test_pump();
        // Platform and module settings loaded: the upkeep's step 4 runs.
        *m_frame->loadedFlag() = 1;
        m_frame->setModuleLoaded(1);
        m_saved = ppAlarmResultSdhHighPower[0];
        m_alarm.reset(new CAlarmResult(nullptr, nullptr));
        ppAlarmResultSdhHighPower[0] = m_alarm.get();
    }
    void TearDown() override
    {
        ppAlarmResultSdhHighPower[0] = m_saved;
        m_frame->destroyWindow(0);
        delete m_frame;
        m_alarm.reset();
        FrameworkTest::TearDown();
    }
    void Maintain()
    {
        m_frame->onMaintain(0);
        kit_test_pump();
    }
    CDialog* Popup(int id) { return m_frame->getPopupDialog(id); }
    void High(bool on)
    {
        if (on && !m_alarm->IsEnabled())
            m_alarm->Register();
        m_alarm->Write(on);
    }

    qvfb::test::CTempDir m_dir;
    CBrennMainFrame* m_frame = nullptr;
    std::unique_ptr<CAlarmResult> m_alarm;
    CAlarmResult* m_saved = nullptr;
};

TEST_F(BrennFrame, HighPowerWarningShowsAndGoesWithTheAlarm)
{
    Maintain();
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    m_alarm->Write(true);
    Maintain();
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr) << "an alarm not evaluated counts as clear";
    High(true);
    Maintain();
    ASSERT_NE(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    Maintain();
    EXPECT_NE(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr) << "shown once, kept";
    High(false);
    Maintain();
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
}

TEST_F(BrennFrame, HighPowerClosesAnotherPopupAndWarnsInTheSamePass)
{
    ASSERT_EQ(m_frame->popInfoDialog(43000, "Error", "busy", 256, -1, nullptr, 48, 0), 0);
    kit_test_pump();
    ASSERT_NE(Popup(43000), nullptr);
    High(true);
    Maintain();
    EXPECT_EQ(Popup(43000), nullptr);
    EXPECT_NE(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
}

TEST_F(BrennFrame, HighPowerWaitsForAPopupWhoseWorkerRuns)
{
    auto* box = new CWorkerBox();
    box->show(43000, 0x20, 0, 0);
    kit_test_pump();
    ASSERT_EQ(Popup(43000), box);
    High(true);
    Maintain();
    EXPECT_EQ(Popup(43000), box) << "its worker still runs";
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    box->running = false;
    Maintain();
    EXPECT_EQ(Popup(43000), nullptr);
    EXPECT_NE(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
}

TEST_F(BrennFrame, ClearKeyClearsTheHistoryOfTheCurrentPortOnly)
{
    CResultManager managers[2];
    CCountingResult port1(&managers[0]), port2(&managers[1]);
    CResultManager* saved[2] = {ppResultManager[0], ppResultManager[1]};
    ppResultManager[0] = &managers[0];
    ppResultManager[1] = &managers[1];
    const int savedCode = KESTA_SCANCODE_CLEAR;
    KESTA_SCANCODE_CLEAR = 60;

    EXPECT_EQ(m_frame->onKeyDown(60, 0), 0);
    EXPECT_EQ(port1.clears, 1);
    m_frame->onKeyDown(60, 1);  // with a flag it is another key
    m_frame->onKeyDown(59, 0);
    EXPECT_EQ(port1.clears, 1);
    CGuiObject::setCurrentPort(1);
    m_frame->onKeyDown(60, 0);
    CGuiObject::setCurrentPort(0);
    EXPECT_EQ(port1.clears, 1);
    EXPECT_EQ(port2.clears, 1);

    KESTA_SCANCODE_CLEAR = savedCode;
    ppResultManager[0] = saved[0];
    ppResultManager[1] = saved[1];
}

}  // namespace
