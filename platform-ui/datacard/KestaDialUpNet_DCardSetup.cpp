// The data card's dial-up network set-up tab.
#include "platform-ui/datacard/KestaDialUpNet_DCardSetup.h"

#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/controls/KestaStoreControl.h"
#include "store/features/KestaDialUpXml.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <string>

namespace {

struct SProvider {
    int id;
    const char* name;
    const char* apn;  // null: the fresh profile's word
    const char* user;
    const char* password;
};
const SProvider kProviders[] = {
#define KESTA_DCARD_PROVIDER(id, name, apn, user, password) {id, name, apn, user, password},
#include "platform-ui/datacard/KestaDCardProviders.def"
#undef KESTA_DCARD_PROVIDER
};
constexpr int kProviderCount = static_cast<int>(sizeof kProviders / sizeof kProviders[0]);
constexpr int kCustom = kProviderCount;

constexpr DWORD kControlStyle = 0x8400000;
// What is taken of an edit: at most 63 characters.
constexpr int kTextBuffer = 64;

const SProvider& entry(int index)
{
    return kProviders[(index >= 1 && index <= kProviderCount ? index : kCustom) - 1];
}

}  // namespace

CKestaDialUpNet_DCardSetup::CKestaDialUpNet_DCardSetup(const char* name, int portId)
    : CKestaDialUpNet_Setup(name, portId),
      m_iProvider(m_pDialUp ? providerIndexOf(m_pDialUp->provider().c_str()) : kCustom)
{
}

int CKestaDialUpNet_DCardSetup::providerIndexOf(const char* name)
{
    for (int i = 0; name && i < kCustom - 1; ++i)
        if (std::strcmp(kProviders[i].name, name) == 0)
            return kProviders[i].id;
    return kCustom;
}

int CKestaDialUpNet_DCardSetup::onProviderChange(int, int*, int*)
{
    return 0;
}

int CKestaDialUpNet_DCardSetup::onCreateChild()
{
    if (!m_pDialUp)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int rowH = g_stUIScheme.rowHeight;
    const bool ownBox = !isProfileBoxAbove();
    if (ownBox && !getChild(IDC_PROFILE))
        if (CWnd* box = allocStoreBox(g_strProfileTitle))
            if (!box->createWindow(rc.left, rc.top, rc.right - rc.left, rowH, IDC_PROFILE, this, WS_VISIBLE, 0))
                delete box;

    CKestaRowTable::Items items;
    for (const SProvider& p : kProviders)
        items.push_back({p.id, p.name});
    CKestaRowTable rows(this, rc.top + g_stUIScheme.firstRowOffset + (ownBox ? rowH : 0));
    rows.combo(IDC_PROVIDER, g_strDialUpProvider, std::move(items));
    rows.control(IDC_APN, g_strDialUpApn, "quorsledit", kControlStyle, "", nullptr);
    rows.control(IDC_USER, g_strUserName, "quorusernameedit", kControlStyle, "", nullptr);
    rows.control(IDC_PASSWORD, g_strNetPassword, "quorpasswordedit", kControlStyle, "", nullptr);
    rows.create(this);
    return 0;
}

int CKestaDialUpNet_DCardSetup::onInitChild()
{
    if (!m_pDialUp)
        return 0;
    stIPC_DialUp_setup& b = *m_pDialUp;
    CKestaRowTable::selectById(this, IDC_PROVIDER, m_iProvider);
    b.set_provider(entry(m_iProvider).name);
    setChildCaption(IDC_APN, b.apn().c_str());
    setChildCaption(IDC_USER, b.username().c_str());
    setChildCaption(IDC_PASSWORD, b.password().c_str());
    return 0;
}

int CKestaDialUpNet_DCardSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id < IDC_PROFILE || id > IDC_PASSWORD || !m_pDialUp)
        return 0;
    stIPC_DialUp_setup& b = *m_pDialUp;
    int modified = 0, recreate = 0;
    if (id == IDC_PROFILE) {
        if (code != KESTA_STORE_LOADED)
            return 0;
        // The loaded block keeps its own provider.
        m_iProvider = providerIndexOf(b.provider().c_str());
        onProfileChange(&modified, &recreate);
    } else if (id == IDC_PROVIDER) {
        if (code < 1 || code > static_cast<unsigned int>(kProviderCount))
            return 0;
        m_iProvider = static_cast<int32_t>(code);
        const SProvider& p = entry(m_iProvider);
        stIPC_DialUp_setup fresh;
        kestainit_dcarddialup_setting(&fresh);
        b.set_provider(p.name);
        b.set_apn(p.apn ? p.apn : fresh.apn().c_str());
        b.set_username(p.user ? p.user : fresh.username().c_str());
        b.set_password(p.password ? p.password : fresh.password().c_str());
        onProviderChange(m_iProvider, &modified, &recreate);
        modified = 1;
    } else {
        char text[kTextBuffer] = "";
        if (editedText(id, code, text, sizeof text) != 0)
            return 0;
        if (id == IDC_APN)
            b.set_apn(text);
        else if (id == IDC_USER)
            b.set_username(text);
        else
            b.set_password(text);
        modified = 1;
    }
    return endCommand(modified, recreate);
}
