// The PPPoE set-up tab.
#include "platform-ui/iptools/KestaIpTools_PPPoESetup.h"

#include "base/qolog.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "store/iptools/IpXmlParts.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
constexpr DWORD kCheckStyle = 0x8000010;
// What is taken of an edit: at most 63 characters.
constexpr int kTextBuffer = 64;

namespace when {
enum EShown { Always, ManualDns, DnsPrimary, DnsBoth };
}
namespace kind {
enum EKind { Combo, User, Password, Check, Address, Vlan };
}
namespace place {
enum EPlace { Column, Left, Right, Full };
}

struct SEntry {
    bool row;  // a row, else a control of the row above
    int page;
    int id;
    kind::EKind kind;
    place::EPlace place;
    when::EShown shown;
    const char* const* label;
};
const SEntry kEntries[] = {
#define KESTA_PPPOE_ROW(page, label, shown) {true, page, 0, kind::Combo, place::Column, when::shown, label},
#define KESTA_PPPOE_CTRL(page, id, k, p, shown, caption) {false, page, id, kind::k, place::p, when::shown, caption},
#define KESTA_PPPOE_ITEM(id, value, caption)
#include "platform-ui/iptools/KestaPppoeSetupRows.def"
#undef KESTA_PPPOE_ROW
#undef KESTA_PPPOE_CTRL
#undef KESTA_PPPOE_ITEM
};

struct SItem {
    int id;
    int value;
    const char* const* caption;
};
const SItem kItems[] = {
#define KESTA_PPPOE_ROW(page, label, shown)
#define KESTA_PPPOE_CTRL(page, id, kind, place, shown, caption)
#define KESTA_PPPOE_ITEM(id, value, caption) {id, value, caption},
#include "platform-ui/iptools/KestaPppoeSetupRows.def"
#undef KESTA_PPPOE_ROW
#undef KESTA_PPPOE_CTRL
#undef KESTA_PPPOE_ITEM
};

namespace rule {
enum ERule { Choice, Text, Toggle, Address };
}
enum EThen { Rebuild, Refresh };
struct SCommand {
    int id;
    uint32_t offset, width;
    rule::ERule rule;
    EThen then;
};
const SCommand kCommands[] = {
#define KESTA_PPPOE_COMMAND(id, field, r, then) \
    {id, stIPC_PPPoE_setup::field##_offset, stIPC_PPPoE_setup::field##_width, rule::r, then},
#include "platform-ui/iptools/KestaPppoeSetupCommands.def"
#undef KESTA_PPPOE_COMMAND
};

bool holds(when::EShown s, const stIPC_PPPoE_setup& b)
{
    const bool manual = b.manualdns() != 0;
    switch (s) {
    case when::Always: return true;
    case when::ManualDns: return manual;
    case when::DnsPrimary: return manual && b.dns_num() >= 1;
    case when::DnsBoth: return manual && b.dns_num() == 2;
    }
    return false;
}

bool isItem(int id, int value)
{
    return std::any_of(std::begin(kItems), std::end(kItems),
                       [&](const SItem& i) { return i.id == id && i.value == value; });
}

int32_t firstWord(const stIPC_PPPoE_setup& b)
{
    return static_cast<int32_t>(record_get_le(b.wire, 4));
}

}  // namespace

CKestaIpTools_PPPoESetup::CKestaIpTools_PPPoESetup(const char* name, int portId, CKestaProfile_NetSetup* profile)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortID(portId), m_pProfile(profile),
      m_pPPPoE(profile ? profile->getPtr_PPPoE() : nullptr)
{
}

int CKestaIpTools_PPPoESetup::getSubHBoxInfo(int* current, int* count)
{
    if (current)
        *current = m_iSubPage;
    if (count)
        *count = kSubPages;
    return 0;
}

int CKestaIpTools_PPPoESetup::onSubHBoxChange(int, int selected)
{
    if (selected < 0 || selected >= kSubPages || selected == m_iSubPage)
        return 0;
    m_iSubPage = selected;
    recreateChild(0);
    return 0;
}

int CKestaIpTools_PPPoESetup::onCreateChild()
{
    if (m_iSubPage == 1)
        onCreatePage1();
    else
        onCreatePage0();
    return 0;
}

int CKestaIpTools_PPPoESetup::onCreatePage0()
{
    quorlog(2, "start ...");
    return createPage(0);
}

int CKestaIpTools_PPPoESetup::onCreatePage1()
{
    quorlog(2, "start ...");
    return createPage(1);
}

