// The trace and TCM pages built for both ports, every tab shown once as a
// tap selects it, then deleted with their windows still open, as the frame
// deletes a page: nothing is left and nothing is deleted twice (run under
// the sanitizers too).
#include "module-ui/tools/otn/COtnTcmSetup.h"
#include "module-ui/tools/otn/COtnTraceSetup.h"
#include "module-ui/tools/otn/tests/support/TracePageTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PageOwnership : public otntest::TracePageFrame {
protected:
    // Selects every offered tab of the control and of the controls inside
    // it; the count of sheets that got a window.
    template <int N>
    static int ShowEach(COwnedTabs<N>& tabs)
    {
        int shown = 0;
        for (int i = 0; i < N; ++i) {
            CGuiTabSheet* sheet = Select(tabs, tabs.getEntry(i));
            if (sheet && sheet->getHwnd() != HWND_INVALID)
                ++shown;
            if (auto* inner = dynamic_cast<COwnedTabs<8>*>(sheet))
                shown += ShowEach(*inner);
        }
        return shown;
    }
};

TEST_F(PageOwnership, BothPagesOnBothPortsShowEveryTabAndGoCleanly)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        m_objects.SetLines(port, true, true);
        {
            auto page = std::make_unique<COtnTraceSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, COtnTraceSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            kit_test_pump();
            // TX and RX, each with its eight layers.
            EXPECT_EQ(ShowEach(*page->getTab()), 2 + 2 * 8);
            page.reset();
        }
        {
            auto page = std::make_unique<COtnTcmSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, COtnTcmSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            kit_test_pump();
            EXPECT_EQ(ShowEach(*page->getTab()), 6);
            page->destroyWindow(0);
            page.reset();
        }
        kit_test_pump();
    }
}

}  // namespace
