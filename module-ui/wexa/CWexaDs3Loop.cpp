#include "module-ui/wexa/CWexaDs3Loop.h"

#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CCheckBox.h"
#include "module-ui/wexa/CDs3LoopToolBox.h"
#include "module-ui/wexa/CWexaDs3LoopDetailsBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// The error box: size class 3, plain border. The loop box: thick border,
// size class 2.
constexpr DWORD kErrorBoxFlags = 48;
constexpr DWORD kBoxFlags = 0x3020;

uint8_t group()
{
    return CGuiObject::getGroup();
}

template <class F>
int transact(CParameter* p, F writes)
{
    CParamManager* m = p ? p->getManager() : nullptr;
    if (!m)
        return 0;
    m->StartWrite(group());
    writes();
    if (m->Vote(group())) {
        m->Execute(group());
        return 1;
    }
    m->Recover(group());
    return 0;
}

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

CWexaDs3Loop::CWexaDs3Loop(const char*, int port)
    : CConfigPage(g_pDS3LoopStr, CONTROLS, controls()), m_iPort(port == 1 ? 1 : 0)
{
}

CWexaDs3Loop::~CWexaDs3Loop() = default;

CToolBox* CWexaDs3Loop::allocToolBox()
{
    return new CDs3LoopToolBox(m_iPort, "Ds3Looptoolbox", this);
}

bool CWexaDs3Loop::Test(CEnumParameter* p, int value)
{
    CParamManager* m = p ? p->getManager() : nullptr;
    if (!m)
        return false;
    m->StartWrite(group());
    p->Write(value, group());
    const bool accepted = m->Test(group(), nullptr);
    m->Recover(group());
    return accepted;
}

int CWexaDs3Loop::setValue(CEnumParameter* p, int value)
{
    if (!p || p->Read(group()) == value)
        return 0;
    return transact(p, [&] { p->Write(value, group()); });
}

int CWexaDs3Loop::setValue(CBoolParameter* p, bool value)
{
    if (!p || p->Read(group()) == value)
        return 0;
    return transact(p, [&] { p->Write(value, group()); });
}

int CWexaDs3Loop::onInitChild()
{
    CEnumParameter* type = ppParamTx45MLoopType[m_iPort];
    const bool valid = type && type->IsValid(group());
    const int now = type ? type->Read(group()) : -1;
    for (int value = 0; value < CONTROLS; ++value) {
        CWnd* w = getChild(101 + value);
        if (!w)
            continue;
        w->enableWindow(valid && Test(type, value) ? 1 : 0);
        if (auto* box = dynamic_cast<CCheckBox*>(w))
            box->setChecked(now == value ? 1 : 0);
    }
    return 0;
}

int CWexaDs3Loop::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code == 0 && (id == CDs3LoopToolBox::ID_LOOP_UP || id == CDs3LoopToolBox::ID_LOOP_DOWN)) {
        CBoolParameter* measure = ppParamMeasure[m_iPort];
        if (measure && measure->Read(group())) {
            popInfoDialog(ERROR_DIALOG_ID, g_pBrennErrorStr, g_pMeasurementInProgressStr, 0, 0, nullptr, kErrorBoxFlags,
                          0);
            return 0;
        }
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
