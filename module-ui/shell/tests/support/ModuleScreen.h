#pragma once
// The module frame on the frame-buffer program over the whole engine of one
// instance (the USB server stand-in, passes by hand), on its home page, for
// tests that tap and key what the user does: taps on windows and tabs, the
// top bar's text and the popups.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/shell/BrennEdition.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/shell/tests/support/FrameHooks.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

class ModuleScreen : public ::testing::Test {
protected:
    // The engine's test mode (3: jitter) and the edition, before SetUp.
    ModuleScreen(int testMode = 0, bool wexa = false) : m_nTestMode(testMode), m_bWexa(wexa) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        fwtest::useFramework();
        CGuiObject::setCurrentPort(0);
        BrennSetWexaEdition(m_bWexa);
        m_blocks.reset(new blocktest::CBlockEngine(1, m_nTestMode, true, AllBlocks()));
        ASSERT_TRUE(m_blocks->IsReady());
        CDialog::s_szInfoTop = m_dir.Path().c_str();
        m_frame = new CBrennMainFrame("2g5", nullptr, 0, 1);
        char res[sizeof g_stUIScheme.resFolder];
        std::memcpy(res, g_stUIScheme.resFolder, sizeof res);
        m_frame->onInitUIScheme();
        std::memcpy(g_stUIScheme.resFolder, res, sizeof res);
        g_stUIScheme.rootPrefix[0] = '\0';
        ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
        kit_test_pump();
        *m_frame->loadedFlag() = 1;
        m_frame->setModuleLoaded(1);
        m_hooks.reset(new CFrameHooks(m_frame));
        Go(31005, 0);
    }
    void TearDown() override
    {
        m_hooks.reset();
        if (m_frame != nullptr) {
            CWexaWorker::WaitForAll();
            CModeSetupThread::WaitForAll(10000);
            m_frame->destroyWindow(0);
            delete m_frame;
            m_frame = nullptr;
            CWexaWorker::WaitForAll();
            CModeSetupThread::WaitForAll(10000);
        }
        m_blocks.reset();
        BrennSetWexaEdition(false);
        fwtest::leaveFramework();
    }
    // A page through the frame's stack, as a button opens it.
    void Go(int pageId, int keep = 1)
    {
        m_frame->gotoPage(pageId, nullptr, 0, keep, 0, 0);
        kit_test_pump();
    }
    CMainPage* Top() { return m_frame->getMainPage(0); }
    CDialog* Popup(int id = 0) { return m_frame->getPopupDialog(id); }
    // The text of a popup's information line; empty without one.
    std::string PopupText(int id = 0)
    {
        CDialog* box = Popup(id);
        char text[256] = "";
        if (CWnd* line = box ? box->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            line->getCaption(text, sizeof text);
        return text;
    }
    // The top text the frame gives the top bar.
    std::string TopText()
    {
        char text[256] = "";
        return m_frame->getTopText(text, sizeof text) ? text : "";
    }
    bool TapAt(int x, int y)
    {
        const bool delivered = m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    // A tap on the middle of a window.
    bool Tap(CWnd* w)
    {
        if (w == nullptr)
            return false;
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return ClientToScreen(w->getHwnd(), &x, &y) && TapAt(x, y);
    }
    // A tap on the tab with this id of a window with a tab row.
    bool TapTab(CWnd* w, int tabId)
    {
        const auto* data =
            w ? reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(w->getHwnd())) : nullptr;
        for (int i = 0; data && i < data->count; ++i)
            if (data->items[i].id == tabId) {
                int x = (data->rects[i].left + data->rects[i].right) / 2;
                int y = (data->rects[i].top + data->rects[i].bottom) / 2;
                return WindowToScreen(w->getHwnd(), &x, &y) && TapAt(x, y);
            }
        return false;
    }
    // A tap on a button of the frame's tool box.
    bool TapTool(int id)
    {
        CWnd* box = m_frame->getToolBox();
        return Tap(box ? box->getChild(id) : nullptr);
    }

    int m_nTestMode;
    bool m_bWexa;
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_blocks;
    CBrennMainFrame* m_frame = nullptr;
    std::unique_ptr<CFrameHooks> m_hooks;
};

}  // namespace shelltest
