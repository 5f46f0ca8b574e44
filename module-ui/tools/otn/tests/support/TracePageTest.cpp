/*
 * Fixture for the trace pages: it adds the trace objects to the OTN frame and offers helpers that
 * drive tabs, capture printing and count refreshes.
 */
#include "module-ui/tools/otn/tests/support/TracePageTest.h"

#include "engine/core/Parameter.h"
#include "gui/framework/UiCodes.h"
#include "kit/testing.h"

#include <gtest/gtest.h>

namespace otntest {

CCountRuns::CCountRuns(std::vector<CParameter*> watched) : m_watched(std::move(watched))
{
    // Registered until destruction, so the watched parameters must outlive this counter.
    for (CParameter* p : m_watched)
        p->Register(this);
}

CCountRuns::~CCountRuns()
{
    for (CParameter* p : m_watched)
        p->Unregister(this);
}

void TracePageFrame::SetUp()
{
    OtnFrame::SetUp();
    m_trace = std::make_unique<CTraceObjects>(m_objects);
}

void TracePageFrame::TearDown()
{
    // The pages go with the frame, before the objects they read.
    OtnFrame::TearDown();
    m_trace.reset();
}

CGuiTabSheet* TracePageFrame::Select(CTabSheetTabCtrl& tabs, CTabSheetTabCtrl::CTabParameter* entry)
{
    if (!entry)
        return nullptr;
    // Tab ids are 3000 plus the order number, so order number 2 is sent as 3002. Pumping handles
    // the queued messages before the sheet is handed back.
    tabs.onTabChangeNotify(3000 + entry->getOrderNumber(), 0);
    kit_test_pump();
    return entry->getTabSheet();
}

std::vector<std::string> TracePageFrame::Titles(CTabControl& tabs)
{
    std::vector<std::string> titles;
    for (int i = 0; i < tabs.getTabCount(); ++i) {
        _QUORCTRL_TABCONTROLITEM item{};
        if (tabs.getTabDataByIndex(&item, i) == 0)
            titles.push_back(item.text ? item.text : "");
    }
    return titles;
}

std::string TracePageFrame::Printed(CGuiObject* w)
{
    testing::internal::CaptureStdout();
    w->onPrint();
    return testing::internal::GetCapturedStdout();
}

int TracePageFrame::RefreshesDuring(const std::function<void()>& step)
{
    // Drains messages left from earlier steps so they are not counted; the pump after the step
    // delivers its own before the trace is read.
    kit_test_pump();
    kit_test_trace_start();
    step();
    kit_test_pump();
    KIT_TRACE_ENTRY entry;
    int refreshes = 0;
    // The notification code sits in the upper bits of wParam, above the low 16.
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        if (entry.message == MSG_COMMAND && entry.hwnd == m_frame->getHwnd() && (entry.wParam >> 16) == UICODE_CHANGED)
            ++refreshes;
    kit_test_trace_stop();
    return refreshes;
}

}  // namespace otntest
