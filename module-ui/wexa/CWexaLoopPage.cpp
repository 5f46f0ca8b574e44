#include "module-ui/wexa/CWexaLoopPage.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CCheckBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// The error box: size class 3, plain border.
constexpr DWORD kErrorBoxFlags = 48;

uint8_t group()
{
    return CGuiObject::getGroup();
}

}  // namespace

CWexaLoopPage::CWexaLoopPage(const char* title, int controls, const _QUOR_CTRLDATA* table, int port)
    : CConfigPage(title, controls, table), m_iPort(port == 1 ? 1 : 0)
{
}

bool CWexaLoopPage::Test(CEnumParameter* p, int value)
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

int CWexaLoopPage::beginWrite(CParameter* p)
{
    CParamManager* m = p ? p->getManager() : nullptr;
    if (!m)
        return 0;
    m->StartWrite(group());
    return 1;
}

int CWexaLoopPage::endWrite(CParameter* p)
{
    CParamManager* m = p->getManager();
    if (m->Vote(group())) {
        m->Execute(group());
        return 1;
    }
    m->Recover(group());
    return 0;
}

int CWexaLoopPage::setValue(CEnumParameter* p, int value)
{
    if (!p || p->Read(group()) == value)
        return 0;
    return transact(p, [&] { p->Write(value, group()); });
}

int CWexaLoopPage::setValue(CBoolParameter* p, bool value)
{
    if (!p || p->Read(group()) == value)
        return 0;
    return transact(p, [&] { p->Write(value, group()); });
}

bool CWexaLoopPage::refuseWhileMeasuring()
{
    CBoolParameter* measure = ppParamMeasure[m_iPort];
    if (!measure || !measure->Read(group()))
        return false;
    popInfoDialog(ERROR_DIALOG_ID, g_pBrennErrorStr, g_pMeasurementInProgressStr, 0, 0, nullptr, kErrorBoxFlags, 0);
    return true;
}

void CWexaLoopPage::initChoices(CEnumParameter* p, int first, int count)
{
    const bool valid = p && p->IsValid(group());
    const int now = p ? p->Read(group()) : -1;
    for (int value = 0; value < count; ++value) {
        CWnd* w = getChild(first + value);
        if (!w)
            continue;
        w->enableWindow(valid && Test(p, value) ? 1 : 0);
        if (auto* box = dynamic_cast<CCheckBox*>(w))
            box->setChecked(now == value ? 1 : 0);
    }
}
