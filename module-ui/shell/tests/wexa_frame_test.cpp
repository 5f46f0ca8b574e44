// The module frame and the customer edition: the page a mode thread asks
// for opens on the frame's own thread, pushed above the page below; in the
// Wexa edition the home page is the edition's, whose family buttons lead to
// the family pages the factory makes.
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/wexa/WexaSetupThreads.h"

namespace {

using namespace shelltest;

class WexaFrame : public ShellFrame {};

TEST_F(WexaFrame, AModeThreadsPageRequestOpensThePageKeepingTheStack)
{
    BrennSetWexaEdition(true);
    Open(1);
    Go(CBrennMainFrame::PAGE_HOME, 0);
    ASSERT_NE(nullptr, dynamic_cast<CBrennWexaHomePage*>(m_frame->getMainPage(0)));
    for (int page : {41151, 41153, 41155}) {
        SCOPED_TRACE(page);
        CWnd::postWndMessage(m_frame, wexa::MSG_GOTO_PAGE, static_cast<WPARAM>(page), 0);
        kit_test_pump();
        EXPECT_EQ((std::vector<int>{CBrennMainFrame::PAGE_HOME, page}), Ids(m_frame->getPageStack(0)));
        EXPECT_NE(nullptr, dynamic_cast<CWexaMenuPage*>(m_frame->getMainPage(0)));
        Go(CBrennMainFrame::PAGE_HOME, 0);
    }
}

}  // namespace
