// Every page of this folder built for both ports, shown, refreshed and
// deleted both ways the frame does it (its window closed first, or with
// the window still open), and the V.54 box closed by OK and by the frame:
// nothing is left and nothing deleted twice (run under the sanitizers too).
#include "module-ui/tools/pdh/CDs1DataPage.h"
#include "module-ui/tools/pdh/CE1DataPage.h"
#include "module-ui/tools/pdh/CE1FramedPage.h"
#include "module-ui/tools/pdh/CE1LoopPage.h"
#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace pdhpagestest;

namespace {

class Ownership : public PdhPages {};

TEST_F(Ownership, EveryPageOnBothPortsGoesCleanlyEitherWay)
{
    const struct {
        const char* what;
        int id;
        std::function<CMainPage*(int port)> make;
    } pages[] = {
        {"E1 data", CE1DataPage::PAGE_ID, [](int port) { return new CE1DataPage(port); }},
        {"DS1 data", CDs1DataPage::PAGE_ID, [](int port) { return new CDs1DataPage(port); }},
        {"E1 frame words", CE1FramedPage::PAGE_ID, [](int port) { return new CE1FramedPage(port); }},
        {"V.54", CE1LoopPage::PAGE_ID, [](int port) { return new CE1LoopPage(port, "V.54"); }},
    };
    for (int port : {0, 1}) {
        Set((*m_board)[port].rxFramed.get(), true);
        Set((*m_board)[port].txFramed.get(), true);
        Set((*m_board)[port].rxFraming.get(), 3);
        for (const auto& p : pages)
            for (bool windowFirst : {true, false}) {
                SCOPED_TRACE(std::string(p.what) + " port " + std::to_string(port) +
                             (windowFirst ? " window first" : ""));
                std::unique_ptr<CMainPage> page(p.make(port));
                Open(page.get(), p.id);
                Ticks(50);
                if (auto* framed = dynamic_cast<CE1FramedPage*>(page.get())) {
                    // Each tab's sheet gets its window once, as a tap selects it.
                    for (int i = 0; i < CE1FramedTab::TABS; ++i)
                        framed->getTabs()->onTabChangeNotify(CE1FramedTab::SHEET_ID + i, i);
                    Pump();
                }
                if (windowFirst)
                    page->destroyWindow(0);
                page.reset();
                Pump();
            }
    }
}

TEST_F(Ownership, TheLoopBoxGoesByOkAndByTheFrame)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        m_board->AllowLoop(port);
        CE1LoopPage page(port, "V.54");
        EXPECT_EQ(page.getPort(), port);
        Open(&page, CE1LoopPage::PAGE_ID);
        page.onCommand(CE1LoopPage::LOOP_UP_ID, 0, nullptr);
        Pump();
        auto* box = dynamic_cast<CE1LoopDetailsBox*>(Popup(43016));
        ASSERT_NE(box, nullptr);
        box->onCommand(1, 0, nullptr);
        Pump();
        EXPECT_EQ(Popup(43016), nullptr);

        page.onCommand(CE1LoopPage::LOOP_DOWN_ID, 0, nullptr);
        Pump();
        ASSERT_NE(Popup(43015), nullptr);
        m_frame->closePopupDialog(43015, 1);
        Pump();
        EXPECT_EQ(Popup(43015), nullptr);
        page.destroyWindow(0);
        EXPECT_EQ(m_board->Fired().size(), 4u) << "two starts, two stops, for this port's events";
    }
}

}  // namespace
