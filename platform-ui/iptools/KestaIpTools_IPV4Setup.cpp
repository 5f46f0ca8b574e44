// The IPv4 set-up tab.
#include "platform-ui/iptools/KestaIpTools_IPV4Setup.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "store/iptools/IpSetupXml.h"
#include "store/iptools/IpXmlParts.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

namespace kind = ipsetup::kind;
namespace place = ipsetup::place;
// The tab's own rules: ClientIdMode and FqdnMode (an option's mode box: off,
// automatic or manual; manual without stored data takes the automatic
// value), ClientIdData and FqdnData (an option's hexadecimal data, of at
// least 2 and 4 bytes; every such report counts as a change).
namespace rule {
using namespace ipsetup::rule;
// Shows and edits the IPv4 block of a port's network setup profile, driven by tables that are
// expanded from .def files and handed to the base class. onInitChild copies the block into the
// controls, holds tells from the block which rows apply, and applyOwnRule writes the DHCP option
// reports back. They share the block through m_pIPv4, and holds and applyOwnRule need it to be
// non-null, since neither tests it. Both DHCP options have the same word layout, so one piece of
// code serves the two by offset.
enum EOwn : int { ClientIdMode = Own, FqdnMode, ClientIdData, FqdnData };
}  // namespace rule
using ipsetup::Rebuild;
using ipsetup::Refresh;
using ipsetup::SCommand;
using ipsetup::SEntry;
using ipsetup::SItem;

constexpr int kWarningBox = 30072, kNoButtons = -1, kWarningSeconds = 5;
constexpr DWORD kWarningFlags = 0x30;
constexpr int kOptionSize = 64;
// Of the host name, what the automatic FQDN's 64 bytes hold after its three
// leading bytes.
constexpr int kFqdnNameMax = kOptionSize - 3;
// At two digits and a separator per byte, the 64 bytes of an option take 192 characters, which
// fit; a larger kOptionSize needs this checked again.
constexpr int kTextBuffer = 256;

