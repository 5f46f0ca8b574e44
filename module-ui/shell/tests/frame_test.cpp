// The module main frame on a running kit: the once-a-second upkeep pulls the
// event stores instance by instance, does only the platform's part while the
// init page loads the settings, and shows the optical high-power warning that
// the SFP's register in the USB server stand-in raises (another popup closed
// for it, a popup whose worker runs left until it is gone, the warning closed
// once the register clears); the Clear key; the Signal tab's copies through
// each built port's coupler while the frame lives.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/coupler/Coupler.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohSamples.h"
#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/framework/UiCodes.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennInitPage.h"
#include "module-ui/aux-pages/BrennLed.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/setup/SignalCopier.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using blocktest::values::EL;
using blocktest::values::OPT;
using blocktest::values::STM1;

constexpr unsigned kNewEvents = UICODE_NEW_EVENTS;
constexpr int kOtherPopup = 43000;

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

// A window registered with one store, as an events page is: the new-events
// words it is told go, by its name, into a list it shares with others.
class CStoreWatcher : public fwtest::CCommandMain {
public:
    CStoreWatcher(std::string name, CEventStore* store, std::vector<std::string>* told)
        : CCommandMain("watcher"), m_name(std::move(name)), m_pStore(store), m_pTold(told)
    {
        m_pStore->Register(this);
    }
    ~CStoreWatcher() override { m_pStore->Unregister(this); }
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override
    {
        if (code == kNewEvents)
            m_pTold->push_back(m_name);
        return CCommandMain::onCommand(id, code, sender);
    }

private:
    std::string m_name;
    CEventStore* m_pStore;
    std::vector<std::string>* m_pTold;
};

// The measurement start that each store keeps as its first event.
CEvent* MeasurementStart(uint32_t time)
{
    return new CEventStartStop(0, time, true);
}

// The engine's bring-up as the init page watches it, running until the test
// releases it.
class CHeldBringUp : public CThread {
public:
    CHeldBringUp() : CThread(0) {}
    ~CHeldBringUp() override
    {
        release = true;
        Stop(true);
    }
    void Run(void*) override
    {
        while (!release && ShouldRun())
            CThread::Sleep(2);
    }
    std::atomic<bool> release{false};
};

class CHeldInitPage : public CBrennInitPage {
public:
    CHeldInitPage(int32_t* flag, CThread* bringUp) : CBrennInitPage("init page", flag), m_pBringUp(bringUp) {}

protected:
    CThread* getEngineThread() override { return m_pBringUp; }

private:
    CThread* m_pBringUp;
};

// The module frame whose init page watches the held bring-up.
class CHeldInitFrame : public CBrennMainFrame {
public:
    CHeldInitFrame(int instances, CThread* bringUp) : CBrennMainFrame("2g5", nullptr, 0, instances), m_pBringUp(bringUp)
    {
    }
    CMainPage* allocMainPage(int pageId, void* params) override
    {
        if (pageId != PAGE_INIT || params == nullptr)
            return CBrennMainFrame::allocMainPage(pageId, params);
        SBrennSeqPageParam block{nullptr, 0};
        std::memcpy(&block, params, sizeof block);
        return new CHeldInitPage(block.flag, m_pBringUp);
    }

private:
    CThread* m_pBringUp;
};