int CKestaIpTools_PPPoESetup::createPage(int page)
{
    if (!m_pPPPoE)
        return 0;
    const stIPC_PPPoE_setup& b = *m_pPPPoE;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int title = width * g_stUIScheme.titlePercent / 100;
    const int value = width - title;
    const int rowHeight = g_stUIScheme.rowHeight;
    const bool encoded = firstWord(b) != 0;

    std::vector<_QUOR_CTRLDATA> table;
    std::deque<std::vector<_QUORCTRL_COMBOBOXITEM>> items;
    RECT vlan{0, 0, 0, 0};
    bool withVlan = false;
    int y = rc.top + g_stUIScheme.firstRowOffset;
    const int count = static_cast<int>(sizeof kEntries / sizeof kEntries[0]);
    for (int r = 0; r < count; ++r) {
        const SEntry& row = kEntries[r];
        if (!row.row || row.page != page || !holds(row.shown, b))
            continue;
        int height = rowHeight;
        if (row.label)
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, title, rowHeight, 0, *row.label, nullptr, nullptr, 0, nullptr});
        for (int c = r + 1; c < count && !kEntries[c].row; ++c) {
            const SEntry& e = kEntries[c];
            if (!holds(e.shown, b))
                continue;
            int x = rc.left + title, w = value;
            if (e.place == place::Left) {
                w = value / 2;
            } else if (e.place == place::Right) {
                x += value / 2;
                w = value - value / 2;
            } else if (e.place == place::Full) {
                x = rc.left;
                w = width;
            }
            const char* caption = e.label ? *e.label : "";
            switch (e.kind) {
            case kind::Combo:
                items.emplace_back();
                for (const SItem& i : kItems)
                    if (i.id == e.id)
                        items.back().push_back({i.value, *i.caption});
                table.push_back({"vcombobox", kControlStyle, x, y, w, rowHeight, e.id, "", caption, nullptr,
                                 static_cast<int32_t>(items.back().size()), items.back().data()});
                break;
            case kind::User:
            case kind::Password: {
                const char* cls = encoded                    ? "quorenctextdedit"
                                  : e.kind == kind::Password ? "quorpasswordedit"
                                                             : "quorsledit";
                table.push_back({cls, kControlStyle, x, y, w, rowHeight, e.id, "", caption, nullptr, 0, nullptr});
                break;
            }
            case kind::Check:
                table.push_back(
                    {"vcheckbox", kCheckStyle, x, y, w, rowHeight, e.id, caption, nullptr, nullptr, 0, nullptr});
                break;
            case kind::Address:
                table.push_back(
                    {"quoripedit", kControlStyle, x, y, w, rowHeight, e.id, "", caption, nullptr, 0, nullptr});
                break;
            case kind::Vlan:
                height = CKestaIpTools_VLANSetup::getSetupHeight(b.vlan_num());
                vlan = RECT{x, y, x + w, y + height};
                withVlan = true;
                break;
            }
        }
        y += height;
    }
    const int ret = createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
    if (withVlan) {
        auto* tab =
            new CKestaIpTools_VLANSetup("VLAN Setup", m_pProfile, m_pPPPoE->wire + stIPC_PPPoE_setup::vlan_num_offset,
                                        reinterpret_cast<st8021Q_VlanInfo*>(m_pPPPoE->vlan_tags()));
        if (!tab->createWindow(vlan.left, vlan.top, vlan.right - vlan.left, vlan.bottom - vlan.top, IDC_VLAN, this,
                               WS_VISIBLE, 0))
            delete tab;
    }
    return ret;
}

int CKestaIpTools_PPPoESetup::onInitChild()
{
    if (!m_pPPPoE)
        return 0;
    const stIPC_PPPoE_setup& b = *m_pPPPoE;
    const auto address = [this](int id, const uint8_t* a) { setChildCaption(id, ip_addr2text(AF_INET, a).c_str()); };
    CKestaRowTable::selectById(this, 101, b.authtype());
    setChildCaption(102, b.username().c_str());
    setChildCaption(103, b.password().c_str());
    setChildChecked(104, b.manualdns() != 0 ? 1 : 0);
    CKestaRowTable::selectById(this, 105, b.dns_num());
    address(106, b.dns_server1());
    address(107, b.dns_server2());
    return 0;
}

int CKestaIpTools_PPPoESetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const SCommand* cmd = nullptr;
    for (const SCommand& c : kCommands)
        if (static_cast<unsigned int>(c.id) == id)
            cmd = &c;
    if (!cmd || !m_pPPPoE)
        return 0;
    stIPC_PPPoE_setup* b = m_pPPPoE;
    uint8_t* field = b->wire + cmd->offset;
    const int value = static_cast<int>(code);
    // A box reports one of its items, the check box a click, an edit a new
    // text; nothing else is taken.
    const bool taken = cmd->rule == rule::Choice   ? isItem(cmd->id, value)
                       : cmd->rule == rule::Toggle ? code == 0
                                                   : code == EDITN_CHANGED;
    if (!taken)
        return 0;

    bool changed = true;
    switch (cmd->rule) {
    case rule::Choice: record_put_le(field, 4, static_cast<uint32_t>(value)); break;
    case rule::Toggle: record_put_le(field, 4, record_get_le(field, 4) != 0 ? 0u : 1u); break;
    case rule::Text:
    case rule::Address: {
        char text[kTextBuffer] = "";
        if (getChildCaption(cmd->id, text, sizeof text) != 0)
            text[0] = '\0';
        if (cmd->rule == rule::Text)
            record_put_text(field, cmd->width, text);
        else
            changed = ip_text2addr(AF_INET, text, field);
        break;
    }
    }
    if (changed && m_pProfile)
        m_pProfile->forceOBJModified(1);
    if (cmd->then == Rebuild)
        recreateChild(0);
    else
        onInitChild();
    return 0;
}
