// The IPv4 set-up tab.
#include "platform-ui/iptools/KestaIpTools_IPV4Setup.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "store/iptools/IpSetupXml.h"
#include "store/iptools/IpXmlParts.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
constexpr int kWarningBox = 30072, kNoButtons = -1, kWarningSeconds = 5;
constexpr DWORD kWarningFlags = 0x30;
constexpr int kOptionSize = 64;
// Of the host name, what the automatic FQDN's 64 bytes hold after its three
// leading bytes.
constexpr int kFqdnNameMax = kOptionSize - 3;
constexpr int kTextBuffer = 256;

namespace when {
enum EShown {
    Always,
    Dhcp,
    Static,
    StaticGwDns,
    GatewayOn,
    DnsPrimary,
    DnsBoth,
    HostNameOn,
    ClientIdAuto,
    ClientIdManual,
    ClientFqdnAuto,
    ClientFqdnManual,
    VendorClassOn,
};
}
namespace kind {
enum EKind { Combo, Address, Text, Hex, Static, Vlan };
}
namespace place {
enum EPlace { Beside, Column, Left, Right, Full };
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
#define KESTA_IPV4_ROW(page, label, shown) {true, page, 0, kind::Static, place::Column, when::shown, label},
#define KESTA_IPV4_CTRL(page, id, k, p, shown, caption) {false, page, id, kind::k, place::p, when::shown, caption},
#define KESTA_IPV4_ITEM(id, value, caption)
#include "platform-ui/iptools/KestaIpv4SetupRows.def"
#undef KESTA_IPV4_ROW
#undef KESTA_IPV4_CTRL
#undef KESTA_IPV4_ITEM
};

struct SItem {
    int id;
    int value;
    const char* const* caption;
};
const SItem kItems[] = {
#define KESTA_IPV4_ROW(page, label, shown)
#define KESTA_IPV4_CTRL(page, id, kind, place, shown, caption)
#define KESTA_IPV4_ITEM(id, value, caption) {id, value, caption},
#include "platform-ui/iptools/KestaIpv4SetupRows.def"
#undef KESTA_IPV4_ROW
#undef KESTA_IPV4_CTRL
#undef KESTA_IPV4_ITEM
};

namespace rule {
enum ERule { Choice, Address, LocalAddress, Gateway, Text, ClientIdMode, FqdnMode, ClientIdData, FqdnData };
}
enum EThen { Rebuild, Refresh };

struct SCommand {
    int id;
    uint32_t offset, width;
    rule::ERule rule;
    EThen then;
};
const SCommand kCommands[] = {
#define KESTA_IPV4_COMMAND(id, field, r, then) \
    {id, stIPC_IPV4_setup::field##_offset, stIPC_IPV4_setup::field##_width, rule::r, then},
#include "platform-ui/iptools/KestaIpv4SetupCommands.def"
#undef KESTA_IPV4_COMMAND
};

// An option's words after its "with_" word.
constexpr uint32_t kOptManual = 4, kOptLength = 8, kOptData = 12;
static_assert(stIPC_IPV4_setup::dhcpopt_clientid_offset == stIPC_IPV4_setup::with_dhcpopt_clientid_offset + kOptData,
              "client identifier words");
static_assert(stIPC_IPV4_setup::dhcpopt_clientfqdn_offset ==
                  stIPC_IPV4_setup::with_dhcpopt_clientfqdn_offset + kOptData,
              "client FQDN words");

int32_t word(const stIPC_IPV4_setup& b, uint32_t at)
{
    return static_cast<int32_t>(record_get_le(b.wire + at, 4));
}
void putWord(stIPC_IPV4_setup* b, uint32_t at, int32_t v)
{
    record_put_le(b->wire + at, 4, static_cast<uint32_t>(v));
}

// A stored option length outside the field counts as none.
int optionLength(const stIPC_IPV4_setup& b, uint32_t with)
{
    const int n = word(b, with + kOptLength);
    return n < 0 || n > kOptionSize ? 0 : n;
}

bool holds(when::EShown s, const stIPC_IPV4_setup& b)
{
    const bool id = b.with_dhcpopt_clientid() != 0, fqdn = b.with_dhcpopt_clientfqdn() != 0;
    switch (s) {
    case when::Always: return true;
    case when::Dhcp: return b.type() == 1;
    case when::Static: return b.type() == 2;
    case when::StaticGwDns: return b.type() == 2 && b.with_gwdns() != 0;
    case when::GatewayOn: return b.gw_switch() != 0;
    case when::DnsPrimary: return b.dns_num() >= 1;
    case when::DnsBoth: return b.dns_num() == 2;
    case when::HostNameOn: return b.with_dhcpopt_hostname() != 0;
    case when::ClientIdAuto: return id && b.dhcpopt_clientid_man() == 0;
    case when::ClientIdManual: return id && b.dhcpopt_clientid_man() != 0;
    case when::ClientFqdnAuto: return fqdn && b.dhcpopt_clientfqdn_man() == 0;
    case when::ClientFqdnManual: return fqdn && b.dhcpopt_clientfqdn_man() != 0;
    case when::VendorClassOn: return b.with_dhcpopt_vendorclassid() != 0;
    }
    return false;
}

bool isItem(int id, int value)
{
    return std::any_of(std::begin(kItems), std::end(kItems),
                       [&](const SItem& i) { return i.id == id && i.value == value; });
}

uint32_t hostOrder(const uint8_t* address)
{
    uint32_t v = 0;
    std::memcpy(&v, address, 4);
    return ntohl(v);
}

std::string dotted(uint32_t hostValue)
{
    const uint32_t v = htonl(hostValue);
    return ip_addr2text(AF_INET, reinterpret_cast<const uint8_t*>(&v));
}

std::string hexText(int length, const unsigned char* data)
{
    char text[kTextBuffer] = "";
    _ipv4setup_dhcpopt_bin2hext(length, data, text);
    return text;
}

}  // namespace

