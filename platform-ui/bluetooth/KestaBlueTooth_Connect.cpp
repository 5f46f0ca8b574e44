#include "platform-ui/bluetooth/KestaBlueTooth_Connect.h"

#include "base/qolog.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "store/KestaUnitOptions.h"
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
constexpr gal_pixel kRed = 0xF800;
constexpr unsigned int kEditChanged = 61201, kProfileChanged = 60101;
constexpr int kEditText = 64;

// The pair result record's fields shown here.
constexpr int kPairRequest = 4, kLocalAddress = 28, kRemoteAddress = 36, kRemoteName = 44, kRemoteNameSize = 64,
              kServiceCount = 108;
// A service count beyond what a result holds is no count.
constexpr uint32_t kMaxServices = KESTA_BTH_MAX_RECORDS;

}  // namespace

// ---- the tab ----

CKestaBlueTooth_Connect::CKestaBlueTooth_Connect(const char* caption, int port, int flag)
    : CKestaBlueTooth_SetupTab(caption, port, flag, "Status")
{
}

int CKestaBlueTooth_Connect::updateStatus()
{
    resetToolBox(-1);
    for (int id : {IDC_SETUP, IDC_STATUS})
        if (CWnd* view = getChild(id))
            postWndMessage(view, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaBlueTooth_Connect::createSetupUI()
{
    return remakeView<CKestaBlueTooth_ConnSetup>(IDC_SETUP, "Setup");
}

int CKestaBlueTooth_Connect::createStatusUI()
{
    return remakeView<CKestaBlueTooth_ConnStatus>(IDC_STATUS, "Status");
}

// ---- the status view ----

CKestaBlueTooth_ConnStatus::CKestaBlueTooth_ConnStatus(const char* caption, int port)
    : CKestaBlueTooth_PagedView(caption, port), m_pPairRet(getBthClient() ? getBthClient()->getPairRetOBJ() : nullptr)
{
}

int CKestaBlueTooth_ConnStatus::getSubHBoxInfo(int* current, int* count)
{
    if (!m_pPairRet)
        return CKestaBlueTooth_Base::getSubHBoxInfo(current, count);
    const int pages = (m_pPairRet->getPairSrvRetValid() + 1) / PER_PAGE + 1;
    return pageInfo(pages, current, count);
}

int CKestaBlueTooth_ConnStatus::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int R = g_stUIScheme.rowHeight;
    const int width = rc.right - rc.left;
    const int x0 = rc.left + R / 2, w = width - R;
    const _QUOR_CTRLDATA status = {
        "quorstatic", kStyle | QSS_VCENTER, x0, rc.top, w, R, IDC_STATUS, "", nullptr, nullptr, 0, nullptr};
    if (m_iCurPage > 0) {
        createChildWindows(1, &status);
        const int h = (rc.bottom - rc.top - R) / PER_PAGE;
        for (int i = 0; i < PER_PAGE; ++i) {
            auto* view = new (std::nothrow) CKestaBTHServiceRecUICtrl("server service");
            if (view && !view->createWindow(rc.left, rc.top + R + i * h, width, h, IDC_RECORD + i, this, WS_VISIBLE, 0))
                delete view;
        }
        return 0;
    }
    const int lw = w * g_stUIScheme.titlePercent / 100, vx = x0 + lw, vw = w - lw;
    std::vector<_QUOR_CTRLDATA> table{status};
    const struct {
        const char* label;
        int id;
    } rows[] = {{"Local Device Address", IDC_LOCAL},
                {"Remote Device Name", IDC_NAME},
                {"Remote Device Address", IDC_REMOTE},
                {"Remote Service Number", IDC_SERVICES}};
    int y = rc.top + R;
    for (const auto& r : rows) {
        y += R;
        table.push_back({"quorstatic", kStyle | QSS_VCENTER, x0, y, lw, R, 0, r.label, nullptr, nullptr, 0, nullptr});
        table.push_back({"quorstatic", kStyle | QSS_VCENTER, vx, y, vw, R, r.id, "", nullptr, nullptr, 0, nullptr});
    }
    y += 2 * R;
    table.push_back({"quorstatic", kStyle, x0, y, w, 2 * R, IDC_PASSTEXT,
                     "If Requested from your pairing device, please use the following passcode:", nullptr, nullptr, 0,
                     nullptr});
    table.push_back({"quorstatic", kStyle | QSS_CENTER | QSS_VCENTER, x0, y + 2 * R, w, 2 * R, IDC_PASSCODE, "",
                     nullptr, nullptr, 0, nullptr});
    createChildWindows(static_cast<int>(table.size()), table.data());
    if (CWnd* passcode = getChild(IDC_PASSCODE)) {
        passcode->setWindowFgColor(kRed, 1, 1);
        if (g_stUIScheme.fonts[3])
            passcode->setWindowFont(g_stUIScheme.fonts[3]);
    }
    return 0;
}

int CKestaBlueTooth_ConnStatus::onInitChild()
{
    int page = 0, pages = 1;
    getSubHBoxInfo(&page, &pages);
    const unsigned char* record = m_pPairRet ? m_pPairRet->getPairRetData() : nullptr;
    char status[2 * KESTA_BTH_CAPTION_SIZE] = "";
    char overall[KESTA_BTH_CAPTION_SIZE] = "";
    const bool pairing = !record || qostore_get32(record + kPairRequest) != 0;
    if (record)
        m_pPairRet->fillOverallStatusCaption(overall);
    std::snprintf(status, sizeof status, "%s : %s", pairing ? g_strBTHPairStatus : g_strBTHUnPairStatus, overall);
    kestaSetChildText(this, IDC_STATUS, status);

    if (page == 0) {
        if (record) {
            const unsigned char* local = record + kLocalAddress;
            const unsigned char* remote = record + kRemoteAddress;
            char name[kRemoteNameSize + 1] = {};
            std::memcpy(name, record + kRemoteName, kRemoteNameSize);
            const uint32_t services = static_cast<uint32_t>(qostore_get32(record + kServiceCount));
            char count[16] = "";
            if (services > 0 && services <= kMaxServices)
                std::snprintf(count, sizeof count, "%u", services);
            kestaSetChildText(this, IDC_LOCAL, _bth_badddr_isvalid(local) ? _bth_bdaddr_to_str(local) : "");
            kestaSetChildText(this, IDC_NAME, name);
            kestaSetChildText(this, IDC_REMOTE, _bth_badddr_isvalid(remote) ? _bth_bdaddr_to_str(remote) : "");
            kestaSetChildText(this, IDC_SERVICES, count);
        }
        if (g_pKestaUnitOptions) {
            const bool paired = m_pPairRet && m_pPairRet->isDevPaired();
            if (!paired) {
                // Read afresh: the passcode is the unit's and never kept here.
                char devName[16] = "", passcode[8] = "";
                g_pKestaUnitOptions->getBthDevDefs(devName, passcode);
                kestaSetChildText(this, IDC_PASSCODE, passcode);
            }
            for (int id : {IDC_PASSTEXT, IDC_PASSCODE}) {
                if (isWindowVisible(1))
                    kestaShowChild(this, id, paired ? SW_HIDE : SW_SHOW);
                else if (CWnd* child = getChild(id))
                    child->markWindowVisible(!paired);
            }
        }
    } else {
        for (int i = 0; i < PER_PAGE; ++i) {
            auto* view = dynamic_cast<CKestaBTHServiceRecUICtrl*>(getChild(IDC_RECORD + i));
            if (!view)
                continue;
            const int index = (page - 1) * PER_PAGE + i;
            const unsigned char* srv =
                m_pPairRet && index < m_pPairRet->getPairSrvRetValid() ? m_pPairRet->getPairSrvRetData(index) : nullptr;
            char title[CKestaBTHServiceRecUICtrl::TITLE_SIZE] = "";
            std::snprintf(title, sizeof title, "%d) ", index + 1);
            view->setServiceRecord(title, srv);
        }
    }
    setSubHBoxSize(pages);
    setSubHBoxCurIndex(page);
    return 0;
}

void CKestaBlueTooth_ConnStatus::showPage(int old)
{
    if ((old == 0) != (m_iCurPage == 0))
        recreateChild(1);
    else
        onInitChild();
}

int CKestaBlueTooth_ConnStatus::onSubHBoxChange(int, int selected)
{
    if (selected == m_iCurPage)
        return 0;
    const int old = m_iCurPage;
    m_iCurPage = selected;
    showPage(old);
    return 0;
}

int CKestaBlueTooth_ConnStatus::onMaintain(int)
{
    const int old = m_iCurPage;
    getSubHBoxInfo(nullptr, nullptr);
    showPage(old);
    return 0;
}

// ---- the setup view ----

CKestaBlueTooth_ConnSetup::CKestaBlueTooth_ConnSetup(const char* caption, int port)
    : CKestaBlueTooth_Base(caption, port, 0, nullptr),
      m_pProfile(getBthClient() ? getBthClient()->getProfile_Pair() : nullptr),
      m_pSetup(getBthClient() ? getBthClient()->getSetupPtr_Pair() : nullptr)
{
}

int CKestaBlueTooth_ConnSetup::onCreateChild()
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
        {"quorstatic", kStyle, lx, rc.top + 2 * R, lw, R, 0, "Time Out", nullptr, nullptr, 0, nullptr},
        {"quorsledit", kStyle, ex, rc.top + 2 * R, ew, R, IDC_TIME, "", "Time Out", nullptr, 0, nullptr},
        {"quorstatic", kStyle, lx, rc.top + 3 * R, lw, R, 0, "Device Address", nullptr, nullptr, 0, nullptr},
        {"quormacedit", kStyle, ex, rc.top + 3 * R, ew, R, IDC_ADDRESS, "", "Device Address", nullptr, 0, nullptr},
    };
    createChildWindows(4, table);
    return 0;
}

