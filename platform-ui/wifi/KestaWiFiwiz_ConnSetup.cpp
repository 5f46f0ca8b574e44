#include "platform-ui/wifi/KestaWiFiwiz_ConnSetup.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient_wifi.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "platform-ui/wifi/KestaWiFiTexts.h"
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "store/features/FeatureBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
constexpr int kEssidBuffer = 64;
constexpr unsigned int kProfileLoaded = 60101;

struct SEnc {
    int item;
    const char* const* caption;
    const char* type;
    int withEnc;
};
const SEnc kEncs[] = {
#define KESTA_WIFI_ENC(item, caption, type, withEnc) {item, caption, type, withEnc},
#include "platform-ui/wifi/KestaWiFiEncTypes.def"
#undef KESTA_WIFI_ENC
};

bool wepLengthOk(size_t n)
{
    return n == 5 || n == 10 || n == 13 || n == 26;
}

}  // namespace

CKestaWiFiwiz_ConnSetup::CKestaWiFiwiz_ConnSetup(const char* name, int port, int keyPrompt)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortID(port), m_bKeyPrompt(keyPrompt),
      m_pWiFi(g_pKestaClient ? dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(port)) : nullptr),
      m_pProfile(m_pWiFi ? m_pWiFi->getStoreOBJ_NetSetup() : nullptr),
      m_pSetup(m_pWiFi ? reinterpret_cast<stIPC_WIFICONN_setup*>(m_pWiFi->getWiFiSetupPtr()) : nullptr)
{
}

CWnd* CKestaWiFiwiz_ConnSetup::allocStoreBox(const char* caption)
{
    return m_pProfile ? new (std::nothrow) CKestaStoreComboBox(caption, m_pProfile, nullptr) : nullptr;
}

int CKestaWiFiwiz_ConnSetup::onCreateChild()
{
    // Named copies, not bindings: the row maker below captures them.
    const SKestaTabFrame frame = kestaTabFrame(this);
    const RECT rc = frame.rc;
    const int width = frame.width, title = frame.title, row = frame.row;
    int y = rc.top + g_stUIScheme.firstRowOffset;
    // A rebuild keeps the box: it is made once.
    if (!getChild(IDC_PROFILE))
        if (CWnd* box = allocStoreBox(g_strProfileTitle))
            if (!box->createWindow(rc.left, y, width, row, IDC_PROFILE, this, WS_VISIBLE, 0))
                delete box;
    if (getChild(IDC_PROFILE))
        y += row;
    const bool withEnc = m_pSetup && m_pSetup->with_enc() != 0;

    std::vector<_QUORCTRL_COMBOBOXITEM> items;
    for (const SEnc& e : kEncs)
        items.push_back({e.item, e.caption ? *e.caption : e.type});
    std::vector<_QUOR_CTRLDATA> table;
    auto pair = [&](const char* label, const char* cls, int id, int count, _QUORCTRL_COMBOBOXITEM* list) {
        table.push_back({"quorstatic", kLabelStyle, rc.left, y, title, row, 0, label, nullptr, nullptr, 0, nullptr});
        table.push_back(
            {cls, kControlStyle, rc.left + title, y, width - title, row, id, "", label, nullptr, count, list});
        y += row;
    };
    pair(g_strWifiEssid, "quorsledit", IDC_ESSID, 0, nullptr);
    pair(g_strWifiEncType, "vcombobox", IDC_ENCTYPE, static_cast<int>(items.size()), items.data());
    if (withEnc)
        pair(g_strWifiPassword, "quorpasswordedit", IDC_KEY, 0, nullptr);
    createChildWindows(static_cast<int>(table.size()), table.data());
    if (m_bKeyPrompt && withEnc)
        if (CWnd* key = getChild(IDC_KEY))
            postWndMessage(key, EDITM_SOFTKBD, 0, 1);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaWiFiwiz_ConnSetup::onMaintain(int)
{
    if (!m_pSetup)
        return 0;
    setChildCaption(IDC_ESSID, m_pSetup->essid().c_str());
    if (m_pSetup->with_enc()) {
        const std::string type = m_pSetup->enctype();
        for (const SEnc& e : kEncs)
            if (e.withEnc && type == e.type)
                setChildCurItemById(IDC_ENCTYPE, e.item);
        setChildCaption(IDC_KEY, m_pSetup->enckey().c_str());
    } else {
        setChildCurItemById(IDC_ENCTYPE, 0);
    }
    if (m_pWiFi)
        setReadOnly(m_pWiFi->isAbleWiFiDisconnectAP() ? 1 : 0, 1);
    return 0;
}

void CKestaWiFiwiz_ConnSetup::rebuild()
{
    m_bKeyPrompt = 0;
    recreateChild(0);
}

void CKestaWiFiwiz_ConnSetup::connect()
{
    if (m_pWiFi)
        m_pWiFi->connectAP();
    // The Connect tab's parent is the wizard page.
    CWnd* tab = getParent();
    if (auto* page = dynamic_cast<CKestaWiFiWizPage*>(tab ? tab->getParent() : nullptr))
        page->switchToAPTab(1);
}

int CKestaWiFiwiz_ConnSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (!m_pSetup)
        return 0;
    if (id == IDC_PROFILE && code == kProfileLoaded) {
        postWndMessage(this, MSG_MAINTAIN, 0, 0);
        rebuild();
    } else if (id == IDC_ESSID && code == EDITN_CHANGED) {
        char text[kEssidBuffer] = "";
        if (getChildCaption(IDC_ESSID, text, sizeof text) != 0)
            text[0] = '\0';
        m_pSetup->set_essid(text);
    } else if (id == IDC_KEY && code == EDITN_CHANGED) {
        const int prompt = m_bKeyPrompt;
        m_bKeyPrompt = 0;
        char text[KEY_MAX + 1] = "";
        if (getChildCaption(IDC_KEY, text, sizeof text) != 0)
            text[0] = '\0';
        m_pSetup->set_enckey(text);
        if (m_pSetup->enctype() == "WEP" && !wepLengthOk(std::strlen(text))) {
            m_pSetup->set_enckey("");
            modalInfoDialog(30072, g_strWarning, kWiFiWepInvalid, MB_OK, 0, nullptr, 0x20, 0);
            return 0;
        }
        if (prompt)
            connect();
    } else if (id == IDC_ENCTYPE) {
        for (const SEnc& e : kEncs)
            if (static_cast<unsigned int>(e.item) == code) {
                m_pSetup->set_with_enc(e.withEnc);
                m_pSetup->set_enctype(e.type);
                rebuild();
                break;
            }
    }
    return 0;
}
