#include "platform-ui/shell/pages/KestaRemoteAccessPage.h"

#include "client/KestaClient.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "platform-ui/shell/controls/KestaStoreControl.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/KestaRecords.h"
#include "store/StoreOBJ_base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr DWORD kTabStyle = 0x8000000 | WS_VISIBLE;
constexpr DWORD kEditStyle = 0x8400000;
constexpr int kButtonW = 120, kButtonH = 25, kButtonGap = 30;

stKesta_remoteaccess_setting* recordOf(CStoreOBJ_base* store)
{
    return store ? static_cast<stKesta_remoteaccess_setting*>(store->getStoreBuffPtr()) : nullptr;
}

CStoreOBJ_base* remoteStore()
{
    return g_pKestaClient ? g_pKestaClient->getStore_RemoteAccessSetting() : nullptr;
}

}  // namespace

// ---- page ----

int CKestaRemoteAccessPage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* tab = new (std::nothrow) CKestaRemAccSetTab("VNC Setting");
    if (!tab)
        return -1;
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TAB_ID, this, kTabStyle, 0))
        delete tab;
    return 0;
}

int CKestaRemoteAccessPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Settings,
                      g_strSet_RemoteAccess);
    return 1;
}

int CKestaRemoteAccessPage::applyRemoteAccessSetting()
{
    stKesta_remoteaccess_setting* record = recordOf(remoteStore());
    CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
    if (!record || !frame)
        return 0;
    // Field by field, as the daemon reads it: passwords travel, never logged.
    unsigned char bytes[sizeof(stKesta_remoteaccess_setting)];
    unsigned char* p = bytes;
    auto word = [&p](int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            *p++ = static_cast<unsigned char>(u >> (8 * i));
    };
    auto text = [&p](const char* t) {
        std::memcpy(p, t, KESTA_NAME_SIZE);
        p += KESTA_NAME_SIZE;
    };
    word(record->with_cliserver);
    text(record->cliadmin_passwd);
    word(record->with_vncserver);
    word(record->with_vncsupuser);
    word(record->with_vncreguser);
    word(record->with_webserver);
    word(record->with_websupuser);
    word(record->with_webreguser);
    text(record->vncsupuser_passwd);
    text(record->vncreguser_passwd);
    text(record->websupuser_passwd);
    text(record->webreguser_passwd);
    frame->sendTestCommand(10007, 0, bytes, sizeof bytes, frame);
    std::memset(bytes, 0, sizeof bytes);
    return 0;
}

// ---- tab ----

CKestaRemAccSetTab::CKestaRemAccSetTab(const char* caption)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    m_pStore = remoteStore();
    m_pRecord = recordOf(m_pStore);
}

int CKestaRemAccSetTab::onCreateChild()
{
    CTabControl::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    const int h = g_stUIScheme.rowHeight;
    if (!getChild(IDC_PROFILE)) {
        auto* profile = new CKestaStoreComboBox(g_strProfileTitle, m_pStore, nullptr);
        if (!profile->createWindow(0, 0, w, h, IDC_PROFILE, this, WS_VISIBLE, 0))
            delete profile;
    }
    const int cli = m_pRecord ? m_pRecord->with_cliserver : 0;
    const int vnc = m_pRecord ? m_pRecord->with_vncserver : 0;
    _QUORCTRL_EDITLIMITS limits{{PASSWORD_MIN, PASSWORD_MAX}};
    CKestaRowTable rows(this, h);
    rows.combo(IDC_CLI, g_strCLIService, {{1, g_strEnable}, {0, g_strDisable}});
    if (cli)
        rows.control(IDC_CLIPASS, g_strCLIAdminPassword, "quorpasswordedit", kEditStyle, "", &limits);
    rows.gap();
    rows.combo(IDC_VNC, g_strVNCService, {{1, g_strVNCServiceEnable}, {0, g_strVNCServiceDisable}});
    if (vnc && m_pRecord->with_vncsupuser)
        rows.control(IDC_VNCSUPPASS, g_strVNCSupUserPassWord, "quorpasswordedit", kEditStyle, "", &limits);
    if (vnc && m_pRecord->with_vncreguser)
        rows.control(IDC_VNCREGPASS, g_strVNCRegUserPassWord, "quorpasswordedit", kEditStyle, "", &limits);
    rows.create(this);
    const int bw = g_stUIScheme.centredButtonWidth > 0 ? g_stUIScheme.centredButtonWidth : kButtonW;
    const int bh = g_stUIScheme.smallGap > 0 ? g_stUIScheme.smallGap : kButtonH;
    const int gap = g_stUIScheme.rowGap > 0 ? g_stUIScheme.rowGap : kButtonGap;
    auto* apply = new CPushButton(g_strApplyBtn, nullptr);
    if (!apply->createWindow(rc.left + (w - bw) / 2, rc.bottom - gap, bw, bh, IDC_APPLY, this, WS_VISIBLE, 0))
        delete apply;
    return 0;
}

