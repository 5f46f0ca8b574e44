// The VF Tasks page through the frame: going to 41309 or 41409 makes the
// page in its form and runs the VF switch behind the please-wait box;
// leaving it runs it again behind a second box. (The shell's engine has
// no E1 or DS1 line, so the switch itself is refused there: the page's own
// tests show it on the whole engine.)
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/pdh/CVfSetup.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

namespace {

class VfPageFrame : public shelltest::ShellFrame {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
        ShellFrame::TearDown();
    }
};

TEST_F(VfPageFrame, GoingThereAndLeavingEachRunTheSwitchBehindItsBox)
{
    Open(1);
    Go(CBrennMainFrame::PAGE_HOME, 0);
    for (int id : {41309, 41409}) {
        SCOPED_TRACE(id);
        Go(id);
        auto* page = dynamic_cast<CVfSetup*>(m_frame->getMainPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->isE1(), id == 41309);
        EXPECT_NE(Popup(kPleaseWait), nullptr) << "the box shows while VF is switched";
        ASSERT_TRUE(widgetstest::PumpUntil([&] { return Popup(kPleaseWait) == nullptr; }));
        m_frame->closeMainPage(0, 1, id, 1);
        kit_test_pump();
        EXPECT_NE(Popup(kPleaseWait), nullptr) << "and again while it is switched back";
        ASSERT_TRUE(widgetstest::PumpUntil([&] { return Popup(kPleaseWait) == nullptr; }));
        EXPECT_EQ(Top(), CBrennMainFrame::PAGE_HOME);
    }
}

}  // namespace
