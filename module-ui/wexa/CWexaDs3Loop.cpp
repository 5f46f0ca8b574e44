#include "module-ui/wexa/CWexaDs3Loop.h"

#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/loop/CDs3LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs3LoopDetailsBox.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// The loop box: thick border, size class 2.
constexpr DWORD kBoxFlags = 0x3020;

}  // namespace

const char* const CWexaDs3Loop::sLoopTypeString[CONTROLS] = {"NIU", "LINE"};

const _QUOR_CTRLDATA* CWexaDs3Loop::controls()
{
    static const _QUOR_CTRLDATA table[CONTROLS] = {
#define DS3_LOOP_CONTROL(Id, X, Y, W, H, Caption) \
    {"vcheckbox", WS_VISIBLE, X, Y, W, H, Id, Caption, nullptr, nullptr, 0, nullptr},
#include "module-ui/wexa/WexaDs3LoopControls.def"
#undef DS3_LOOP_CONTROL
    };
    return table;
}

CWexaDs3Loop::CWexaDs3Loop(const char*, int port) : CWexaLoopPage(g_pDS3LoopStr, CONTROLS, controls(), port) {}

CWexaDs3Loop::~CWexaDs3Loop() = default;

CToolBox* CWexaDs3Loop::allocToolBox()
{
    return new CDs3LoopToolBox(m_iPort, "Ds3Looptoolbox", this);
}

int CWexaDs3Loop::onInitChild()
{
    initChoices(ppParamTx45MLoopType[m_iPort], 101, CONTROLS);
    return 0;
}

int CWexaDs3Loop::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code == 0 && (id == CDs3LoopToolBox::ID_LOOP_UP || id == CDs3LoopToolBox::ID_LOOP_DOWN)) {
        if (refuseWhileMeasuring())
            return 0;
        const bool up = id == CDs3LoopToolBox::ID_LOOP_UP;
        auto* box = new CWexaDs3LoopDetailsBox(m_iPort, up);
        // Its destructor stops what its creation may have started.
        if (!box->show(up ? LOOP_UP_DIALOG_ID : LOOP_DOWN_DIALOG_ID, kBoxFlags, 0, 0))
            delete box;
        return 0;
    }
    if (id == 101 || id == 102) {
        if (setValue(ppParamTx45MLoopType[m_iPort], static_cast<int>(id) - 101)) {
            resetToolBox(-1);
            recreateChild(0);
        }
    }
    return 0;
}