namespace when {
// The rows' .def file uses these names. A new one also needs a case in holds, which answers false
// for a value it does not know.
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
// The parameters are called k and p because one named kind or place would also replace the
// namespace in front of the colons.
const SEntry kEntries[] = {
#define KESTA_IPV4_ROW(page, label, shown) {true, page, 0, kind::Static, place::Column, when::shown, label},
#define KESTA_IPV4_CTRL(page, id, k, p, shown, caption) {false, page, id, kind::k, place::p, when::shown, caption},
#define KESTA_IPV4_ITEM(id, value, caption)
#include "platform-ui/iptools/KestaIpv4SetupRows.def"
#undef KESTA_IPV4_ROW
#undef KESTA_IPV4_CTRL
#undef KESTA_IPV4_ITEM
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

// The field name is joined to _offset and _width, so a command for a field that the record lacks
// does not compile.
const SCommand kCommands[] = {
#define KESTA_IPV4_COMMAND(id, field, r, then) \
    {id, stIPC_IPV4_setup::field##_offset, stIPC_IPV4_setup::field##_width, rule::r, then},
#include "platform-ui/iptools/KestaIpv4SetupCommands.def"
#undef KESTA_IPV4_COMMAND
};

// An option's words after its "with_" word.
constexpr uint32_t kOptManual = 4, kOptLength = 8, kOptData = 12;
// Option data is reached by adding kOptData to the offset of the "with_" word; these checks stop
// the build if a record change breaks that distance.
static_assert(stIPC_IPV4_setup::dhcpopt_clientid_offset == stIPC_IPV4_setup::with_dhcpopt_clientid_offset + kOptData,
              "client identifier words");
static_assert(stIPC_IPV4_setup::dhcpopt_clientfqdn_offset ==
                  stIPC_IPV4_setup::with_dhcpopt_clientfqdn_offset + kOptData,
              "client FQDN words");

// The block is little-endian whatever the host is, so words go through the record helpers and not
// through a cast.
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
    // A length of 64 stands, while 65 or -1 becomes 0, which keeps readers of the data inside the
    // 64-byte field.
    const int n = word(b, with + kOptLength);
    return n < 0 || n > kOptionSize ? 0 : n;
}

uint32_t hostOrder(const uint8_t* address)
{
    // Copied byte by byte, since an address inside the record need not be aligned for a 32-bit
    // read.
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

// A null profile leaves both the wire pointer and m_pIPv4 null. A profile that is given must have
// an IPv4 block, as its wire is taken here without a test.
CKestaIpTools_IPV4Setup::CKestaIpTools_IPV4Setup(const char* name, int portId, CKestaProfile_NetSetup* profile)
    : CKestaIpSetupTab(name, profile, profile ? profile->getPtr_IPv4()->wire : nullptr,
                       stIPC_IPV4_setup::vlan_num_offset, stIPC_IPV4_setup::vlan_tags_offset, AF_INET, kTextBuffer,
                       ipsetup::rows(kEntries, kItems, kCommands)),
      m_iPortID(portId), m_pIPv4(profile ? profile->getPtr_IPv4() : nullptr)
{
}

bool CKestaIpTools_IPV4Setup::holds(int s) const
{
    const stIPC_IPV4_setup& b = *m_pIPv4;
    // An option that is off fails both its automatic and its manual condition; one that is on
    // meets exactly one of them, by its manual word.
    const bool id = b.with_dhcpopt_clientid() != 0, fqdn = b.with_dhcpopt_clientfqdn() != 0;
    switch (s) {
    case when::Always: return true;
    case when::Dhcp: return b.type() == 1;
    case when::Static: return b.type() == 2;
    case when::StaticGwDns: return b.type() == 2 && b.with_gwdns() != 0;
    case when::GatewayOn: return b.gw_switch() != 0;
    // A count of 2 meets this condition and DnsBoth, so the first server shows in both cases.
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

int CKestaIpTools_IPV4Setup::onCreatePage0()
{
    // Cleared before the page is built, so the block does not keep a unicast request that
    // offerItems has taken off the list.
    if (m_pIPv4 && !isWithDHCPv4Unicast())
        m_pIPv4->set_with_dhcp_unicast(0);
    return createPage(0);
}

void CKestaIpTools_IPV4Setup::offerItems(int id, std::vector<_QUORCTRL_COMBOBOXITEM>& items)
{
    // Keeps the first item alone. This matters for a subclass that returns 0 from
    // isWithDHCPv4Unicast, as this class returns 1.
    if (id == 102 && !isWithDHCPv4Unicast())
        items.resize(1);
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
        // Two stored words become one of three choices: off gives 0, on gives 1, and on with the
        // manual word set gives 2.
        select(o.box, !on ? 0 : manual ? 2 : 1);
        if (on && !manual) {
            int length = 0;
            unsigned char data[kOptionSize] = {};
            (this->*o.automatic)(&length, data);
            // The controls are found by number from the mode box: 203 has its automatic text in
            // 204 and its manual text in 205, and 206 has 207 and 208. Renumbering one means
            // renumbering its group.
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
    // Without a port status in this state there is no identifier: the length is 0 and data is left
    // untouched, so callers clear their buffer first. Otherwise the length is 7, one type byte and
    // six address bytes.
    const bool withMac = status && status->state() == 6;
    if (withMac && data) {
        data[0] = 1;
        std::memcpy(data + 1, status->wire + kMacAt, 6);
    }
    if (length)
        *length = withMac ? 7 : 0;
    return 0;
}

// The length is 3 plus the host name, cut to 61 characters so that it never passes 64. A name of
// "pc1" gives 6, an empty one 3. The data buffer needs room for all 64 bytes.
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
    // Text that does not parse returns 0 with no dialog; the warning is for a readable address
    // that is refused.
    if (!m_pIPv4 || !text || !ip_text2addr(AF_INET, text, gateway))
        return 0;
    const uint32_t gw = hostOrder(gateway), addr = hostOrder(m_pIPv4->ip_addr()), mask = hostOrder(m_pIPv4->ip_mask());
    // For an address ending in .10 with a 24-bit mask, the network ends in .0 and the broadcast in
    // .255. A gateway equal to either, or to .10 itself, is refused.
    const uint32_t network = addr & mask, broadcast = addr | ~mask;
    if (gw != network && gw != broadcast && gw != addr)
        return 1;
    char message[512];
    // The six texts must stay in the order that g_strNetInvalidGateway expects; a longer message
    // is cut at the buffer's end.
    std::snprintf(message, sizeof message, g_strNetInvalidGateway, text, dotted(addr).c_str(), dotted(mask).c_str(),
                  dotted(network).c_str(), dotted(broadcast).c_str(), dotted(addr).c_str());
    popInfoDialog(kWarningBox, g_strWarning, message, kNoButtons, kWarningSeconds, this, kWarningFlags, 0);
    return 0;
}

// The mode rules work from the item value and the data rules from the text, as applyOwnRule reads
// them.
bool CKestaIpTools_IPV4Setup::ownRuleTakesItem(int r) const
{
    return r == rule::ClientIdMode || r == rule::FqdnMode;
}

bool CKestaIpTools_IPV4Setup::applyOwnRule(const SCommand& cmd, int value, const char* text)
{
    stIPC_IPV4_setup* b = m_pIPv4;
    // For all four rules the command must name the option's "with_" word, because the manual,
    // length and data offsets are added to it.
    uint8_t* field = b->wire + cmd.offset;
    switch (cmd.rule) {
    case rule::ClientIdMode:
    case rule::FqdnMode: {
        const int least = cmd.rule == rule::ClientIdMode ? 2 : 4;
        // Switching off clears this word alone. Manual flag, length and data stay, so manual data
        // is still there when the option returns to manual.
        putWord(b, cmd.offset, value != 0 ? 1 : 0);
        if (value == 1 || value == 2)
            putWord(b, cmd.offset + kOptManual, value == 2 ? 1 : 0);
        // Stored data that is long enough is kept. Otherwise the automatic value is copied in,
        // which may itself be short: with no port address the length stored is 0, and the next
        // switch to manual tries again.
        if (value == 2 && optionLength(*b, cmd.offset) < least) {
            int length = 0;
            unsigned char data[kOptionSize] = {};
            if (cmd.rule == rule::ClientIdMode)
                getDefDHCPOptClientID(&length, data);
            else
                getDefDHCPOptClientFQDN(&length, data);
            putWord(b, cmd.offset + kOptLength, length);
            // The whole field is copied from a cleared buffer, so no old bytes remain behind a
            // shorter value.
            std::memcpy(field + kOptData, data, kOptionSize);
        }
        return true;
    }
    case rule::ClientIdData:
    case rule::FqdnData: {
        const int least = cmd.rule == rule::ClientIdData ? 2 : 4;
        int length = 0;
        unsigned char data[kOptionSize] = {};
        _ipv4setup_dhcpopt_hext2bin(text, &length, data);
        // Data that is too short leaves the stored value as it was: one byte for the client
        // identifier is dropped, two are stored.
        if (length >= least) {
            putWord(b, cmd.offset + kOptLength, length);
            std::memcpy(field + kOptData, data, kOptionSize);
        }
        // Every such report counts as a change, stored or not.
        return true;
    }
    }
    return false;
}
