/*
 * Makes the tools menus by page id for a recording test frame and drives them as a user would,
 * with the flags they read planted as test parameters. A case opens a menu first, which stores it
 * in the fixture, and the presses then go to that stored menu.
 */
#include "module-ui/tools/pdh/tests/support/ToolsTest.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "kit/testing.h"

#include <iterator>

namespace toolstest {

namespace {

// Each entry is a slot array indexed by port, not a single parameter, so one entry covers both
// ports.
CBoolParameter** const kPlanted[] = {
    ppParamRx2mLine,          ppParamTx2mLine,          ppParamRx34mLine,        ppParamTx34mLine,
    ppParamRx1m5Line,         ppParamTx1m5Line,         ppParamRx45mLine,        ppParamTx45mLine,
    ppParamRxPdhLine,         ppParamTxPdhLine,         ppParamRxContains2m,     ppParamTxContains2m,
    ppParamRxContains1m5,     ppParamTxContains1m5,     ppParamRxContains56k1m5, ppParamTxContains56k1m5,
    ppParamRxContains64k1m5,  ppParamTxContains64k1m5,  ppParamRxContains64k2m,  ppParamTxContains64k2m,
    ppParamRx2MFramed,        ppParamTx2MFramed,        ppParamRx1M5Framed,      ppParamTx1M5Framed,
    ppParamRx45MCBit,         ppParamTxDs3InjLoopValid, ppParamTxClkSrcInt,      ppParamMeasure,
    ppParamRxPrbsOos,         ppParamJitterNormalMode,  ppParamWander,           ppParamVf,
    ppJitterMeasParamMeasure, ppWanderMeasParamMeasure,
};

}  // namespace

// Each call allocates a new menu for the frame's current port; an id outside the four gives null.
CMainPage* CToolsFrame::makePage(int pageId)
{
    switch (pageId) {
    case 41114: return new CBrennPdhTools("home pdh tools", port);
    case 41116: return new CBrennDs13Tools("home ds1/3 tools", port);
    case 41308: return new CBrennPdhJitWanTools("PDH Tools>Jitter/Wander", port);
    case 41408: return new CBrennDs13JitWanTools("DS1/3 Tools>Jitter/Wander", port);
    default: return nullptr;
    }
}

// The three switches in the second list, which get the refusing rules, are also in the planted
// list.
CFlagBoard::CFlagBoard()
    : pagetest::CFlagBoard({std::begin(kPlanted), std::end(kPlanted)},
                           {ppParamJitterNormalMode, ppParamWander, ppParamVf})
{
}

void ToolsFrame::SetUp()
{
    FrameworkTest::SetUp();
    m_frame = OpenFrame<CToolsFrame>();
}

// The cast leaves m_menu null when the page is not a tools menu, so cases assert on the result
// before they press anything.
CBrennToolsMenu* ToolsFrame::Open(int menuId, int port)
{
    m_menu = dynamic_cast<CBrennToolsMenu*>(OpenPage(menuId, port));
    return m_menu;
}

// Needs a successful Open before it. The pump lets messages posted by the command run, so boxes
// and page requests can be checked right after.
void ToolsFrame::Press(unsigned int id, unsigned int code)
{
    EXPECT_EQ(m_menu->onCommand(id, code, nullptr), 0);
    kit_test_pump();
}

std::string ToolsFrame::BoxText()
{
    return PageFrame::BoxText(CBrennToolsMenu::ERROR_DIALOG_ID);
}

}  // namespace toolstest
