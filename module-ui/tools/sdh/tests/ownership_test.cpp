// Every page built for both ports, every tab shown once through the tab
// controls as a tap selects it, then the page closed and deleted: nothing
// is left and nothing is deleted twice (run under the sanitizers too).
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "gui/framework/CDialog.h"
#include "module-ui/tools/sdh/CApsEventSheet.h"
#include "module-ui/tools/sdh/CLabelSetup.h"
#include "module-ui/tools/sdh/CPointerSetup.h"
#include "module-ui/tools/sdh/CSdhApsSetup.h"
#include "module-ui/tools/sdh/CTcmSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "module-ui/widgets/CEventStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// Selects every offered tab of the control and of the controls inside it;
// the count of sheets that got a window.
template <int N>
int ShowEach(sdhtools::CSdhTabs<N>& tabs, int depth)
{
    int shown = 0;
    for (int i = 0; i < N; ++i) {
        CTabSheetTabCtrl::CTabParameter* e = tabs.getEntry(i);
        if (!e || !e->isValid())
            continue;
        tabs.onTabChangeNotify(sdhtools::CSdhTabs<N>::SHEET_ID + e->getOrderNumber(), i);
        kit_test_pump();
        CGuiTabSheet* sheet = e->getTabSheet();
        if (sheet && sheet->getHwnd() != HWND_INVALID)
            ++shown;
        if (depth == 0) {
            if (auto* inner3 = dynamic_cast<sdhtools::CSdhTabs<3>*>(sheet))
                shown += ShowEach(*inner3, 1);
            else if (auto* inner2 = dynamic_cast<sdhtools::CSdhTabs<2>*>(sheet))
                shown += ShowEach(*inner2, 1);
        }
    }
    return shown;
}

class Ownership : public SdhTools {};

TEST_F(Ownership, BothPagesOnBothPortsShowEveryTabAndGoCleanly)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        ASSERT_TRUE(Structure(port, {false, STM1, AU4, VC12})) << m_engine->Refusal();
        {
            auto page = std::make_unique<CPointerSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, CPointerSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            // Three outer tabs, each with its AU and TU tab.
            EXPECT_EQ(ShowEach(*page->getTabs(), 0), 3 + 3 * 2);
            page->destroyWindow(0);
            page.reset();
        }
        {
            auto page = std::make_unique<CLabelSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, CLabelSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            // TX and RX, each with C2 [HP] and V5 [LP].
            EXPECT_EQ(ShowEach(*page->getTabs(), 0), 2 + 2 * 2);
            page.reset();  // with its window still open, as the frame deletes a page
        }
        Pump();
    }
}

// The frame's byte-capture store is the case's.
class CAnyPortStoresFrame : public widgetstest::CRecordingFrame, public IBrennEventStores {
public:
    void updateEventStores(int) override {}
    CEventStore* getByteCapStore(int) const override { return store; }
    CEventStore* store = nullptr;
};

class ToolOwnership : public SdhTools {
protected:
    widgetstest::CRecordingFrame* MakeFrame() override { return new CAnyPortStoresFrame; }
    void SetUp() override
    {
        SdhTools::SetUp();
        m_store = std::make_unique<CEventStore>(256, &m_trigger, &m_log);
        m_log.Add(new CEventStartStop(0, 0, true));
        for (uint32_t t = 1; t <= 12; ++t)
            m_log.Add(new CValueEventExt(209, t, 0x0A61, t));
        m_store->updateData();
        static_cast<CAnyPortStoresFrame*>(m_frame)->store = m_store.get();
    }
    void TearDown() override
    {
        if (m_frame)
            static_cast<CAnyPortStoresFrame*>(m_frame)->store = nullptr;
        SdhTools::TearDown();
        m_store.reset();
    }

    widgetstest::CManualTrigger m_trigger;
    CEventLog m_log;
    std::unique_ptr<CEventStore> m_store;
};

TEST_F(ToolOwnership, TheApsAndTcmPagesOnBothPortsGoCleanlyWithADetailsBoxOpen)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        ASSERT_TRUE(Structure(port, {false, STM1, AU4, VC12})) << m_engine->Refusal();
        {
            auto page = std::make_unique<CSdhApsSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, CSdhApsSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            CApsTab& tabs = *page->getTabs();
            for (int slot : {CApsTab::TAB_SEQUENCE, CApsTab::TAB_TIMING, CApsTab::TAB_SEQUENCE}) {
                tabs.onTabChangeNotify(CApsTab::SHEET_ID + slot, slot);
                Pump();
                EXPECT_NE(tabs.getEntry(slot)->getTabSheet()->getHwnd(), HWND_INVALID);
            }
            CApsEventSheet* sheet = tabs.getSequenceSheet();
            sheet->onLeftButtonDown(0, 40, 20 + 20 * 2 + 10);  // a K1/K2 row
            Pump();
            ASSERT_NE(m_frame->getPopupDialog(CApsEventSheet::DETAILS_ID), nullptr);
            page.reset();  // with its window and the box still open
            Pump();
            while (CDialog* d = m_frame->getPopupDialog(0)) {
                CDialog::closeDialog(d, 1, 1);
                Pump();
            }
        }
        {
            auto page = std::make_unique<CTcmSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, CTcmSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            for (int tab : {CTcmSetup::TAB_LP, CTcmSetup::TAB_HP, CTcmSetup::TAB_LP}) {
                page->onTabChangeNotify(tab, 0);
                Pump();
            }
            EXPECT_NE(page->getLpSheet(), nullptr);
            page.reset();  // the LP sheet goes with the page's children
        }
        {
            auto page = std::make_unique<CTcmSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, CTcmSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            page->destroyWindow(0);
            EXPECT_EQ(page->getHpSheet(), nullptr);
            page.reset();
        }
        Pump();
    }
}

TEST_F(ToolOwnership, SequenceSheetsBuiltAndDeletedWhileTheCaptureTogglesAreNeverCalledAfterwards)
{
    // The engine's status thread runs the capture's start and stop, one at a
    // time with a pause after each: each holds the engine's registration lock
    // for a tick's wait, so a flood of them would keep the sheets' watches
    // from ever registering.
    m_engine->StartThreads();
    std::atomic<bool> run{true};
    std::atomic<int> toggles{0};
    std::thread status([&] {
        bool on = false;
        while (run.load()) {
            on = !on;
            (on ? ppByteCapStatusTrigStart : ppByteCapStatusTrigStop)[0]->FireEvent();
            while (run.load() && ppByteCapParamMeasure[0]->Read(0) != on)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The store's clear reaches the windows registered with it.
            m_store->clearData();
            ++toggles;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
    });
    // Sheets come and go through six changes of the flag.
    for (int i = 0; toggles.load() < 6; ++i) {
        auto sheet = std::make_unique<CApsEventSheet>(0, m_store.get());
        if (i % 10 == 0) {
            sheet->createWindow(0, 0, 800, 380, 3001, m_page.get(), WS_VISIBLE, 0);
            Pump();
        }
    }
    run = false;
    status.join();
    Pump();  // commands posted to windows already gone are dropped
    SUCCEED();
}

}  // namespace
