// The IPv6 set-up tab.
#include "platform-ui/iptools/KestaIpTools_IPV6Setup.h"

#include "base/qolog.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "store/iptools/IpXmlParts.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
constexpr int kTextBuffer = 64;

namespace when {
enum EShown { Always, Static, StaticGwDns, GatewayOn, AddressedGwDns, DnsPrimary, AddressedGwDnsBoth };
}
namespace kind {
enum EKind { Combo, Address, Prefix, Vlan };
}
namespace place {
enum EPlace { Beside, Column, Full };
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
#define KESTA_IPV6_ROW(page, label, shown) {true, page, 0, kind::Combo, place::Column, when::shown, label},
#define KESTA_IPV6_CTRL(page, id, k, p, shown, caption) {false, page, id, kind::k, place::p, when::shown, caption},
#define KESTA_IPV6_ITEM(id, value, caption)
#include "platform-ui/iptools/KestaIpv6SetupRows.def"
#undef KESTA_IPV6_ROW
#undef KESTA_IPV6_CTRL
#undef KESTA_IPV6_ITEM
};

struct SItem {
    int id;
    int value;
    const char* const* caption;
};
const SItem kItems[] = {
#define KESTA_IPV6_ROW(page, label, shown)
#define KESTA_IPV6_CTRL(page, id, kind, place, shown, caption)
#define KESTA_IPV6_ITEM(id, value, caption) {id, value, caption},
#include "platform-ui/iptools/KestaIpv6SetupRows.def"
#undef KESTA_IPV6_ROW
#undef KESTA_IPV6_CTRL
#undef KESTA_IPV6_ITEM
};

namespace rule {
enum ERule { Choice, Address, LocalAddress, Gateway, Prefix };
}
enum EThen { Rebuild, Refresh };
struct SCommand {
    int id;
    uint32_t offset;
    rule::ERule rule;
    EThen then;
};
const SCommand kCommands[] = {
#define KESTA_IPV6_COMMAND(id, field, r, then) {id, stIPC_IPV6_setup::field##_offset, rule::r, then},
#include "platform-ui/iptools/KestaIpv6SetupCommands.def"
#undef KESTA_IPV6_COMMAND
};

bool holds(when::EShown s, const stIPC_IPV6_setup& b)
{
    const bool addressed = (b.type() == 1 || b.type() == 3) && b.with_gwdns() != 0;
    switch (s) {
    case when::Always: return true;
    case when::Static: return b.type() == 3;
    case when::StaticGwDns: return b.type() == 3 && b.with_gwdns() != 0;
    case when::GatewayOn: return b.gw_switch() != 0;
    case when::AddressedGwDns: return addressed;
    case when::DnsPrimary: return b.dns_num() >= 1;
    case when::AddressedGwDnsBoth: return addressed && b.dns_num() == 2;
    }
    return false;
}

bool isItem(int id, int value)
{
    return std::any_of(std::begin(kItems), std::end(kItems),
                       [&](const SItem& i) { return i.id == id && i.value == value; });
}

// A decimal number of 0 to 128 and nothing else.
bool parsePrefix(const char* text, uint32_t* out)
{
    uint32_t v = 0;
    int digits = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9' || ++digits > 3)
            return false;
        v = v * 10 + static_cast<uint32_t>(*p - '0');
    }
    if (digits == 0 || v > static_cast<uint32_t>(CKestaIpTools_IPV6Setup::kMaxPrefix))
        return false;
    *out = v;
    return true;
}

}  // namespace

CKestaIpTools_IPV6Setup::CKestaIpTools_IPV6Setup(const char* name, int portId, CKestaProfile_NetSetup* profile)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortID(portId), m_pProfile(profile),
      m_pIPv6(profile ? profile->getPtr_IPv6() : nullptr)
{
}

int CKestaIpTools_IPV6Setup::getSubHBoxInfo(int* current, int* count)
{
    if (current)
        *current = m_iSubPage;
    if (count)
        *count = kSubPages;
    return 0;
}

int CKestaIpTools_IPV6Setup::onSubHBoxChange(int, int selected)
{
    if (selected < 0 || selected >= kSubPages || selected == m_iSubPage)
        return 0;
    m_iSubPage = selected;
    recreateChild(0);
    return 0;
}

int CKestaIpTools_IPV6Setup::onCreateChild()
{
    if (m_iSubPage == 1)
        onCreatePage1();
    else
        onCreatePage0();
    return 0;
}

int CKestaIpTools_IPV6Setup::onCreatePage0()
{
    quorlog(2, "start ...");
    return createPage(0);
}