// The frame over whatever engine objects the fixture made before it.
class BrennFrame : public fwtest::FrameworkTest {
protected:
    void SetUp() override { FrameworkTest::SetUp(); }
    void TearDown() override
    {
        CloseFrame();
        FrameworkTest::TearDown();
    }
    // Platform settings loaded; the module's as told.
    void OpenFrame(int instances, bool moduleLoaded = true)
    {
        CDialog::s_szInfoTop = m_dir.Path().c_str();
        m_frame = m_pHeldBringUp ? new CHeldInitFrame(instances, m_pHeldBringUp)
                                 : new CBrennMainFrame("2g5", nullptr, 0, instances);
        if (m_withMenu) {
            // The menu with its buttons and LEDs, as the platform's scheme has it.
            g_stUIScheme.menuEntryWidth = 140;
            g_stUIScheme.toolBoxButtonWidth = 120;
            g_stUIScheme.toolBoxButtonHeight = 40;
        }
        ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
        kit_test_pump();
        *m_frame->loadedFlag() = 1;
        m_frame->setModuleLoaded(moduleLoaded ? 1 : 0);
    }
    void CloseFrame()
    {
        if (m_frame == nullptr)
            return;
        m_frame->destroyWindow(0);
        delete m_frame;
        m_frame = nullptr;
    }
    void Maintain()
    {
        m_frame->onMaintain(0);
        kit_test_pump();
    }
    CDialog* Popup(int id) { return m_frame->getPopupDialog(id); }
    bool m_withMenu = false;
    // Set before OpenFrame: the init page watches it instead of the engine object.
    CThread* m_pHeldBringUp = nullptr;
    // The state of a menu LED; -1 without it.
    int LedState(int id)
    {
        CMenuEntry* menu = m_frame->getMenuEntry();
        auto* led = dynamic_cast<CVLEDControl*>(menu ? menu->getChild(id) : nullptr);
        return led ? led->getLEDState() : -1;
    }
    void OpenOtherPopup()
    {
        ASSERT_EQ(m_frame->popInfoDialog(kOtherPopup, "Error", "busy", 256, -1, nullptr, 48, 0), 0);
        kit_test_pump();
        ASSERT_NE(Popup(kOtherPopup), nullptr);
    }

    qvfb::test::CTempDir m_dir;
    CBrennMainFrame* m_frame = nullptr;
};

// ---- event stores ----

// The engine's managers for both instances of the dual mode, without a module.
class BrennFrameTwoInstances : public BrennFrame {
protected:
    void SetUp() override
    {
        BrennFrame::SetUp();
        m_engine.reset(new blocktest::CBlockEngine(2, 2));
    }
    void TearDown() override
    {
        CloseFrame();
        m_engine.reset();
        BrennFrame::TearDown();
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
};

TEST_F(BrennFrameTwoInstances, UpkeepPullsTheStoresOfInstanceZeroThenOne)
{
    struct SCase {
        int instances;
        std::vector<std::string> told;
    };
    const SCase cases[] = {
        {1, {"events 0", "bytes 0", "power 0"}},
        {2, {"events 0", "bytes 0", "power 0", "events 1", "bytes 1", "power 1"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.instances);
        OpenFrame(c.instances);
        ASSERT_EQ(m_frame->getInstances(), c.instances);
        std::vector<std::string> told;
        std::vector<std::unique_ptr<CStoreWatcher>> watchers;
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            const struct {
                const char* name;
                CEventStore* store;
                CEventLog* log;
            } stores[] = {{"events ", m_frame->getEventStore(i), ppEventLog[i]},
                          {"bytes ", m_frame->getByteCapStore(i), ppByteCapEventLog[i]},
                          {"power ", m_frame->getOpticalPowerStore(i), ppOpticalPowerEventLog[i]}};
            for (const auto& s : stores) {
                ASSERT_NE(s.log, nullptr);
                ASSERT_TRUE(s.log->Add(MeasurementStart(10 + i)));
                ASSERT_EQ(s.store != nullptr, i < c.instances) << s.name << n;
                if (s.store == nullptr)
                    continue;
                watchers.emplace_back(new CStoreWatcher(s.name + n, s.store, &told));
                ASSERT_EQ(1, watchers.back()->createWindow(0, 0, 10, 10, 41110, nullptr, 0, 0));
            }
        }
        Maintain();
        EXPECT_EQ(told, c.told);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(reportEventStore(i), m_frame->getEventStore(i)) << "the reports read the frame's store";
            const unsigned left = i < c.instances ? 0 : 1;
            EXPECT_EQ(ppEventLog[i]->getNumberEvents(), left);
            EXPECT_EQ(ppByteCapEventLog[i]->getNumberEvents(), left);
            EXPECT_EQ(ppOpticalPowerEventLog[i]->getNumberEvents(), left);
            if (i < c.instances) {
                EXPECT_EQ(m_frame->getEventStore(i)->getNumberEvents(), 1u);
                std::unique_ptr<CEvent> first(m_frame->getOpticalPowerStore(i)->getEvent(0));
                ASSERT_NE(first, nullptr);
                EXPECT_EQ(first->getTime(), 10u + i) << "its own instance's start";
            }
            while (CEvent* e = ppEventLog[i]->getNextEvent())
                delete e;
            while (CEvent* e = ppByteCapEventLog[i]->getNextEvent())
                delete e;
            while (CEvent* e = ppOpticalPowerEventLog[i]->getNextEvent())
                delete e;
        }
        watchers.clear();
        CloseFrame();
    }
}

