#include "platform-ui/bluetooth/KestaBlueTooth_Scan.h"

#include "base/qolog.h"
#include "client/ClientOBJ_base.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWire.h"
#include "store/features/KestaBthHelpers.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr DWORD kStyle = 0x8000000;
constexpr DWORD kRadioStyle = kStyle | 0x10;
constexpr int kScanSetupSize = 28;
constexpr int kScanAddress = 32, kScanName = 40;
constexpr unsigned int kEditChanged = 61201, kProfileChanged = 60101;
constexpr int kEditText = 64;

}  // namespace

// ---- the tab ----

CKestaBlueTooth_Scan::CKestaBlueTooth_Scan(const char* caption, int port, int flag)
    : CKestaBlueTooth_SetupTab(caption, port, flag, "Result")
{
}

int CKestaBlueTooth_Scan::isAbleClose(int force)
{
    if (force)
        return 1;
    return isAbleScanStop() ? 0 : 1;
}

int CKestaBlueTooth_Scan::onClose()
{
    if (isAbleScanStop()) {
        unsigned char stop[kScanSetupSize] = {};
        CClientOBJ_base::sendTestCommand(10502, 0, stop, sizeof stop, getParent());
    }
    return CKestaBlueTooth_SetupTab::onClose();
}

int CKestaBlueTooth_Scan::createSetupUI()
{
    return remakeView<CKestaBlueTooth_ScanSetup>(IDC_SETUP, "Setup");
}

int CKestaBlueTooth_Scan::createResultUI()
{
    return remakeView<CKestaBlueTooth_ScanResult>(IDC_RESULT, "Result");
}

// ---- the result view ----

CKestaBlueTooth_ScanResult::CKestaBlueTooth_ScanResult(const char* caption, int port)
    : CKestaBlueTooth_PagedView(caption, port), m_pScanRet(getBthClient() ? getBthClient()->getScanRetOBJ() : nullptr)
{
}

int CKestaBlueTooth_ScanResult::getSubHBoxInfo(int* current, int* count)
{
    if (!m_pScanRet)
        return CKestaBlueTooth_Base::getSubHBoxInfo(current, count);
    int pages = (m_pScanRet->getScanRetValid() + ROWS - 1) / ROWS;
    if (pages < 1)
        pages = 1;
    return pageInfo(pages, current, count);
}

int CKestaBlueTooth_ScanResult::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int R = g_stUIScheme.rowHeight;
    const int width = rc.right - rc.left;
    const int radioW = R, nameW = (width - radioW - R) * 55 / 100, addrW = width - radioW - R - nameW;
    const int x0 = rc.left + R / 2, xName = x0 + radioW, xAddr = xName + nameW;
    const DWORD notify = kStyle | QSS_NOTIFY | QSS_VCENTER;
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back({"quorstatic", kStyle | QSS_VCENTER, x0, rc.top, width - R, R, IDC_STATUS, g_strBTHScanStatus,
                     nullptr, nullptr, 0, nullptr});
    table.push_back(
        {"quorstatic", kStyle, xName, rc.top + R, nameW, R, 0, "Device Name", nullptr, nullptr, 0, nullptr});
    table.push_back(
        {"quorstatic", kStyle, xAddr, rc.top + R, addrW, R, 0, "Device Address", nullptr, nullptr, 0, nullptr});
    for (int r = 0; r < ROWS; ++r) {
        const int y = rc.top + (2 + r) * R;
        table.push_back({"vradiobox", kRadioStyle, x0, y, radioW, R, radioId(r), "", nullptr, nullptr, 0, nullptr});
        table.push_back({"quorstatic", notify, xName, y, nameW, R, nameId(r), "", nullptr, nullptr, 0, nullptr});
        table.push_back({"quorstatic", notify, xAddr, y, addrW, R, addressId(r), "", nullptr, nullptr, 0, nullptr});
    }
    createChildWindows(static_cast<int>(table.size()), table.data());
    return 0;
}

int CKestaBlueTooth_ScanResult::onInitChild()
{
    int page = 0, pages = 1;
    getSubHBoxInfo(&page, &pages);
    char status[2 * KESTA_BTH_CAPTION_SIZE] = "";
    if (m_pScanRet) {
        char overall[KESTA_BTH_CAPTION_SIZE] = "";
        m_pScanRet->fillOverallStatusCaption(overall);
        std::snprintf(status, sizeof status, "%s : %s", g_strBTHScanStatus, overall);
    } else {
        std::snprintf(status, sizeof status, "%s", g_strBTHScanStatus);
    }
    kestaSetChildText(this, IDC_STATUS, status);
    const int selected = m_pScanRet ? m_pScanRet->getScanSelIndex() : -1;
    for (int r = 0; r < ROWS; ++r) {
        const int index = page * ROWS + r;
        const unsigned char* record = m_pScanRet ? m_pScanRet->getScanRetData(index) : nullptr;
        if (record) {
            char name[KESTA_BTH_SCAN_SIZE - kScanName + 1] = {};
            std::memcpy(name, record + kScanName, sizeof name - 1);
            setChildChecked(radioId(r), index == selected ? 1 : 0);
            kestaSetChildText(this, nameId(r), name);
            kestaSetChildText(this, addressId(r), _bth_bdaddr_to_str(record + kScanAddress));
        }
        for (int id : {radioId(r), nameId(r), addressId(r)}) {
            if (isWindowVisible(1))
                kestaShowChild(this, id, record ? SW_SHOW : SW_HIDE);
            else if (CWnd* child = getChild(id))
                child->markWindowVisible(record != nullptr);
        }
    }
    setSubHBoxSize(pages);
    setSubHBoxCurIndex(page);
    return 0;
}

