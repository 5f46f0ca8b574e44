#include "platform-ui/bluetooth/KestaBlueToothPage.h"

#include "base/qolog.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/bluetooth/KestaBTHDevConnectDlg.h"
#include "platform-ui/bluetooth/KestaBlueToothTabs.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Device.h"
#include "platform-ui/shell/pages/KestaSettingPage.h"
#include "store/StoreWire.h"
#include "store/features/KestaBthHelpers.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr int kScanSetupSize = 28;
// The pair setup's device address and the two bytes after it.
constexpr int kPairAddress = 12, kPairAddressSpan = 8;
// The scan record's device name, to the record's end.
constexpr int kScanName = 40, kScanRecordSize = 296;
constexpr int kInfoDialog = 30034, kNoAddressBox = 30073, kServiceDialog = 30071;
// The large dialog size: six rows, or two service records, and the page box.
constexpr DWORD kLargeDialog = 0x10;
constexpr int kTopBarIcon = 30138, kIpToolsPage = 31101;
// Hidden, the push button's own style bits.
constexpr DWORD kButtonStyle = 0x10002;

}  // namespace

int CKestaBlueToothPage::sendScanSetup(int start)
{
    unsigned char* setup = m_pBthClient ? m_pBthClient->getSetupPtr_Scan() : nullptr;
    if (!setup)
        return 0;
    qostore_put32(setup, start);
    qostore_put32(setup + 4, 0);
    CClientOBJ_base::sendTestCommand(10502, 0, setup, kScanSetupSize, this);
    return 1;
}

CKestaBlueToothPage::CKestaBlueToothPage(const char* name)
    : CMainPage(name, 3,
                std::initializer_list<_QUORCTRL_TABCONTROLITEM>{{IDT_DEVICE, g_strBTHDevices, -1},
                                                                {IDT_SCAN, g_strBTHScan, -1},
                                                                {IDT_CONNECT, g_strBTHConnection, -1}}
                    .begin()),
      m_iPortID(PORT_ID), m_pBthClient(CKestaBlueTooth_Base::bthClient())
{
}

CToolBox* CKestaBlueToothPage::allocToolBox()
{
    return new (std::nothrow) CKestaBlueToothtlBox(g_strMenuEntry_Tools, this);
}

int CKestaBlueToothPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strKestaHome, g_strKestaUtilities, g_strKestaSettings,
                      g_strSet_Bluetooth);
    return 1;
}

int CKestaBlueToothPage::isNeedMaintain(int, int type, int* value)
{
    const bool need = type == 20000 || type == 20500 || type == 20503;
    if (value)
        *value = need ? 0 : -1;
    return need ? 1 : 0;
}

int CKestaBlueToothPage::currentTabID()
{
    for (int id : {IDT_DEVICE, IDT_SCAN, IDT_CONNECT})
        if (getChild(id))
            return id;
    return 0;
}

CKestaBlueTooth_Base* CKestaBlueToothPage::getTestTab()
{
    const int id = currentTabID();
    return id ? dynamic_cast<CKestaBlueTooth_Base*>(getChild(id)) : nullptr;
}

int CKestaBlueToothPage::isAbleClose(int force)
{
    CKestaBlueTooth_Base* tab = getTestTab();
    const int able = tab ? tab->isAbleClose(force) : 1;
    if (!able && !force)
        popCloseDialog();
    return able;
}

const char* CKestaBlueToothPage::getCloseTitle()
{
    CKestaBlueTooth_Base* tab = getTestTab();
    return tab ? tab->getCloseTitle() : nullptr;
}

const char* CKestaBlueToothPage::getCloseInfo()
{
    CKestaBlueTooth_Base* tab = getTestTab();
    return tab ? tab->getCloseInfo() : nullptr;
}

int CKestaBlueToothPage::onPopupClosed(int id, int result)
{
    if (id == CMainFrame::IDD_UILIB_CLOSEPAGE && result == IDYES)
        continueClosePage(1);
    return 0;
}

// ---- the tabs ----

CKestaBlueTooth_Base* CKestaBlueToothPage::allocDeviceUI(int)
{
    return new (std::nothrow) CKestaBlueTooth_Device(g_strBTHDevices, m_iPortID);
}

CKestaBlueTooth_Base* CKestaBlueToothPage::allocScanUI(int flag)
{
    return new (std::nothrow) CKestaBlueTooth_Scan(g_strBTHScan, m_iPortID, flag);
}

CKestaBlueTooth_Base* CKestaBlueToothPage::allocConnectionUI(int flag)
{
    return new (std::nothrow) CKestaBlueTooth_Connect(g_strBTHConnection, m_iPortID, flag);
}