int CKestaBlueTooth_ConnSetup::onInitChild()
{
    if (!m_pSetup)
        return 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d", qostore_get32(m_pSetup + 4 * WORD_TIME));
    kestaSetChildText(this, IDC_TIME, text);
    kestaSetChildText(this, IDC_ADDRESS, _bth_bdaddr_to_str(m_pSetup + ADDRESS_AT));
    return 0;
}

int CKestaBlueTooth_ConnSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PROFILE && code == kProfileChanged) {
        quorlog(11, "profile changed!");
        CKestaClientOBJ_Bluetooth* client = getBthClient();
        if (client && m_pSetup && !_bth_pair_badddr_isvalid(reinterpret_cast<const stIPC_bthpair_setting*>(m_pSetup)))
            client->applyScanSelToPairSetting();
        recreateChild(1);
        return 0;
    }
    if ((id != IDC_TIME && id != IDC_ADDRESS) || code != kEditChanged)
        return 0;
    char text[kEditText] = "";
    getChildCaption(static_cast<int>(id), text, sizeof text);
    if (m_pSetup) {
        if (id == IDC_TIME)
            qostore_put32(m_pSetup + 4 * WORD_TIME, static_cast<int32_t>(std::strtol(text, nullptr, 10)));
        else
            std::memcpy(m_pSetup + ADDRESS_AT, _bth_str_to_bdaddr(text), 6);
    }
    if (m_pProfile)
        m_pProfile->forceOBJModified(1);
    onInitChild();
    return 0;
}
