// The Setup tab of the IP tools page and its misc form.
#include "platform-ui/iptools/KestaIpTools_Setup.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpTools_EthPortSetup.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr unsigned int kConnect = 30302, kDisconnect = 30303;
constexpr int kNetworkWord = 1, kPortWord = 2;

// Filled when the tab is made: the texts are the loaded language's.
_QUORCTRL_TABCONTROLITEM g_stSetupTabs[2];

const _QUORCTRL_TABCONTROLITEM* setupTabs()
{
    g_stSetupTabs[0] = {CKestaIpTools_Setup::IDC_NETWORK, g_strIPTLSetupNetwork, -1};
    g_stSetupTabs[1] = {CKestaIpTools_Setup::IDC_PORT, g_strIPTLSetupPort, -1};
    return g_stSetupTabs;
}

}  // namespace

CKestaIpTools_Setup::CKestaIpTools_Setup(const char* name, int port) : CKestaIpTools_Base(name, port, 2, setupTabs()) {}

CKestaIpTools_NetSetup* CKestaIpTools_Setup::allocNetUI()
{
    return new CKestaIpTools_NetSetup("Network", m_iPortID);
}

CTabControl* CKestaIpTools_Setup::allocPortUI()
{
    return new CKestaIpTools_EthPortSetup("Port", m_iPortID);
}

int CKestaIpTools_Setup::currentSubTab()
{
    if (getChild(IDC_NETWORK))
        return IDC_NETWORK;
    return getChild(IDC_PORT) ? IDC_PORT : 0;
}

int CKestaIpTools_Setup::createSubTab(int id)
{
    deleteChildWindow(id);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    CTabControl* tab = id == IDC_NETWORK ? allocNetUI() : allocPortUI();
    if (!tab) {
        quorlog(0, "alloc control data for sub-tab %d failed!", id);
        return -1;
    }
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, WS_VISIBLE, 0)) {
        delete tab;
        return -1;
    }
    if (m_pUISettings) {
        m_pUISettings->words[kNetworkWord] = id == IDC_NETWORK ? IDC_NETWORK : 0;
        m_pUISettings->words[kPortWord] = id == IDC_PORT ? IDC_PORT : 0;
    }
    return 0;
}

int CKestaIpTools_Setup::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    if (m_pUISettings && m_pUISettings->words[kPortWord] == IDC_PORT) {
        createSubTab(IDC_PORT);
        setCurTabByIndex(1);
    } else {
        createSubTab(IDC_NETWORK);
        setCurTabByIndex(0);
    }
    return 0;
}

int CKestaIpTools_Setup::onTabChangeNotify(int id, int index)
{
    const int current = currentSubTab();
    if (id == current)
        return 0;
    if (current)
        deleteChildWindow(current);
    if (id == IDC_NETWORK || id == IDC_PORT) {
        createSubTab(id);
        setCurTabByIndex(index);
    } else {
        setCurTabByIndex(-1);
    }
    return 0;
}

// Connect and disconnect from inside act as the tool box's buttons would.
int CKestaIpTools_Setup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if ((id == kConnect || id == kDisconnect) && getParent())
        postWndMessage(getParent(), MSG_COMMAND, MAKELONG(id, code), 0);
    return 0;
}

int CKestaIpTools_Setup::onMaintain(int arg)
{
    quorlog(2, "start ...");
    for (int id : {IDC_NETWORK, IDC_PORT})
        if (CWnd* child = getChild(id))
            postWndMessage(child, MSG_MAINTAIN, 0, arg);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

// ---- misc form ----

int CKestaMiscIpTools_Setup::isWithPortUI()
{
    return m_iPortID == 1006 ? 0 : 1;
}

CKestaIpTools_NetSetup* CKestaMiscIpTools_Setup::allocNetUI()
{
    return new CKestaMiscIpTools_NetSetup("Network", m_iPortID);
}

CTabControl* CKestaMiscIpTools_Setup::allocPortUI()
{
    if (m_iPortID == 1004)
        return KestaMiscIpTools_allocBluetoothPortUI(m_iPortID);
    if (m_iPortID == 1005)
        return KestaMiscIpTools_allocDatacardPortUI(m_iPortID);
    return CKestaIpTools_Setup::allocPortUI();
}