int CKestaBlueTooth_ScanResult::onMaintain(int)
{
    return onInitChild();
}

int CKestaBlueTooth_ScanResult::onSubHBoxChange(int, int selected)
{
    if (selected != m_iCurPage) {
        m_iCurPage = selected;
        onInitChild();
    }
    return 0;
}

int CKestaBlueTooth_ScanResult::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (!m_pScanRet || (code != 0 && code != 4) || id < IDC_ROW || id > IDC_ROW + 4 * ROWS - 1)
        return 0;
    const int index = m_iCurPage * ROWS + static_cast<int>(id - IDC_ROW) / 4;
    if (index != m_pScanRet->getScanSelIndex())
        onScanSelChanged(index);
    return 0;
}

int CKestaBlueTooth_ScanResult::onScanSelChanged(int index)
{
    if (!m_pScanRet)
        return 0;
    m_pScanRet->setScanSelIndex(index);
    if (CKestaClientOBJ_Bluetooth* client = getBthClient())
        client->applyScanSelToPairSetting();
    onInitChild();
    resetToolBox(-1);
    return 0;
}

// ---- the setup view ----

CKestaBlueTooth_ScanSetup::CKestaBlueTooth_ScanSetup(const char* caption, int port)
    : CKestaBlueTooth_Base(caption, port, 0, nullptr),
      m_pProfile(getBthClient() ? getBthClient()->getProfile_Scan() : nullptr),
      m_pSetup(m_pProfile ? static_cast<unsigned char*>(m_pProfile->getStoreBuffPtr()) : nullptr)
{
}

int CKestaBlueTooth_ScanSetup::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int R = g_stUIScheme.rowHeight;
    const int width = rc.right - rc.left;
    if (m_pProfile && !getChild(IDC_PROFILE)) {
        auto* profile = new (std::nothrow) CKestaStoreComboBox("Profile", m_pProfile, nullptr);
        if (profile && !profile->createWindow(rc.left, rc.top, width, R, IDC_PROFILE, this, WS_VISIBLE, 0))
            delete profile;
    }
    const int lx = rc.left + R / 2, lw = width / 2 - R / 2, ex = rc.left + width / 2, ew = width / 2 - R / 2;
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", kStyle, lx, rc.top + 2 * R, lw, R, 0, "Time of Request(s)", nullptr, nullptr, 0, nullptr},
        {"quorsledit", kStyle, ex, rc.top + 2 * R, ew, R, IDC_TIME, "", "Time of Request(s)", nullptr, 0, nullptr},
        {"quorstatic", kStyle, lx, rc.top + 3 * R, lw, R, 0, "Maximum Number of Results", nullptr, nullptr, 0, nullptr},
        {"quorsledit", kStyle, ex, rc.top + 3 * R, ew, R, IDC_COUNT, "", "Maximum Number of Results", nullptr, 0,
         nullptr},
    };
    createChildWindows(4, table);
    return 0;
}

int CKestaBlueTooth_ScanSetup::onInitChild()
{
    if (!m_pSetup)
        return 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d", qostore_get32(m_pSetup + 4 * WORD_TIME));
    kestaSetChildText(this, IDC_TIME, text);
    std::snprintf(text, sizeof text, "%d", qostore_get32(m_pSetup + 4 * WORD_COUNT));
    kestaSetChildText(this, IDC_COUNT, text);
    return 0;
}

int CKestaBlueTooth_ScanSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if ((id == IDC_TIME || id == IDC_COUNT) && code == kEditChanged) {
        char text[kEditText] = "";
        getChildCaption(static_cast<int>(id), text, sizeof text);
        if (m_pSetup)
            qostore_put32(m_pSetup + 4 * (id == IDC_TIME ? WORD_TIME : WORD_COUNT),
                          static_cast<int32_t>(std::strtol(text, nullptr, 10)));
        if (m_pProfile)
            m_pProfile->forceOBJModified(1);
        onInitChild();
    } else if (id == IDC_PROFILE && code == kProfileChanged) {
        quorlog(11, "profile changed!");
        recreateChild(1);
    }
    return 0;
}