int CKestaBlueToothPage::createTab(int id, CKestaBlueTooth_Base* tab)
{
    if (!tab) {
        quorlog(0, "alloc control data for tab %d failed!", id);
        return -1;
    }
    return placeChild(tab, id);
}

int CKestaBlueToothPage::createDeviceUI(int flag)
{
    deleteDeviceUI();
    return createTab(IDT_DEVICE, allocDeviceUI(flag));
}

int CKestaBlueToothPage::createScanUI(int flag)
{
    deleteScanUI();
    return createTab(IDT_SCAN, allocScanUI(flag));
}

int CKestaBlueToothPage::createConnectionUI(int flag)
{
    deleteConnectionUI();
    return createTab(IDT_CONNECT, allocConnectionUI(flag));
}

int CKestaBlueToothPage::onCreateChild()
{
    CMainPage::onCreateChild();
    createDeviceUI(1);
    setCurTabById(IDT_DEVICE);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaBlueToothPage::onTabChangeNotify(int id, int)
{
    const int current = currentTabID();
    if (id == current)
        return 0;
    if (current)
        deleteChildWindow(current);
    switch (id) {
    case IDT_DEVICE: createDeviceUI(0); break;
    case IDT_SCAN: createScanUI(0); break;
    case IDT_CONNECT: createConnectionUI(0); break;
    default: break;
    }
    if (id >= IDT_DEVICE && id <= IDT_CONNECT)
        setCurTabById(id);
    else
        setCurTabByIndex(-1);
    resetToolBox(-1);
    return 0;
}

int CKestaBlueToothPage::onMaintain(int code)
{
    if (CKestaBlueTooth_Base* tab = getTestTab())
        postWndMessage(tab, MSG_MAINTAIN, 0, code);
    resetToolBox(-1);
    return 0;
}

int CKestaBlueToothPage::onTestReport(int type, int port, void* data, int size)
{
    int result = 0;
    if (!data && size > 0)
        result = 1;
    else if (!m_pBthClient)
        result = 2;
    if (result) {
        quorlog(1, "report %d dropped(ret=%d)", type, result);
        return 0;
    }
    if (type != 20502 && type != 20503)
        return 0;
    m_pBthClient->addDataReport(port, type, data, size);
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    if (type == 20503 && g_pQUORMainFrame)
        g_pQUORMainFrame->resetTopBar(kTopBarIcon);
    return 1;
}

int CKestaBlueToothPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    static const struct {
        unsigned int id;
        int (CKestaBlueToothPage::*action)();
    } kActions[] = {
#define KESTA_BTH_BUTTON(id, caption, image, row, action) {id, &CKestaBlueToothPage::action},
#include "platform-ui/bluetooth/KestaBthButtons.def"
#undef KESTA_BTH_BUTTON
    };
    for (const auto& a : kActions)
        if (a.id == id)
            (this->*a.action)();
    return 0;
}

// ---- the page's actions ----

void CKestaBlueToothPage::focusTab(int keep)
{
    const int current = currentTabID();
    for (int id : {IDT_DEVICE, IDT_SCAN, IDT_CONNECT})
        if (id != keep)
            deleteChildWindow(id);
    if (current != keep) {
        if (keep == IDT_SCAN)
            createScanUI(1);
        else
            createConnectionUI(1);
        setCurTabById(keep);
    }
    if (CKestaBlueTooth_Base* tab = getTestTab())
        tab->switchToStatusTab();
}

int CKestaBlueToothPage::bthStartScan()
{
    focusTab(IDT_SCAN);
    if (!m_pBthClient)
        return 0;
    if (CKestaResultOBJ_BTHScan* scan = m_pBthClient->getScanRetOBJ()) {
        scan->cleanOBJ();
        scan->initOBJ(nullptr);
    }
    if (unsigned char* pair = m_pBthClient->getSetupPtr_Pair())
        std::memset(pair + kPairAddress, 0, kPairAddressSpan);
    sendScanSetup(1);
    return 0;
}

int CKestaBlueToothPage::bthStopScan()
{
    sendScanSetup(0);
    return 0;
}

int CKestaBlueToothPage::bthStartPair()
{
    focusTab(IDT_CONNECT);
    doSendBthPair(m_iPortID, this, 1);
    return 0;
}

int CKestaBlueToothPage::bthStopPair()
{
    unsigned char zeros[KESTA_BTH_PAIRSETUP_SIZE] = {};
    CClientOBJ_base::sendTestCommand(10504, 0, zeros, sizeof zeros, this);
    return 0;
}

