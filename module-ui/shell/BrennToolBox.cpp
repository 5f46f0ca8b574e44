#include "module-ui/shell/BrennToolBox.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CInjLabel.h"
#include "module-ui/shell/BrennEdition.h"
#include "module-ui/widgets/CGuiObject.h"

#include <algorithm>
#include <initializer_list>

namespace {

enum ESkin { kGreen, kRed, kOrange, kGray, kDefault };

struct STool {
    int row;
    int id;
    const char* caption;
    ESkin skin;
};

const STool kTools[] = {
#define TOOL(Row, Id, Caption, Skin) {Row, Id, Caption, Skin},
#include "module-ui/shell/BrennToolButtons.def"
#undef TOOL
};

const char* skinImage(ESkin skin)
{
    switch (skin) {
    case kGreen: return g_pBrennuiSetup->image[BRENNUI_BUTTON_GREEN];
    case kRed: return g_pBrennuiSetup->image[BRENNUI_BUTTON_RED];
    case kOrange: return g_pBrennuiSetup->image[BRENNUI_BUTTON_ORANGE];
    case kGray: return g_pBrennuiSetup->image[BRENNUI_BUTTON_GRAY];
    default: return g_stUIScheme.pageButtonImage;
    }
}

// A missing parameter (its block not built) reads false.
template <class TParam>
bool readBool(TParam* const* array, int port)
{
    TParam* p = array[port];
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

bool onPage(int page, std::initializer_list<int> ids)
{
    return page != 0 && std::find(ids.begin(), ids.end(), page) != ids.end();
}

}  // namespace

int CBrennToolBox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    const bool wexa = BrennIsWexaEdition();
    for (const STool& t : kTools) {
        const char* caption = t.id == ID_INJECTION && wexa ? "Set Injection" : t.caption;
        if (!addToolButton(t.id, caption, skinImage(t.skin), toolRowTop(t.row + 1), 0x10002))
            return -1;
    }
    return 0;
}

int CBrennToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    CMainFrame* frame = AfxGetMainFrame();
    CMainPage* top = frame ? frame->getMainPage(0) : nullptr;
    const int page = top ? top->getID() : 0;
    const int port = CGuiObject::getCurrentPort() == 1 ? 1 : 0;
    const bool wexa = BrennIsWexaEdition();
    const bool measuring = readBool(ppParamMeasure, port);
    const bool bertPage = onPage(page, {41167, 41176, 41186});
    const bool errorValid = readBool(ppParamTxInjErrorTypeValid, port);
    const bool alarmValid = readBool(ppParamTxInjAlarmTypeValid, port);
    const bool optical = readBool(ppParamTxOptical, port);
    const bool laser = readBool(ppParamTxSdhLaser, port);
    const bool dual = g_nTestMode == 2;

    auto show = [this](int button, bool visible) {
        CWnd* w = getChild(button);
        if (w && (w->isWindowVisible(0) != 0) != visible)
            w->showWindow(visible ? SW_SHOW : SW_HIDE, 0);
        return w;
    };
    if (CWnd* b = show(ID_START, !measuring))
        b->setCaption(bertPage ? "Start BERT" : "Start");
    if (CWnd* b = show(ID_STOP, measuring))
        b->setCaption(bertPage ? "Stop BERT" : "Stop");
    // A null name (no choice the tables know) leaves the caption.
    if (CWnd* b = show(ID_ERROR, errorValid); b && wexa)
        if (const char* name = CInjLabel::getErrorType(port))
            b->setCaption(name);
    if (CWnd* b = show(ID_ALARM, alarmValid); b && wexa)
        if (const char* name = CInjLabel::getAlarmType(port))
            b->setCaption(name);
    show(ID_INJECTION, errorValid || alarmValid);
    show(40391, wexa && page == 41161);
    show(40392, wexa && page == 41171);
    show(40393, wexa && page == 41181);
    show(40351, optical && !laser);
    show(40352, optical && laser);
    show(40353, readBool(ppParamTx1m5Line, port));
    show(40354, readBool(ppParamTx45mLine, port) && readBool(ppParamTx45MCBit, port));
    show(40371, onPage(page, {41544, 41545, 41546}));
    show(40372, onPage(page, {41521, 41522, 41523}));
    show(40377, onPage(page, {41113, 41163, 41166, 41167, 41173, 41175, 41176, 41183, 41185, 41186}));
    show(40379, onPage(page, {41166, 41175, 41185}) && !measuring);
    show(40380, onPage(page, {41166, 41175}) && !measuring);
    show(40376, onPage(page, {41163, 41173, 41183}));
    if (dual) {
        const bool first = readBool(ppParamMeasure, 0), second = readBool(ppParamMeasure, 1);
        show(ID_START_ALL, !first && !second);
        show(ID_STOP_ALL, first && second);
    }
    return 0;
}
