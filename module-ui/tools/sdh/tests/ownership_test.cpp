// Both pages built for both ports, every tab shown once through the tab
// controls as a tap selects it, then the page closed and deleted: nothing
// is left and nothing is deleted twice (run under the sanitizers too).
#include "module-ui/tools/sdh/CLabelSetup.h"
#include "module-ui/tools/sdh/CPointerSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"

#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