int CKestaRemAccSetTab::onInitChild()
{
    CTabControl::onInitChild();
    if (!m_pRecord)
        return 0;
    setChildCurItemById(IDC_CLI, m_pRecord->with_cliserver);
    setChildCurItemById(IDC_VNC, m_pRecord->with_vncserver);
    setChildCurItemById(IDC_WEB, m_pRecord->with_webserver);
    setChildCaption(IDC_CLIPASS, m_pRecord->cliadmin_passwd);
    setChildCaption(IDC_VNCSUPPASS, m_pRecord->vncsupuser_passwd);
    setChildCaption(IDC_VNCREGPASS, m_pRecord->vncreguser_passwd);
    setChildCaption(IDC_WEBSUPPASS, m_pRecord->websupuser_passwd);
    setChildCaption(IDC_WEBREGPASS, m_pRecord->webreguser_passwd);
    return 0;
}

int CKestaRemAccSetTab::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    bool changed = false, rebuild = false;
    const int value = static_cast<int>(code);
    switch (id) {
    case IDC_CLI:
    case IDC_VNC:
    case IDC_WEB:
        if (!m_pRecord || (value != 0 && value != 1))
            return 0;
        (id == IDC_CLI   ? m_pRecord->with_cliserver
         : id == IDC_VNC ? m_pRecord->with_vncserver
                         : m_pRecord->with_webserver) = value;
        changed = rebuild = true;
        break;
    case IDC_CLIPASS:
    case IDC_VNCSUPPASS:
    case IDC_VNCREGPASS:
    case IDC_WEBSUPPASS:
    case IDC_WEBREGPASS: {
        if (code != EDITN_CHANGED || !m_pRecord)
            return 0;
        char* field = id == IDC_CLIPASS      ? m_pRecord->cliadmin_passwd
                      : id == IDC_VNCSUPPASS ? m_pRecord->vncsupuser_passwd
                      : id == IDC_VNCREGPASS ? m_pRecord->vncreguser_passwd
                      : id == IDC_WEBSUPPASS ? m_pRecord->websupuser_passwd
                                             : m_pRecord->webreguser_passwd;
        char text[KESTA_NAME_SIZE] = "";
        const bool read = getChildCaption(static_cast<int>(id), text, sizeof text) == 0;
        const size_t n = std::strlen(text);
        if (read && n >= PASSWORD_MIN && n <= PASSWORD_MAX) {
            std::snprintf(field, KESTA_NAME_SIZE, "%s", text);
            changed = true;
        }
        std::memset(text, 0, sizeof text);
        // A refused text gives way to the stored one.
        onInitChild();
        break;
    }
    case IDC_PROFILE:
        if (code != KESTA_STORE_LOADED)
            return CTabControl::onCommand(id, code, sender);
        rebuild = true;
        break;
    case IDC_APPLY:
        if (code == 0 && CKestaMainFrame::g_pKestaMainFrame)
            CKestaRemoteAccessPage::applyRemoteAccessSetting();
        return 0;
    default: return CTabControl::onCommand(id, code, sender);
    }
    if (changed && m_pStore)
        m_pStore->forceOBJModified(1);
    if (rebuild)
        recreateChild(0);
    else if (changed)
        onInitChild();
    return 0;
}
