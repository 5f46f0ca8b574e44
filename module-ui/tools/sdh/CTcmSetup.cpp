/*
 * Runs the TCM page with one sheet at a time: changing the tab deletes the sheet of the old tab
 * and builds that of the new one. The sheet pointers are null whenever no sheet exists, and the
 * update and delete paths rely on that.
 */
#include "module-ui/tools/sdh/CTcmSetup.h"

#include "base/qolog.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

using namespace sdhtools;

namespace {

constexpr int kDbg2 = 5;

// The page starts with the HP tab alone; onCreateChild adds the LP tab.
const _QUORCTRL_TABCONTROLITEM kHpTab[1] = {{CTcmSetup::TAB_HP, g_pHpStrSdh, -1}};
const _QUORCTRL_TABCONTROLITEM kLpTab = {CTcmSetup::TAB_LP, g_pLpStrSdh, -1};

}  // namespace

CTcmSetup::CTcmSetup(int port) : CConfigPage(g_pTCMTasksStr, 1, kHpTab), m_nPort(portOf(port)) {}

int CTcmSetup::getTopNavigationText(char* buffer, size_t size)
{
    if (buffer)
        std::snprintf(buffer, size, "%s", g_pSdhToolsTcmNavStr);
    return 1;
}

// Any earlier sheet is dropped first, so a repeated call leaks none. The sheet starts one strip
// height below the top and leaves another free at the bottom: a client area 300 high gives a sheet
// 240 high at offset 30.
int CTcmSetup::create(CTcmSheet*& field, bool hp, int id)
{
    drop(field);
    field = new CTcmSheet(m_nPort, hp);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    field->createWindow(rc.left, rc.top + STRIP_HEIGHT, rc.right - rc.left, rc.bottom - rc.top - 2 * STRIP_HEIGHT, id,
                        this, WS_VISIBLE, 0);
    return 0;
}

int CTcmSetup::drop(CTcmSheet*& field)
{
    delete field;  // its window goes with it
    field = nullptr;
    return 0;
}

int CTcmSetup::createHp()
{
    return create(m_pHp, true, TAB_HP);
}

int CTcmSetup::createLp()
{
    return create(m_pLp, false, TAB_LP);
}

int CTcmSetup::deleteHp()
{
    return drop(m_pHp);
}

int CTcmSetup::deleteLp()
{
    return drop(m_pLp);
}

int CTcmSetup::onCreateChild()
{
    // Read once per window creation; a later change of the signal does not add or remove the tab
    // here.
    if (reads(ppParamRxSdhLp[m_nPort]))
        addTab(&kLpTab, 1);
    createHp();
    setCurTabByIndex(0);
    updateWindow(1);
    return CConfigPage::onCreateChild();
}

int CTcmSetup::onDeleteChild(int deleteAll)
{
    // The base deletes these with their windows: nothing may find them after.
    for (CTcmSheet** field : {&m_pHp, &m_pLp})
        if (*field && (deleteAll || isNeedRecreate(*field)))
            *field = nullptr;
    return CConfigPage::onDeleteChild(deleteAll);
}

// The old tab is read from the control before setCurTabById changes it. Going from 201 to 202
// deletes the HP sheet, creates the LP sheet and selects 202; choosing the current tab again keeps
// its sheet. The result is 0 either way.
int CTcmSetup::onTabChangeNotify(int newTab, int)
{
    quorlog(kDbg2, "start ...");
    int current = -1, index = -1;
    getCurTab(&current, &index);
    const int already = current == newTab ? 1 : 0;
    if (!already) {
        if (current == TAB_HP)
            deleteHp();
        else if (current == TAB_LP)
            deleteLp();
        if (newTab == TAB_HP)
            createHp();
        else if (newTab == TAB_LP)
            createLp();
        setCurTabById(newTab == TAB_HP || newTab == TAB_LP ? newTab : -1);
    }
    quorlog(kDbg2, "done!(ret=%d)", already);
    return 0;
}

int CTcmSetup::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        // Either pointer may be null, as only the current tab has a sheet.
        if (m_pLp)
            m_pLp->updateData();
        if (m_pHp)
            m_pHp->updateData();
        return 0;
    }
    return CMainPage::onCommand(id, code, sender);
}