// ---- the section receiver over the USB server stand-in ----

// The generic and section receivers on an optical STM-1 input, the module's
// SFP seated for longer than its hold-off, and the frame over them.
class BrennFrameOnStandIn : public BrennFrame {
protected:
    void SetUp() override
    {
        BrennFrame::SetUp();
        m_engine.reset(new sohrxtest::CSohRxEngine());
        ASSERT_TRUE(m_engine->IsReady());
        ASSERT_TRUE(m_engine->Receive(STM1, OPT));
        m_engine->Pass(CSfpHighPowerSample::kHoldOff + 1);
        ASSERT_NE(ppAlarmResultSdhHighPower[0], nullptr);
        ASSERT_FALSE(ppAlarmResultSdhHighPower[0]->Read());
        m_withMenu = true;
        OpenFrame(1);
    }
    void TearDown() override
    {
        CloseFrame();
        m_engine.reset();
        BrennFrame::TearDown();
    }
    // The SFP's high-power bit (7) in the stand-in's register, and the
    // engine's passes that read it.
    void Sfp(bool high)
    {
        char line[32];
        std::snprintf(line, sizeof line, "poke 0x%04X 0x%02X", sohrxtest::kSfpHighPower, high ? 0x80 : 0);
        ASSERT_EQ(m_engine->Control(line), "ok");
        m_engine->Pass(2);
    }
    bool AlarmHigh() const { return ppAlarmResultSdhHighPower[0]->IsEnabled() && ppAlarmResultSdhHighPower[0]->Read(); }

    std::unique_ptr<sohrxtest::CSohRxEngine> m_engine;
};

TEST_F(BrennFrameOnStandIn, HighPowerWarningShowsWithTheSfpRegisterAndGoesWhenItClears)
{
    Maintain();
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    Sfp(true);
    ASSERT_TRUE(AlarmHigh());
    Maintain();
    CDialog* warning = Popup(CBrennMainFrame::IDD_HIGHPOWER);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(Popup(0), warning);
    Maintain();
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), warning) << "shown once, kept";
    m_frame->closePopupDialog(CBrennMainFrame::IDD_HIGHPOWER, 0);
    kit_test_pump();
    ASSERT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    Maintain();
    EXPECT_NE(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr) << "closed while still high: shown again";
    Sfp(false);
    ASSERT_FALSE(AlarmHigh());
    Maintain();
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    EXPECT_EQ(Popup(0), nullptr);
}

TEST_F(BrennFrameOnStandIn, HighPowerOfAnInputNotEvaluatedCountsAsClear)
{
    // The electrical input: the SFP's power is not looked at.
    ASSERT_TRUE(m_engine->Receive(STM1, EL));
    Sfp(true);
    EXPECT_FALSE(ppAlarmResultSdhHighPower[0]->IsEnabled());
    Maintain();
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
}