CKestaIpTools_IPV4Setup::CKestaIpTools_IPV4Setup(const char* name, int portId, CKestaProfile_NetSetup* profile)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortID(portId), m_pProfile(profile),
      m_pIPv4(profile ? profile->getPtr_IPv4() : nullptr)
{
}

int CKestaIpTools_IPV4Setup::getSubHBoxInfo(int* current, int* count)
{
    if (current)
        *current = m_iSubPage;
    if (count)
        *count = kSubPages;
    return 0;
}

int CKestaIpTools_IPV4Setup::onSubHBoxChange(int, int selected)
{
    if (selected < 0 || selected >= kSubPages || selected == m_iSubPage)
        return 0;
    m_iSubPage = selected;
    recreateChild(0);
    return 0;
}

int CKestaIpTools_IPV4Setup::onCreateChild()
{
    if (m_iSubPage == 1)
        onCreatePage1();
    else
        onCreatePage0();
    return 0;
}

int CKestaIpTools_IPV4Setup::onCreatePage0()
{
    if (m_pIPv4 && !isWithDHCPv4Unicast())
        m_pIPv4->set_with_dhcp_unicast(0);
    return createPage(0);
}

int CKestaIpTools_IPV4Setup::onCreatePage1()
{
    return createPage(1);
}