int CKestaBlueToothPage::bthUnPair()
{
    focusTab(IDT_CONNECT);
    doSendBthUnPair(m_iPortID, this);
    return 0;
}

int CKestaBlueToothPage::bthNetDialUp()
{
    int32_t port = m_iPortID;
    if (g_pQUORMainFrame)
        g_pQUORMainFrame->gotoPage(kIpToolsPage, &port, sizeof port, 1, 0, 0);
    return 0;
}

void CKestaBlueToothPage::serviceTitle(char* title, size_t size, const char* name, const char* what)
{
    if (!title || !size)
        return;
    const size_t fixed = std::strlen("[] ") + std::strlen(what);
    const size_t room = size > fixed + 1 ? size - fixed - 1 : 0;
    std::snprintf(title, size, "[%.*s] %s", static_cast<int>(room), name, what);
}

int CKestaBlueToothPage::bthServicesDetect()
{
    CKestaResultOBJ_BTHScan* scan = m_pBthClient ? m_pBthClient->getScanRetOBJ() : nullptr;
    const int index = scan ? scan->getScanSelIndex() : -1;
    const unsigned char* record = index >= 0 ? scan->getScanRetData(index) : nullptr;
    if (!record)
        return 0;
    // The name ends at its zero byte or at the record's end.
    char name[kScanRecordSize - kScanName + 1] = {};
    std::memcpy(name, record + kScanName, sizeof name - 1);
    char title[TITLE_SIZE];
    serviceTitle(title, sizeof title, name, g_strBTHSrvDetect);
    auto* dialog = new (std::nothrow) CKestaBTHSrvDetectDlg(title, m_iPortID);
    if (!dialog)
        return 0;
    if (!dialog->show(kServiceDialog, kLargeDialog, 0, 0)) {
        delete dialog;
        return 0;
    }
    dialog->bthServiceDetectStart();
    return 0;
}

// ---- class-level requests ----

int CKestaBlueToothPage::doSendBthPair(int, CWnd* reply, int noKey)
{
    CKestaClientOBJ_Bluetooth* client = CKestaBlueTooth_Base::bthClient();
    const unsigned char* setup = client ? client->getSetupPtr_Pair() : nullptr;
    if (!setup || !_bth_badddr_isvalid(setup + kPairAddress)) {
        if (g_pQUORMainFrame)
            g_pQUORMainFrame->modalInfoDialog(kNoAddressBox, g_strError, g_strBTHNoAddress, MB_OK, 0, g_pQUORMainFrame,
                                              0, 0);
        return 0;
    }
    client->pairDevice(reply, noKey);
    return 1;
}

int CKestaBlueToothPage::doSendBthUnPair(int, CWnd* reply)
{
    CKestaClientOBJ_Bluetooth* client = CKestaBlueTooth_Base::bthClient();
    if (!client)
        return 0;
    client->unpairDevice(reply);
    return 1;
}

int CKestaBlueToothPage::gotoBlueToothPage()
{
    return KestaBTHUI_Settings_gotoBlueToothPage();
}

int CKestaBlueToothPage::modalBlueToothInfo()
{
    if (auto* dialog = new (std::nothrow) CKestaBTHDevConnectDlg("Bluetooth Device Infomation", PORT_ID, 0, 0))
        dialog->modal(kInfoDialog, 0, 0, 0);
    return 1;
}

// ---- the tool box ----

int CKestaBlueToothtlBox::createTools()
{
    int ret = CToolBox::createTools();
    static const struct {
        int id;
        const char* const* caption;
        const char* image;
        int row;
    } kButtons[] = {
#define KESTA_BTH_BUTTON(id, caption, image, row, action) {id, &caption, image, row},
#include "platform-ui/bluetooth/KestaBthButtons.def"
#undef KESTA_BTH_BUTTON
    };
    for (const auto& b : kButtons) {
        if (ret != 0)
            break;
        if (!addToolButton(b.id, *b.caption, b.image, toolRowTop(b.row), kButtonStyle))
            ret = -1;
    }
    return ret;
}

int CKestaBlueToothtlBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    auto* page = dynamic_cast<CKestaBlueToothPage*>(m_pOwner);
    CKestaBlueTooth_Base* tab = page ? page->getTestTab() : nullptr;
    for (int i = 0; i < g_iKestaBthToolCount; ++i) {
        const SKestaBthTool& t = g_stKestaBthTools[i];
        if (id >= 0 && id != t.id)
            continue;
        CWnd* button = getChild(t.id);
        if (!button)
            continue;
        const int shown = tab && (tab->*t.ask)();
        if ((button->isWindowVisible(0) != 0) != (shown != 0))
            button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    }
    return 0;
}
