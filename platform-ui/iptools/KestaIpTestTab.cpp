// The base of the IP test tabs with a setup and a result sub-tab.
#include "platform-ui/iptools/KestaIpTestTab.h"

#include "client/KestaClientOBJ_base.h"
#include "platform-ui/iptools/KestaIpTestSteps.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "store/KestaStore_Result.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// The texts are the loaded language's when the tab is made.
std::array<_QUORCTRL_TABCONTROLITEM, 2> subTabs(const SIpTestTab& row)
{
    return {{{row.setupId, row.setupCaption, -1}, {row.resultId, row.resultCaption, -1}}};
}

}  // namespace

CKestaIpTestTab::CKestaIpTestTab(const char* name, int port, const SIpTestTab& row)
    : CKestaIpTools_Base(name, port, 2, subTabs(row).data()), m_row(row)
{
}

int CKestaIpTestTab::createSetupUI()
{
    return kestaIpTestCreateSub(this, allocSetupWnd(), m_row.setupId, m_row.subTabWord);
}

int CKestaIpTestTab::deleteSetupUI()
{
    return deleteChildWindow(m_row.setupId);
}

int CKestaIpTestTab::createResultUI()
{
    return kestaIpTestCreateSub(this, allocResultWnd(), m_row.resultId, m_row.subTabWord);
}

int CKestaIpTestTab::deleteResultUI()
{
    return deleteChildWindow(m_row.resultId);
}

int CKestaIpTestTab::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    int32_t shown = 0;
    if (m_row.subTabWord >= 0)
        kestaIpToolsGetUIWord(m_pUISettings, m_row.subTabWord, &shown);
    if (shown == m_row.resultId)
        createResultUI();
    else
        createSetupUI();
    setCurTabById(shown == m_row.resultId ? m_row.resultId : m_row.setupId);
    return 0;
}

int CKestaIpTestTab::onClose()
{
    if (m_bRunning)
        stopTest();
    return CKestaIpTools_Base::onClose();
}

int CKestaIpTestTab::onTabChangeNotify(int id, int index)
{
    const int current = getChild(m_row.setupId) ? m_row.setupId : getChild(m_row.resultId) ? m_row.resultId : 0;
    if (id == current)
        return 0;
    deleteSetupUI();
    deleteResultUI();
    if (id == m_row.setupId)
        createSetupUI();
    else if (id == m_row.resultId)
        createResultUI();
    else
        index = -1;
    setCurTabByIndex(index);
    return 0;
}

int CKestaIpTestTab::switchToResultTab()
{
    deleteSetupUI();
    createResultUI();
    setCurTabById(m_row.resultId);
    return 0;
}

int CKestaIpTestTab::updateResults()
{
    resetToolBox(-1);
    for (int id : {m_row.setupId, m_row.resultId})
        if (CWnd* sub = getChild(id))
            postWndMessage(sub, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaIpTestTab::isAbleClose(int force)
{
    return force || !m_bRunning ? 1 : 0;
}

CStoreOBJ_base* CKestaIpTestTab::getSavingOBJ(char* name, size_t size)
{
    if (name)
        std::snprintf(name, size, "%s", m_row.resultName);
    return savingObject();
}

CStoreOBJ_base* CKestaIpTestTab::savingObject()
{
    return m_pTestClient ? m_pTestClient->getResultOBJ() : nullptr;
}

int CKestaIpTestTab::saveResultBegin(CStoreOBJ_base* result, const char* name)
{
    CKestaIpTools_Base::saveResultBegin(result, name);
    if (auto* store = dynamic_cast<CKestaStore_Result*>(result))
        if (m_pTestClient)
            if (const void* setup = m_pTestClient->getMeasSetupPtr())
                store->setResult_meassetup(setup);
    return 0;
}