int CKestaIpTools_IPV4Setup::createPage(int page)
{
    if (!m_pIPv4)
        return 0;
    const stIPC_IPV4_setup& b = *m_pIPv4;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int title = width * g_stUIScheme.titlePercent / 100;
    const int value = width - title;
    const int rowHeight = g_stUIScheme.rowHeight;
    const int vlanHeight = CKestaIpTools_VLANSetup::getSetupHeight(b.vlan_num());

    std::vector<_QUOR_CTRLDATA> table;
    std::deque<std::vector<_QUORCTRL_COMBOBOXITEM>> items;
    const _QUORCTRL_EDITLIMITS textLimits{{1, 63}}, hexLimits{{5, 188}};
    RECT vlan{0, 0, 0, 0};
    bool withVlan = false;
    int y = rc.top + g_stUIScheme.firstRowOffset;
    const int count = static_cast<int>(sizeof kEntries / sizeof kEntries[0]);
    for (int r = 0; r < count; ++r) {
        const SEntry& row = kEntries[r];
        if (!row.row || row.page != page || !holds(row.shown, b))
            continue;
        // The row's controls follow it up to the next row.
        int end = r + 1;
        while (end < count && !kEntries[end].row)
            ++end;
        bool beside = false, none = true;
        int height = rowHeight;
        for (int c = r + 1; c < end; ++c)
            if (holds(kEntries[c].shown, b)) {
                none = false;
                beside = beside || kEntries[c].place == place::Beside;
                if (kEntries[c].kind == kind::Vlan)
                    height = vlanHeight;
            }
        if (row.label)
            table.push_back({"quorstatic", kLabelStyle, rc.left, y,
                             none     ? width
                             : beside ? title / 2
                                      : title,
                             rowHeight, 0, *row.label, nullptr, nullptr, 0, nullptr});
        for (int c = r + 1; c < end; ++c) {
            const SEntry& e = kEntries[c];
            if (!holds(e.shown, b))
                continue;
            int x = rc.left + title, w = value;
            if (e.place == place::Beside) {
                x = rc.left + title / 2;
                w = title - title / 2;
            } else if (e.place == place::Left) {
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
            case kind::Combo: {
                items.emplace_back();
                for (const SItem& i : kItems)
                    if (i.id == e.id)
                        items.back().push_back({i.value, *i.caption});
                // Unicast only where the DHCP client can.
                if (e.id == 102 && !isWithDHCPv4Unicast())
                    items.back().resize(1);
                table.push_back({"vcombobox", kControlStyle, x, y, w, rowHeight, e.id, "", caption, nullptr,
                                 static_cast<int32_t>(items.back().size()), items.back().data()});
                break;
            }
            case kind::Address:
                table.push_back(
                    {"quoripedit", kControlStyle, x, y, w, rowHeight, e.id, "", caption, nullptr, 0, nullptr});
                break;
            case kind::Text:
            case kind::Hex:
                table.push_back({e.kind == kind::Text ? "quorsledit" : "quorhexedit", kControlStyle, x, y, w, rowHeight,
                                 e.id, "", caption,
                                 const_cast<_QUORCTRL_EDITLIMITS*>(e.kind == kind::Text ? &textLimits : &hexLimits), 0,
                                 nullptr});
                break;
            case kind::Static:
                table.push_back(
                    {"quorstatic", kLabelStyle, x, y, w, rowHeight, e.id, "", nullptr, nullptr, 0, nullptr});
                break;
            case kind::Vlan:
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
            new CKestaIpTools_VLANSetup("VLAN Setup", m_pProfile, m_pIPv4->wire + stIPC_IPV4_setup::vlan_num_offset,
                                        reinterpret_cast<st8021Q_VlanInfo*>(m_pIPv4->vlan_tags()));
        if (!tab->createWindow(vlan.left, vlan.top, vlan.right - vlan.left, vlan.bottom - vlan.top, IDC_VLAN, this,
                               WS_VISIBLE, 0))
            delete tab;
    }
    return ret;
}

int CKestaIpTools_IPV4Setup::onInitChild()
{
    quorlog(2, "start ...");
    if (!m_pIPv4) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    const stIPC_IPV4_setup& b = *m_pIPv4;
    const auto select = [this](int id, int value) { CKestaRowTable::selectById(this, id, value); };
    const auto address = [this](int id, const uint8_t* a) { setChildCaption(id, ip_addr2text(AF_INET, a).c_str()); };
    select(101, b.type());
    select(102, b.with_dhcp_unicast());
    select(103, b.with_dhcp_renew());
    address(104, b.ip_addr());
    address(105, b.ip_mask());
    select(106, b.with_gwdns());
    select(107, b.gw_switch());
    address(108, b.gw_addr());
    select(109, b.dns_num());
    address(110, b.dns_server1());
    address(111, b.dns_server2());
    select(201, b.with_dhcpopt_hostname());
    setChildCaption(202, b.dhcpopt_hostname().c_str());

    // Each option: its mode box, the automatic value or the stored one.
    const struct {
        int box;
        uint32_t with;
        int (CKestaIpTools_IPV4Setup::*automatic)(int*, unsigned char*);
    } options[] = {
        {203, stIPC_IPV4_setup::with_dhcpopt_clientid_offset, &CKestaIpTools_IPV4Setup::getDefDHCPOptClientID},
        {206, stIPC_IPV4_setup::with_dhcpopt_clientfqdn_offset, &CKestaIpTools_IPV4Setup::getDefDHCPOptClientFQDN}};
    for (const auto& o : options) {
        const bool on = word(b, o.with) != 0, manual = word(b, o.with + kOptManual) != 0;
        select(o.box, !on ? 0 : manual ? 2 : 1);
        if (on && !manual) {
            int length = 0;
            unsigned char data[kOptionSize] = {};
            (this->*o.automatic)(&length, data);
            setChildCaption(o.box + 1, hexText(length, data).c_str());
        } else if (on) {
            setChildCaption(o.box + 2, hexText(optionLength(b, o.with), b.wire + o.with + kOptData).c_str());
        }
    }
    select(209, b.with_dhcpopt_vendorclassid());
    setChildCaption(210, b.dhcpopt_vendorclassid().c_str());
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_IPV4Setup::getDefDHCPOptClientID(int* length, unsigned char* data)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(m_iPortID) : nullptr;
    const stIPC_ETHPORT_status* status = net ? net->getPortResultPtr(nullptr) : nullptr;
    // Hardware type Ethernet, then the MAC address of a status that holds one.
    constexpr uint32_t kMacAt = 20;
    const bool withMac = status && status->state() == 6;
    if (withMac && data) {
        data[0] = 1;
        std::memcpy(data + 1, status->wire + kMacAt, 6);
    }
    if (length)
        *length = withMac ? 7 : 0;
    return 0;
}

int CKestaIpTools_IPV4Setup::getDefDHCPOptClientFQDN(int* length, unsigned char* data)
{
    // Flags and the two result codes, then the host name.
    const std::string name = m_pIPv4 ? m_pIPv4->dhcpopt_hostname().substr(0, kFqdnNameMax) : std::string();
    if (data) {
        std::memset(data, 0, 3);
        std::memcpy(data + 3, name.data(), name.size());
    }
    if (length)
        *length = 3 + static_cast<int>(name.size());
    return 0;
}

int CKestaIpTools_IPV4Setup::checkGateWayAddress(char* text)
{
    uint8_t gateway[4];
    if (!m_pIPv4 || !text || !ip_text2addr(AF_INET, text, gateway))
        return 0;
    const uint32_t gw = hostOrder(gateway), addr = hostOrder(m_pIPv4->ip_addr()), mask = hostOrder(m_pIPv4->ip_mask());
    const uint32_t network = addr & mask, broadcast = addr | ~mask;
    if (gw != network && gw != broadcast && gw != addr)
        return 1;
    char message[512];
    std::snprintf(message, sizeof message, g_strNetInvalidGateway, text, dotted(addr).c_str(), dotted(mask).c_str(),
                  dotted(network).c_str(), dotted(broadcast).c_str(), dotted(addr).c_str());
    popInfoDialog(kWarningBox, g_strWarning, message, kNoButtons, kWarningSeconds, this, kWarningFlags, 0);
    return 0;
}

int CKestaIpTools_IPV4Setup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const SCommand* cmd = nullptr;
    for (const SCommand& c : kCommands)
        if (static_cast<unsigned int>(c.id) == id)
            cmd = &c;
    if (!cmd || !m_pIPv4)
        return 0;
    stIPC_IPV4_setup* b = m_pIPv4;
    uint8_t* field = b->wire + cmd->offset;
    const int value = static_cast<int>(code);
    const bool choice = cmd->rule == rule::Choice || cmd->rule == rule::ClientIdMode || cmd->rule == rule::FqdnMode;
    // A box reports one of its items; an edit reports a new text.
    if (choice ? !isItem(cmd->id, value) : code != EDITN_CHANGED)
        return 0;
    char text[kTextBuffer] = "";
    if (!choice && getChildCaption(cmd->id, text, sizeof text) != 0)
        text[0] = '\0';

    bool changed = false;
    switch (cmd->rule) {
    case rule::Choice:
        putWord(b, cmd->offset, value);
        changed = true;
        break;
    case rule::Address: changed = ip_text2addr(AF_INET, text, field); break;
    case rule::LocalAddress:
        changed = ip_text2addr(AF_INET, text, field);
        if (changed)
            quorlog(2, "IP addr changed to \"%s\"", text);
        break;
    case rule::Gateway: changed = checkGateWayAddress(text) && ip_text2addr(AF_INET, text, field); break;
    case rule::Text:
        record_put_text(field, cmd->width, text);
        changed = true;
        break;
    case rule::ClientIdMode:
    case rule::FqdnMode: {
        const int least = cmd->rule == rule::ClientIdMode ? 2 : 4;
        putWord(b, cmd->offset, value != 0 ? 1 : 0);
        if (value == 1 || value == 2)
            putWord(b, cmd->offset + kOptManual, value == 2 ? 1 : 0);
        if (value == 2 && optionLength(*b, cmd->offset) < least) {
            int length = 0;
            unsigned char data[kOptionSize] = {};
            if (cmd->rule == rule::ClientIdMode)
                getDefDHCPOptClientID(&length, data);
            else
                getDefDHCPOptClientFQDN(&length, data);
            putWord(b, cmd->offset + kOptLength, length);
            std::memcpy(field + kOptData, data, kOptionSize);
        }
        changed = true;
        break;
    }
    case rule::ClientIdData:
    case rule::FqdnData: {
        const int least = cmd->rule == rule::ClientIdData ? 2 : 4;
        int length = 0;
        unsigned char data[kOptionSize] = {};
        _ipv4setup_dhcpopt_hext2bin(text, &length, data);
        if (length >= least) {
            putWord(b, cmd->offset + kOptLength, length);
            std::memcpy(field + kOptData, data, kOptionSize);
        }
        // Every such report counts as a change, stored or not.
        changed = true;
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
