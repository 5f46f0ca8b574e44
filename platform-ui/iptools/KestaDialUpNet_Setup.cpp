// The dial-up network set-up tab.
#include "platform-ui/iptools/KestaDialUpNet_Setup.h"

#include "client/KestaNetClient.h"
#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "store/iptools/IpXmlParts.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <vector>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
// What is taken of an edit: at most 63 characters.
constexpr int kTextBuffer = 64;
// The DNS row's label takes this share of the label column, the box the rest.
constexpr int kDnsLabelPercent = 35;

enum EKind { Provider, Text, User, Password, Dns, Address, Secondary };
enum ERow { Next, Same };

struct SRow {
    int id;
    EKind kind;
    ERow row;
    const char* const* label;
    const char* const* title;
};
const SRow kRows[] = {
#define KESTA_DIALUP_ROW(id, kind, row, label, title) {id, kind, row, label, title},
#include "platform-ui/iptools/KestaDialUpSetupRows.def"
#undef KESTA_DIALUP_ROW
};

CKestaProfile_NetSetup* profileOf(CKestaNetClient* net)
{
    return net ? net->getStoreOBJ_NetSetup() : nullptr;
}

// The text field an edit fills, or null for the address edits.
uint8_t* textField(stIPC_DialUp_setup& b, unsigned int id)
{
    switch (id) {
    case 103: return b.wire + stIPC_DialUp_setup::apn_offset;
    case 104: return b.wire + stIPC_DialUp_setup::username_offset;
    case 105: return b.wire + stIPC_DialUp_setup::password_offset;
    default: return nullptr;
    }
}

bool isEntry(CWnd* w, int id)
{
    auto* box = dynamic_cast<CComboBox*>(w);
    for (int i = 0; box && i < box->getCount(); ++i) {
        _QUORCTRL_COMBOBOXITEM item{};
        if (box->getItemByIndex(&item, i) == 0 && item.id == id)
            return true;
    }
    return false;
}

}  // namespace

CKestaDialUpNet_Setup::CKestaDialUpNet_Setup(const char* name, int portId)
    : CKestaIpTools_Base(name, portId, 0, nullptr), m_pProfile(profileOf(m_pNetClient)),
      m_pDialUp(m_pProfile ? m_pProfile->getPtr_DialUp() : nullptr)
{
}

int CKestaDialUpNet_Setup::onInitProviderBox(CWnd*)
{
    return 0;
}

int CKestaDialUpNet_Setup::onProfileChange(int* pModified, int* pRecreate)
{
    if (pModified)
        *pModified = 0;
    if (pRecreate)
        *pRecreate = 1;
    return 0;
}

int CKestaDialUpNet_Setup::onProviderChange(int, int* pModified, int* pRecreate)
{
    if (pModified)
        *pModified = 0;
    if (pRecreate)
        *pRecreate = 0;
    return 0;
}

int CKestaDialUpNet_Setup::isProfileBoxAbove()
{
    auto* net = dynamic_cast<CKestaIpTools_NetSetup*>(getParent());
    return net && net->getChild(CKestaIpTools_NetSetup::IDC_PROFILE) ? 1 : 0;
}

CWnd* CKestaDialUpNet_Setup::allocStoreBox(const char* title)
{
    return m_pProfile ? new CKestaStoreComboBox(title, m_pProfile, nullptr) : nullptr;
}

