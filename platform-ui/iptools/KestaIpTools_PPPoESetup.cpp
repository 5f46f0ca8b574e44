// The PPPoE set-up tab.
#include "platform-ui/iptools/KestaIpTools_PPPoESetup.h"

#include "base/qolog.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "store/iptools/IpXmlParts.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

using namespace ipsetup;

namespace {

namespace when {
// Describes the PPPoE tab to the shared set-up tab through three tables: the entries to place, the
// items of the boxes and the block field each control writes. The base gets these tables with the
// block's raw bytes and builds each sub-page in createPage, while holds decides which entries suit
// the current DNS settings. onInitChild goes the other way and copies the block into the first
// page's controls.
enum EShown { Always, ManualDns, DnsPrimary, DnsBoth };
}

// The same .def file feeds this table and the next. Each time all three macros must be defined,
// and those not wanted expand to nothing.
const SEntry kEntries[] = {
#define KESTA_PPPOE_ROW(page, label, shown) {true, page, 0, kind::Combo, place::Column, when::shown, label},
#define KESTA_PPPOE_CTRL(page, id, k, p, shown, caption) {false, page, id, kind::k, place::p, when::shown, caption},
#define KESTA_PPPOE_ITEM(id, value, caption)
#include "platform-ui/iptools/KestaPppoeSetupRows.def"
#undef KESTA_PPPOE_ROW
#undef KESTA_PPPOE_CTRL
#undef KESTA_PPPOE_ITEM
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
// The macro pastes the field name into its _offset and _width constants, so a field named in the
// .def file needs both in the block.
const SCommand kCommands[] = {
#define KESTA_PPPOE_COMMAND(id, field, r, then) \
    {id, stIPC_PPPoE_setup::field##_offset, stIPC_PPPoE_setup::field##_width, rule::r, then},
#include "platform-ui/iptools/KestaPppoeSetupCommands.def"
#undef KESTA_PPPOE_COMMAND
};

// What is taken of an edit: at most 63 characters.
constexpr int kTextBuffer = 64;

}  // namespace

// The base is built before m_pPPPoE is set, so the block is fetched from the profile separately
// for each.
CKestaIpTools_PPPoESetup::CKestaIpTools_PPPoESetup(const char* name, int portId, CKestaProfile_NetSetup* profile)
    : CKestaIpSetupTab(name, profile, profile ? profile->getPtr_PPPoE()->wire : nullptr,
                       stIPC_PPPoE_setup::vlan_num_offset, stIPC_PPPoE_setup::vlan_tags_offset, AF_INET, kTextBuffer,
                       rows(kEntries, kItems, kCommands)),
      m_iPortID(portId), m_pPPPoE(profile ? profile->getPtr_PPPoE() : nullptr)
{
}

bool CKestaIpTools_PPPoESetup::holds(int shown) const
{
    // Needs a block, as the pointer is not tested here.
    const stIPC_PPPoE_setup& b = *m_pPPPoE;
    const bool manual = b.manualdns() != 0;
    switch (shown) {
    case when::Always: return true;
    case when::ManualDns: return manual;
    // With manual DNS and dns_num 1 this holds and DnsBoth does not; with 2 both hold. With manual
    // DNS off, only Always is left.
    case when::DnsPrimary: return manual && b.dns_num() >= 1;
    case when::DnsBoth: return manual && b.dns_num() == 2;
    }
    return false;
}

bool CKestaIpTools_PPPoESetup::encodedText() const
{
    return m_pPPPoE && record_get_le(m_pPPPoE->wire, 4) != 0;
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

int CKestaIpTools_PPPoESetup::onInitChild()
{
    if (!m_pPPPoE)
        return 0;
    const stIPC_PPPoE_setup& b = *m_pPPPoE;
    const auto address = [this](int id, const uint8_t* a) { setChildCaption(id, ip_addr2text(AF_INET, a).c_str()); };
    // Selected by item id, not by position, so the order of items in the .def file may change.
    CKestaRowTable::selectById(this, 101, b.authtype());
    setChildCaption(102, b.username().c_str());
    setChildCaption(103, b.password().c_str());
    setChildChecked(104, b.manualdns() != 0 ? 1 : 0);
    CKestaRowTable::selectById(this, 105, b.dns_num());
    // Both addresses are passed on as IPv4 whatever dns_num says.
    address(106, b.dns_server1());
    address(107, b.dns_server2());
    return 0;
}