TEST_F(BrennFrameOnStandIn, HighPowerClosesAnotherPopupAndWarnsInTheSamePass)
{
    OpenOtherPopup();
    Sfp(true);
    Maintain();
    EXPECT_EQ(Popup(kOtherPopup), nullptr);
    EXPECT_NE(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    Sfp(false);
    Maintain();
    EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
}

TEST_F(BrennFrameOnStandIn, HighPowerWaitsForAPopupWhoseWorkerRunsUntilItIsGone)
{
    struct SCase {
        const char* name;
        bool closesItself;  // when its worker ends, as a please-wait box does
    };
    for (const SCase c : {SCase{"closes itself", true}, SCase{"left open", false}}) {
        SCOPED_TRACE(c.name);
        auto* box = new CWorkerBox();
        box->show(kOtherPopup, 0x20, 0, 0);
        kit_test_pump();
        ASSERT_EQ(Popup(kOtherPopup), box);
        Sfp(true);
        Maintain();
        Maintain();
        EXPECT_EQ(Popup(kOtherPopup), box) << "its worker still runs";
        EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
        box->running = false;
        if (c.closesItself) {
            m_frame->closePopupDialog(kOtherPopup, 0);
            kit_test_pump();
        }
        Maintain();
        EXPECT_EQ(Popup(kOtherPopup), nullptr);
        EXPECT_NE(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
        Sfp(false);
        Maintain();
        EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    }
}

TEST_F(BrennFrameOnStandIn, WhileTheInitPageLoadsOnlyThePlatformUpkeepRuns)
{
    // The init page ends the loading once the bring-up it watches has ended.
    CHeldBringUp bringUp;
    CloseFrame();
    m_pHeldBringUp = &bringUp;
    OpenFrame(1);
    m_frame->setModuleLoaded(0);
    Maintain();
    CMainPage* init = m_frame->getMainPage(CBrennMainFrame::PAGE_INIT);
    ASSERT_NE(init, nullptr);
    ASSERT_EQ(m_frame->getMainPage(0), init);

    // What the module's step would take up: events waiting, the SFP's power
    // high with another popup open.
    std::vector<std::string> told;
    CStoreWatcher watcher("events 0", m_frame->getEventStore(0), &told);
    ASSERT_EQ(1, watcher.createWindow(0, 0, 10, 10, 41110, nullptr, 0, 0));
    ASSERT_TRUE(ppEventLog[0]->Add(MeasurementStart(1)));
    Sfp(true);
    ASSERT_TRUE(AlarmHigh());
    OpenOtherPopup();

    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        Maintain();
        EXPECT_EQ(m_frame->getMainPage(0), init);
        EXPECT_EQ(m_frame->getMainPageNumber(), 1);
        EXPECT_EQ(ppEventLog[0]->getNumberEvents(), 1u) << "no store pulled";
        EXPECT_EQ(m_frame->getEventStore(0)->getNumberEvents(), 0u);
        EXPECT_TRUE(told.empty());
        EXPECT_EQ(LedState(40201), 0) << "no LED set";
        EXPECT_FALSE(m_frame->getLedPanel()->isInitialised());
        EXPECT_NE(Popup(kOtherPopup), nullptr) << "no high-power check";
        EXPECT_EQ(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
    }

    // The init page ends the loading and the frame goes home at once, not at
    // its next pass; the pass after runs the module's step.
    bringUp.release = true;
    bringUp.WaitForStop();
    // The page's timer posts its call from its second tick on.
    for (int tick = 0; tick < 2; ++tick) {
        kit_test_advance_ticks(100);
        kit_test_pump();
    }
    ASSERT_EQ(*m_frame->moduleLoadedFlag(), 1);
    EXPECT_TRUE(m_frame->getLedPanel()->isInitialised());
    EXPECT_EQ(m_frame->getMainPage(CBrennMainFrame::PAGE_INIT), nullptr);
    EXPECT_NE(m_frame->getMainPage(CBrennMainFrame::PAGE_HOME), nullptr);
    EXPECT_EQ(LedState(40201), 0) << "no LED set";
    Maintain();
    EXPECT_EQ(ppEventLog[0]->getNumberEvents(), 0u);
    EXPECT_EQ(m_frame->getEventStore(0)->getNumberEvents(), 1u);
    EXPECT_EQ(told, std::vector<std::string>{"events 0"});
    // The Signal LED follows the loss of signal now: alarm 3, clear 2.
    ASSERT_TRUE(ppResultLosCur[0]->IsValid(0));
    EXPECT_EQ(LedState(40201), ppResultLosCur[0]->Read(0) ? 3 : 2);
    EXPECT_EQ(Popup(kOtherPopup), nullptr);
    EXPECT_NE(Popup(CBrennMainFrame::IDD_HIGHPOWER), nullptr);
}

// ---- keys ----

TEST_F(BrennFrame, ClearKeyClearsTheHistoryOfTheCurrentPortOnly)
{
    OpenFrame(1);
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

// ---- the Signal tab's copies ----

struct SCopyMode {
    const char* name;
    int testMode;
    int instances;
};

// Every block of the engine for one or both instances, and the frame over it.
class BrennFrameCopies : public BrennFrame, public ::testing::WithParamInterface<SCopyMode> {
protected:
    void SetUp() override
    {
        BrennFrame::SetUp();
        m_engine.reset(new blocktest::CBlockEngine(GetParam().instances, GetParam().testMode, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
    }
    void TearDown() override
    {
        CloseFrame();
        m_engine.reset();
        BrennFrame::TearDown();
    }
    static bool Lines(int port, int32_t rx, int32_t tx)
    {
        CWriteTransaction transaction(ppParameterManager[port], 0);
        ppParamRxLine[port]->Write(rx, 0);
        ppParamTxLine[port]->Write(tx, 0);
        return transaction.Commit();
    }
    // As the heading's worker copies: inside the port's transaction.
    static bool Copy(int port, bool toTx)
    {
        ISignalCopier* copier = signalsetup::copier(port);
        if (copier == nullptr)
            return false;
        CWriteTransaction transaction(ppParameterManager[port], 0);
        if (toTx)
            copier->CopyRxToTx(0);
        else
            copier->CopyTxToRx(0);
        return transaction.Commit();
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
};

TEST_P(BrennFrameCopies, EachBuiltPortCopiesThroughItsOwnCouplerUntilTheFrameGoes)
{
    using blocktest::values::PDH;
    using blocktest::values::SDH;
    const int instances = GetParam().instances;
    OpenFrame(instances);
    for (int port = 0; port < instances; ++port)
        ASSERT_TRUE(Lines(port, SDH, PDH)) << m_engine->Refusal();
    if (instances == 1) {
        EXPECT_EQ(nullptr, signalsetup::copier(1)) << "a port the engine did not build";
    }
    for (int port = 0; port < instances; ++port) {
        SCOPED_TRACE(port);
        ASSERT_TRUE(Copy(port, true)) << m_engine->Refusal();
        EXPECT_EQ(SDH, ppParamTxLine[port]->Read(0));
        if (port + 1 < instances) {
            EXPECT_EQ(PDH, ppParamTxLine[port + 1]->Read(0)) << "the other port's transmitter";
        }
        ASSERT_TRUE(Lines(port, SDH, PDH)) << m_engine->Refusal();
        ASSERT_TRUE(Copy(port, false)) << m_engine->Refusal();
        EXPECT_EQ(PDH, ppParamRxLine[port]->Read(0));
    }
    CloseFrame();
    // The engine's blocks are still there, the copiers are not.
    ASSERT_NE(nullptr, ppParameterCoupler[0]);
    EXPECT_EQ(nullptr, signalsetup::copier(0));
    EXPECT_EQ(nullptr, signalsetup::copier(1));
}

INSTANTIATE_TEST_SUITE_P(Modes, BrennFrameCopies, ::testing::Values(SCopyMode{"Single", 0, 1}, SCopyMode{"Dual", 2, 2}),
                         [](const ::testing::TestParamInfo<SCopyMode>& info) { return std::string(info.param.name); });

}  // namespace