int CKestaDialUpNet_Setup::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int label = width * g_stUIScheme.titlePercent / 100;
    const int value = width - label;
    const int rowH = g_stUIScheme.rowHeight;
    const bool ownBox = !isProfileBoxAbove();
    // The profile box's row, above the tab's first row when the box is its holder's.
    const int top = rc.top + g_stUIScheme.firstRowOffset - (ownBox ? 0 : rowH);
    if (!m_pDialUp)
        return 0;
    if (ownBox && !getChild(IDC_PROFILE))
        if (CWnd* box = allocStoreBox(g_strProfileTitle))
            if (!box->createWindow(rc.left, rc.top, width, rowH, IDC_PROFILE, this, WS_VISIBLE, 0))
                delete box;
    const bool provider = getChild(IDC_PROVIDER) != nullptr || [&] {
        CWnd* box = allocProviderBox();
        if (!box)
            return false;
        if (box->createWindow(rc.left + label, top + rowH, value, rowH, IDC_PROVIDER, this, WS_VISIBLE, 0))
            return true;
        delete box;
        return false;
    }();

    _QUORCTRL_COMBOBOXITEM dnsItems[] = {{0, g_strDialUpPeerDns}};
    std::vector<_QUOR_CTRLDATA> table;
    int y = top;  // the profile box's row
    for (const SRow& r : kRows) {
        if ((r.kind == Provider && !provider) || (r.kind == Secondary && m_pDialUp->dnstype() != 1))
            continue;
        if (r.row == Next)
            y += rowH;
        const char* caption = r.label ? *r.label : "";
        const char* title = r.title ? *r.title : "";
        int x = rc.left + label, w = value;
        if (r.kind == Dns) {
            const int head = label * kDnsLabelPercent / 100;
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, head, rowH, 0, caption, nullptr, nullptr, 0, nullptr});
            table.push_back({"vcombobox", kControlStyle, rc.left + head, y, label - head, rowH, r.id, "", title,
                             nullptr, static_cast<int32_t>(sizeof dnsItems / sizeof dnsItems[0]), dnsItems});
            continue;
        }
        if (r.label)
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, label, rowH, 0, caption, nullptr, nullptr, 0, nullptr});
        const char* cls = nullptr;
        switch (r.kind) {
        case Text: cls = "quorsledit"; break;
        case User: cls = "quorusernameedit"; break;
        case Password: cls = "quorpasswordedit"; break;
        case Address:
        case Secondary: cls = "quoripedit"; break;
        case Provider:
        case Dns: break;
        }
        if (cls)
            table.push_back({cls, kControlStyle, x, y, w, rowH, r.id, "", title, nullptr, 0, nullptr});
    }
    createChildWindows(static_cast<int>(table.size()), table.data());
    return 0;
}

int CKestaDialUpNet_Setup::onInitChild()
{
    if (CWnd* box = getChild(IDC_PROVIDER))
        onInitProviderBox(box);
    if (!m_pDialUp)
        return 0;
    const stIPC_DialUp_setup& b = *m_pDialUp;
    setChildCaption(103, b.apn().c_str());
    setChildCaption(104, b.username().c_str());
    setChildCaption(105, b.password().c_str());
    CKestaRowTable::selectById(this, 106, b.dnstype());
    setChildCaption(107, ip_addr2text(AF_INET, b.dns_server1()).c_str());
    setChildCaption(108, ip_addr2text(AF_INET, b.dns_server2()).c_str());
    return 0;
}

int CKestaDialUpNet_Setup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id < 101 || id > 108)
        return 0;
    int modified = 0, recreate = 0;
    if (id == IDC_PROFILE) {
        if (code != KESTA_STORE_LOADED)
            return 0;
        recreate = 1;
        onProfileChange(&modified, &recreate);
    } else if (id == IDC_PROVIDER) {
        modified = 1;
        onProviderChange(static_cast<int>(code), &modified, &recreate);
    } else if (!m_pDialUp) {
        // No block: nothing is stored.
        return 0;
    } else if (id == 106) {
        // Only an entry's id: the box's other codes (no entry chosen, its
        // extra rows) are no DNS choice.
        if (!isEntry(getChild(106), static_cast<int>(code)))
            return 0;
        m_pDialUp->set_dnstype(static_cast<int32_t>(code));
        modified = 1;
        recreate = 1;
    } else {
        char text[kTextBuffer] = "";
        if (editedText(id, code, text, sizeof text) != 0)
            return 0;
        if (uint8_t* field = textField(*m_pDialUp, id)) {
            record_put_text(field, stIPC_DialUp_setup::apn_width, text);
            modified = 1;
        } else {
            uint8_t* addr = m_pDialUp->wire + (id == 107 ? stIPC_DialUp_setup::dns_server1_offset
                                                         : stIPC_DialUp_setup::dns_server2_offset);
            modified = ip_text2addr(AF_INET, text, addr) ? 1 : 0;
        }
    }
    return endCommand(modified, recreate);
}

int CKestaDialUpNet_Setup::editedText(unsigned int id, unsigned int code, char* text, size_t size)
{
    if (code != EDITN_CHANGED)
        return -1;
    return getChildCaption(static_cast<int>(id), text, static_cast<int>(size)) != 0 ? -1 : 0;
}

int CKestaDialUpNet_Setup::endCommand(int modified, int recreate)
{
    if (modified && m_pProfile)
        m_pProfile->forceOBJModified(1);
    if (recreate)
        recreateChild(0);
    else if (modified)
        onInitChild();
    return 0;
}
