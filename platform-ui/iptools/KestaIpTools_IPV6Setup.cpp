// The IPv6 set-up tab.
#include "platform-ui/iptools/KestaIpTools_IPV6Setup.h"

#include "base/qolog.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "store/iptools/IpXmlParts.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cstdio>

using namespace ipsetup;

namespace {

namespace when {
// Shows the IPv6 block of a port's network setup profile on two sub-pages whose rows, items and
// commands come from .def files. The constructor hands the tables and the block to the base class,
// which the page methods then call to build a page. onInitChild copies the stored values into the
// controls, and holds decides from the same block which rows apply. Unlike onInitChild, holds
// reads the block without a null test, so it may be called only when there is a profile.
enum EShown { Always, Static, StaticGwDns, GatewayOn, AddressedGwDns, DnsPrimary, AddressedGwDnsBoth };
}

const SEntry kEntries[] = {
#define KESTA_IPV6_ROW(page, label, shown) {true, page, 0, kind::Combo, place::Column, when::shown, label},
#define KESTA_IPV6_CTRL(page, id, k, p, shown, caption) {false, page, id, kind::k, place::p, when::shown, caption},
#define KESTA_IPV6_ITEM(id, value, caption)
#include "platform-ui/iptools/KestaIpv6SetupRows.def"
#undef KESTA_IPV6_ROW
#undef KESTA_IPV6_CTRL
#undef KESTA_IPV6_ITEM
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
// These commands name shared rules only; the tab has none of its own, so a new kind of edit needs
// a rule there or an override here.
const SCommand kCommands[] = {
#define KESTA_IPV6_COMMAND(id, field, r, then) \
    {id, stIPC_IPV6_setup::field##_offset, stIPC_IPV6_setup::field##_width, rule::r, then},
#include "platform-ui/iptools/KestaIpv6SetupCommands.def"
#undef KESTA_IPV6_COMMAND
};

// The longest IPv6 text takes 46 bytes with its terminator, so this size leaves room to spare.
constexpr int kTextBuffer = 64;

}  // namespace

CKestaIpTools_IPV6Setup::CKestaIpTools_IPV6Setup(const char* name, int portId, CKestaProfile_NetSetup* profile)
    : CKestaIpSetupTab(name, profile, profile ? profile->getPtr_IPv6()->wire : nullptr,
                       stIPC_IPV6_setup::vlan_num_offset, stIPC_IPV6_setup::vlan_tags_offset, AF_INET6, kTextBuffer,
                       rows(kEntries, kItems, kCommands)),
      m_iPortID(portId), m_pIPv6(profile ? profile->getPtr_IPv6() : nullptr)
{
}

bool CKestaIpTools_IPV6Setup::holds(int shown) const
{
    const stIPC_IPV6_setup& b = *m_pIPv6;
    // Types 1 and 3 both count as addressed, while the Static conditions accept 3 alone. With type
    // 1, with_gwdns set and two servers, AddressedGwDnsBoth holds and StaticGwDns does not.
    const bool addressed = (b.type() == 1 || b.type() == 3) && b.with_gwdns() != 0;
    switch (shown) {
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

int CKestaIpTools_IPV6Setup::onInitChild()
{
    quorlog(2, "start ...");
    // Having no block is no error here: the controls stay unfilled and the result is 0.
    if (!m_pIPv6)
        return 0;
    const stIPC_IPV6_setup& b = *m_pIPv6;
    const auto address = [this](int id, const uint8_t* a) { setChildCaption(id, ip_addr2text(AF_INET6, a).c_str()); };
    CKestaRowTable::selectById(this, 101, b.type());
    address(102, b.ip_addr());
    char prefix[16];
    // An unsigned 32-bit value has at most ten digits, so the text fits whatever the block holds;
    // the range is not checked here.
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
