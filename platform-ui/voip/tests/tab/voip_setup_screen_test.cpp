// The VoIP Setup sub-tab on a frame buffer of its own: the SIP page 1 and
// the check's rows where the layout puts them, drawn; a tap on the mode box
// and on a mode in its list rebuilds the rows.
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/voip/KestaIpTools_SetupVoIP.h"

#include <string>

using namespace voiptabtest;

namespace {

class VoipSetupScreen : public VoipTabTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        VoipTabTest::SetUp();
    }
    CKestaIpTools_SetupVoIP* setup()
    {
        return dynamic_cast<CKestaIpTools_SetupVoIP*>(tab()->getChild(CKestaIpTools_VoIP::IDC_SETUP));
    }
    bool tap(CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // Each control at its row and column, and drawn.
    struct SCell {
        int id, row;
        int x, w;  // in the tab, from its left
    };
    void expectCells(const SCell* cells, int n, int step)
    {
        CKestaIpTools_SetupVoIP* s = setup();
        ASSERT_NE(nullptr, s);
        guitest::CShot shot;
        ASSERT_TRUE(m_screen->dump(&shot));
        const RECT area = clientOnScreen(s);
        const int rowH = g_stUIScheme.rowHeight;
        // The empty band below the rows is the tab's background.
        const guitest::SRgb background = shot.at(area.left + 2, area.bottom - 2 * rowH);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(cells[i].id);
            CWnd* c = s->getChild(cells[i].id);
            ASSERT_NE(nullptr, c);
            // In the tab's client area.
            const int top = cells[i].row * step;
            const RECT want{cells[i].x, top, cells[i].x + cells[i].w, top + rowH};
            RECT got{0, 0, 0, 0};
            c->getWindowRect(&got);
            EXPECT_EQ(want, got);
            EXPECT_GT(shot.countOther(clientOnScreen(c), background), cells[i].w * rowH / 4) << "drawn";
        }
    }
};

TEST_F(VoipSetupScreen, TheSipPageOneLiesInItsRows)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone));
    engine()->setCurrentProtocol(0);
    setup()->recreateChild(0);
    settle();
    RECT rc{0, 0, 0, 0};
    setup()->getClientRect(&rc);
    const int W = rc.right - rc.left, T = W * g_stUIScheme.titlePercent / 100;
    const SCell cells[] = {
        {50, 0, T, W - T}, {33, 1, 0, W},     {51, 2, T, W - T}, {52, 3, T, T / 3}, {53, 3, T + T / 3, W - T - T / 3},
        {58, 6, T, W - T}, {59, 7, T, W - T}, {74, 8, T, T / 3}, {60, 9, T, W - T},
    };
    expectCells(cells, sizeof cells / sizeof cells[0], g_stUIScheme.rowHeight - 1);
    // The page box centred at the bottom.
    CWnd* page = setup()->getChild(84);
    ASSERT_NE(nullptr, page);
    const RECT area = clientOnScreen(setup()), box = clientOnScreen(page);
    EXPECT_EQ(area.bottom, box.bottom);
    EXPECT_NEAR((area.left + area.right) / 2, (box.left + box.right) / 2, 1);
}

TEST_F(VoipSetupScreen, TheCheckRowsAndATapOnTheModeBoxRebuildThem)
{
    ASSERT_NE(nullptr, openVoip(eVoipServer));
    settle();
    EXPECT_EQ(nullptr, setup()->getChild(62)) << "the server mode has its mode row only";
    auto* mode = dynamic_cast<CComboBox*>(setup()->getChild(50));
    ASSERT_NE(nullptr, mode);
    // The list runs its own loop: once open, it reports VoipCheck as a
    // tap on that item does, and closes.
    bool opened = false;
    int turns = 0;
    m_frame->onStep = [&] {
        if (!opened && mode->getDroppedState() > 0) {
            opened = true;
            mode->onCommand(CKestaIpTools_SetupVoIP::IDC_MODE, eVoipCheck, nullptr);
        }
        if (++turns > 2000 && mode->getDroppedState() > 0)
            mode->showDropDown(0);
    };
    ASSERT_TRUE(tap(mode));
    settle();
    m_frame->onStep = nullptr;
    ASSERT_TRUE(opened) << "the tap opened the list";
    ASSERT_EQ(eVoipCheck, setup()->getMode()) << "the choice reached the tab";
    RECT rc{0, 0, 0, 0};
    setup()->getClientRect(&rc);
    const int W = rc.right - rc.left, T = W * g_stUIScheme.titlePercent / 100;
    const SCell cells[] = {
        {50, 0, T, W - T},         {30, 1, 0, W},     {62, 2, T, W - T}, {64, 3, T, W - T}, {65, 4, T, W - T - T / 3},
        {66, 4, W - T / 3, T / 3}, {67, 5, T, W - T},
    };
    expectCells(cells, sizeof cells / sizeof cells[0], g_stUIScheme.rowHeight);
}

}  // namespace