int CKestaIpTools_IPV6Setup::onCreatePage1()
{
    quorlog(2, "start ...");
    return createPage(1);
}

int CKestaIpTools_IPV6Setup::createPage(int page)
{
    if (!m_pIPv6)
        return 0;
    const stIPC_IPV6_setup& b = *m_pIPv6;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int title = width * g_stUIScheme.titlePercent / 100;
    const int value = width - title;
    const int rowHeight = g_stUIScheme.rowHeight;
    _QUORCTRL_EDITLIMITS prefixLimits{{0, kMaxPrefix}};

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
        int end = r + 1;
        while (end < count && !kEntries[end].row)
            ++end;
        bool beside = false;
        for (int c = r + 1; c < end; ++c)
            beside = beside || (kEntries[c].place == place::Beside && holds(kEntries[c].shown, b));
        int height = rowHeight;
        if (row.label)
            table.push_back({"quorstatic", kLabelStyle, rc.left, y, beside ? title / 2 : title, rowHeight, 0,
                             *row.label, nullptr, nullptr, 0, nullptr});
        for (int c = r + 1; c < end; ++c) {
            const SEntry& e = kEntries[c];
            if (!holds(e.shown, b))
                continue;
            int x = rc.left + title, w = value;
            if (e.place == place::Beside) {
                x = rc.left + title / 2;
                w = title - title / 2;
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
            case kind::Address:
                table.push_back(
                    {"quoripv6edit", kControlStyle, x, y, w, rowHeight, e.id, "", caption, nullptr, 0, nullptr});
                break;
            case kind::Prefix:
                table.push_back(
                    {"quornumedit", kControlStyle, x, y, w, rowHeight, e.id, "", caption, &prefixLimits, 0, nullptr});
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
            new CKestaIpTools_VLANSetup("VLAN Setup", m_pProfile, m_pIPv6->wire + stIPC_IPV6_setup::vlan_num_offset,
                                        reinterpret_cast<st8021Q_VlanInfo*>(m_pIPv6->vlan_tags()));
        if (!tab->createWindow(vlan.left, vlan.top, vlan.right - vlan.left, vlan.bottom - vlan.top, IDC_VLAN, this,
                               WS_VISIBLE, 0))
            delete tab;
    }
    return ret;
}

int CKestaIpTools_IPV6Setup::onInitChild()
{
    quorlog(2, "start ...");
    if (!m_pIPv6)
        return 0;
    const stIPC_IPV6_setup& b = *m_pIPv6;
    const auto address = [this](int id, const uint8_t* a) { setChildCaption(id, ip_addr2text(AF_INET6, a).c_str()); };
    CKestaRowTable::selectById(this, 101, b.type());
    address(102, b.ip_addr());
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%u", static_cast<unsigned>(b.ip_preflen()));
    setChildCaption(103, prefix);
    CKestaRowTable::selectById(this, 104, b.with_gwdns());
    CKestaRowTable::selectById(this, 105, b.gw_switch());
    address(106, b.gw_addr());
    CKestaRowTable::selectById(this, 107, b.dns_num());
    address(108, b.dns_server1());
    address(109, b.dns_server2());
    return 0;
}

int CKestaIpTools_IPV6Setup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const SCommand* cmd = nullptr;
    for (const SCommand& c : kCommands)
        if (static_cast<unsigned int>(c.id) == id)
            cmd = &c;
    if (!cmd || !m_pIPv6)
        return 0;
    uint8_t* field = m_pIPv6->wire + cmd->offset;
    const int value = static_cast<int>(code);
    const bool choice = cmd->rule == rule::Choice;
    if (choice ? !isItem(cmd->id, value) : code != EDITN_CHANGED)
        return 0;
    char text[kTextBuffer] = "";
    if (!choice && getChildCaption(cmd->id, text, sizeof text) != 0)
        text[0] = '\0';

    bool changed = false;
    switch (cmd->rule) {
    case rule::Choice:
        record_put_le(field, 4, static_cast<uint32_t>(value));
        changed = true;
        break;
    case rule::Address: changed = ip_text2addr(AF_INET6, text, field); break;
    case rule::LocalAddress:
        changed = ip_text2addr(AF_INET6, text, field);
        if (changed)
            quorlog(2, "IP addr changed to \"%s\"", text);
        break;
    case rule::Gateway: changed = checkGateWayAddress(text) && ip_text2addr(AF_INET6, text, field); break;
    case rule::Prefix: {
        uint32_t prefix = 0;
        changed = parsePrefix(text, &prefix);
        if (changed)
            record_put_le(field, 4, prefix);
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
