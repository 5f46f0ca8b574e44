/*
 * Supplies the menu tests with their frame, flags and input helpers. SetUp opens a frame whose
 * makePage builds a menu for its page id, Open keeps the resulting menu, and Press sends it a
 * command and lets the frame handle what follows. BoxText and BoxTitle then read the error dialog
 * that the press may have raised.
 */
#include "module-ui/tools/sdh/tests/support/SdhMenuTest.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"

#include "module-ui/aux-pages/BrennUiScheme.h"
#include <iterator>

namespace sdhmenutest {

namespace {

CBoolParameter** const kPlanted[] = {
    ppParamRxSdhContains,    ppParamTxSdhContains,     ppParamTxTransparentThru, ppParamTxDropInsertThru,
    ppParamRxSdhTu12,        ppParamRxSdhTu11,         ppParamSonetMode,         ppParamRxSdhLine,
    ppParamTxSdhLine,        ppParamRxContains56k1m5,  ppParamTxContains56k1m5,  ppParamRxContains64k1m5,
    ppParamTxContains64k1m5, ppParamRxContains64k2m,   ppParamTxContains64k2m,   ppParamRxSdhStm1o,
    ppParamTxSdhStm1o,       ppParamRxPrbsOos,         ppParamMeasure,           ppParamJitterNormalMode,
    ppParamWander,           ppJitterMeasParamMeasure, ppWanderMeasParamMeasure,
};

// Both switches are in kPlanted as well, so they are planted like the other flags and can also be
// made to refuse.
CBoolParameter** const kTrialSwitches[] = {ppParamJitterNormalMode, ppParamWander};

}  // namespace

CMainPage* CMenuFrame::makePage(int pageId)
{
    switch (pageId) {
    case 41112: return new CBrennSdhTools("SDH/SONET Tools", port);
    case 41210: return new CBrennSdhJitWanTools("SDH/SONET Tools>Jitter/Wander", port);
    default: return nullptr;
    }
}

CFlagBoard::CFlagBoard()
    : pagetest::CFlagBoard({std::begin(kPlanted), std::end(kPlanted)},
                           {std::begin(kTrialSwitches), std::end(kTrialSwitches)})
{
}

void SetMenuButtonSize()
{
    g_stUIScheme.secondItemWidth = 240;
    g_stUIScheme.secondItemHeight = 80;
    InitBrennProfiles();
}

void MenuFrame::SetUp()
{
    FrameworkTest::SetUp();
    m_frame = OpenFrame<CMenuFrame>();
    SetMenuButtonSize();
}

CBrennSdhMenu* MenuFrame::Open(int menuId, int port)
{
    // A page of another type gives null here, and Press uses the pointer unchecked, so a case must
    // have opened a menu first.
    m_menu = dynamic_cast<CBrennSdhMenu*>(OpenPage(menuId, port));
    return m_menu;
}

void MenuFrame::Press(unsigned int id, unsigned int code)
{
    // The menu has to return 0 for the command; the pump then handles what the press left queued.
    EXPECT_EQ(m_menu->onCommand(id, code, nullptr), 0);
    kit_test_pump();
}

std::string MenuFrame::BoxText()
{
    return PageFrame::BoxText(CBrennSdhMenu::ERROR_DIALOG_ID);
}

std::string MenuFrame::BoxTitle()
{
    CDialog* box = Popup(CBrennSdhMenu::ERROR_DIALOG_ID);
    // Zeroed so that a missing box gives an empty title.
    char buf[64] = {};
    if (box)
        box->getCaption(buf, sizeof buf);
    return buf;
}

}  // namespace sdhmenutest
