// The connection-status tabs of the PPPoE, IPv4 and IPv6 modes.
#include "platform-ui/iptools/KestaNetConn.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaNetConnText.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// createRows and fillValues take the tab as a plain int, so code that cannot see this enum passes
// KESTA_NETCONN_DIALUP. The assertion below keeps that constant and the enum in step.
enum ETab { PPPoE, INET4, INET6, DialUp };
static_assert(DialUp == KESTA_NETCONN_DIALUP, "the dial-up tab's rows");
// The condition under which createRows lays a row out. FirstDns and Second also choose the
// half-width placing.
enum EWhen { Always, Chap, Pap, Dhcp, FirstDns, Dns, Second };

struct SRow {
    ETab tab;
    const char* const* label;  // read at each layout: the language may change
    int id;
    EWhen when;
};
const SRow kRows[] = {
#define KESTA_NETCONN_ROW(tab, label, id, when) {tab, label, id, when},
#include "platform-ui/iptools/KestaNetConnRows.def"
#undef KESTA_NETCONN_ROW
};

constexpr DWORD kTextStyle = 0x8400400;
constexpr uint32_t kNone = 0xFFFFFFFFu;

// The status blocks with the name of an unused column.
struct SPPPoE : stIPC_PPPoE_result {
    // The value table pastes "_offset" onto each column name, so a column a rule does not use is
    // written NONE and needs this member in each block type. It is no real offset: a rule that
    // read it would reach far outside the block.
    static constexpr uint32_t NONE_offset = kNone;
};
struct SINET4 : stIPC_IPV4_result {
    static constexpr uint32_t NONE_offset = kNone;
};
struct SINET6 : stIPC_IPV6_result {
    static constexpr uint32_t NONE_offset = kNone;
};
struct SDialUp : stIPC_DialUp_result {
    static constexpr uint32_t NONE_offset = kNone;
};

// How a value becomes text. A rule also fixes which of the three offsets it reads, so changing a
// row's rule means checking its columns.
enum ERule { Step, Hangup, Addr, Dns1, Dns2, Server, Lease, Prefixed, PassIf, AddrStep, Probe, DnsChecks };

// One value of a tab. For most rules `field` is the value, `gate` a step that must have passed
// before it shows, and `aux` a further word such as a count, port or prefix length; Probe and
// DnsChecks use them differently.
struct SValue {
    ETab tab;
    int id;
    ERule rule;
    uint32_t field, gate, aux;
};
const SValue kValues[] = {
#define KESTA_NETCONN_VALUE(tab, id, rule, field, gate, aux) \
    {tab, id, rule, S##tab::field##_offset, S##tab::gate##_offset, S##tab::aux##_offset},
#include "platform-ui/iptools/KestaNetConnValues.def"
#undef KESTA_NETCONN_VALUE
};

// A value's text into a buffer of its own: no heap, no shared buffer.
class CValueText {
public:
    // The block is borrowed and read afresh by each text call. The width is the address size in
    // bytes, 4 or 16, and selects both the address family and the place of the second DNS pair.
    CValueText(const uint8_t* block, size_t width) : m_block(block), m_width(width) {}

    // The result points either at a string-table text or at m_text, which the next call
    // overwrites, so it has to be used or copied before then.
    const char* text(const SValue& v)
    {
        m_text[0] = '\0';
        switch (v.rule) {
        case Step: return fillStepStatusStr(word(v.field));
        // A non-zero aux word takes precedence over the step and shows the hang-up text whatever
        // the step says.
        case Hangup: return word(v.aux) ? g_strNetModemHangup : fillStepStatusStr(word(v.field));
        case Addr: return passed(v.gate) ? address(v.field) : m_text;
        // The first server needs a count of at least 1 and the second at least 2, so an address
        // the count does not cover stays blank.
        case Dns1: return passed(v.gate) && word(v.aux) > 0 ? address(v.field) : m_text;
        case Dns2: return passed(v.gate) && word(v.aux) > 1 ? address(v.field) : m_text;
        case Server:
            // address() runs first, as an argument, and leaves its text in m_text; append then
            // adds the port behind it.
            if (passed(v.gate))
                append(":%u", portOf(static_cast<uint32_t>(word(v.aux))), address(v.field));
            return m_text;
        case Lease:
            return passed(v.gate) ? fillLeaseTimeStr(static_cast<uint32_t>(word(v.field)), m_text, sizeof m_text)
                                  : m_text;
        case Prefixed:
            if (passed(v.gate))
                append("/%u", static_cast<unsigned>(word(v.aux)), address(v.field));
            return m_text;
        case PassIf: return passed(v.gate) ? g_strNetPass : "";
        case AddrStep:
            // Three outcomes: not available, passed, or blank while the step is in another state.
            return word(v.field) == KESTA_STEP_NOTAVAILABLE ? g_strNetNotAvailable
                   : passed(v.field)                        ? g_strNetPass
                                                            : "";
        case Probe:
            // After the step has passed, aux is the done word and the word 4 bytes later tells
            // whether the target was reached.
            return passed(v.field) ? kesta_probe_text(word(v.aux), word(v.aux + 4)) : fillStepStatusStr(word(v.field));
        case DnsChecks: {
            if (!passed(v.field))
                return fillStepStatusStr(word(v.field));
            // The second server's pair follows its address behind the first's.
            const uint32_t second = v.gate + 8 + static_cast<uint32_t>(m_width);
            // Here aux is the server count, and gate and gate + 4 hold the first server's done and
            // reach words. The second pair starts at gate + 12 with 4-byte addresses and at gate +
            // 24 with 16-byte ones.
            return kesta_dns_checks(word(v.aux), word(v.gate), word(v.gate + 4), word(second), word(second + 4), m_text,
                                    sizeof m_text);
        }
        }
        return m_text;
    }

private:
    // Builds the number from four little-endian bytes at a byte offset, so the block needs no
    // alignment. The result is signed.
    int32_t word(uint32_t at) const { return static_cast<int32_t>(record_get_le(m_block + at, 4)); }
    bool passed(uint32_t at) const { return word(at) == KESTA_STEP_PASS; }
    // Through the re-entrant conversion.
    char* address(uint32_t at)
    {
        // A failed conversion empties the buffer, so callers get a terminated text and never
        // leftovers.
        if (!inet_ntop(m_width == 4 ? AF_INET : AF_INET6, m_block + at, m_text, sizeof m_text))
            m_text[0] = '\0';
        return m_text;
    }
    void append(const char* format, unsigned value, const char* head)
    {
        // `head` is m_text itself, already filled by address(). A head of 11 characters gets the
        // suffix at offset 11, and the remaining size bounds the write.
        const size_t used = std::strlen(head);
        std::snprintf(m_text + used, sizeof m_text - used, format, value);
    }
    // The port word holds its low 16 bits in network order.
    static unsigned portOf(uint32_t word) { return ntohs(static_cast<uint16_t>(word & 0xFFFFu)); }

    const uint8_t* m_block;
    size_t m_width;
    // Room for the longest IPv6 text plus 96 characters for suffixes, lease time and DNS checks.
    // fillValues compares through a buffer of the same size; a smaller one could cut captions and
    // make them look changed.
    char m_text[INET6_ADDRSTRLEN + 96];
};

int clampDns(int32_t n)
{
    // The tabs have room for two servers, so a count of 5 is treated as 2 and a negative one as 0.
    return n < 0 ? 0 : n > 2 ? 2 : n;
}

bool passed(int32_t step)
{
    return step == KESTA_STEP_PASS;
}

// The DNS entries laid out: the two pairs share one row only once the DNS
// step has passed and their addresses show; before, an empty first value
// would leave "Second DNS" where the first's address goes, so the row holds
// "DNS IP" alone.
int laidOutDns(int count, int32_t dnsstep)
{
    // Only a count of 2 is ever lowered; 0 and 1 pass through whatever the step is.
    return count == 2 && !passed(dnsstep) ? 1 : count;
}

}  // namespace

const char* kesta_probe_text(int32_t done, int32_t reach)
{
    // The reach word counts only once the probe is done; before that the text is "in progress"
    // even if reach is set.
    return !done ? g_strNetInProgress : reach ? g_strNetPass : g_strNetNotAvailable;
}

char* kesta_dns_checks(int32_t withdns, int32_t done1, int32_t reach1, int32_t done2, int32_t reach2, char* buf,
                       size_t size)
{
    // A buffer without room for the terminator cannot be written, so it is returned untouched.
    if (!buf || size == 0)
        return buf;
    buf[0] = '\0';
    if (withdns > 0)
        std::snprintf(buf, size, "DNS1(%s)", kesta_probe_text(done1, reach1));
    if (withdns > 1) {
        // snprintf terminates within size, so used is less than size and the subtraction cannot
        // wrap, even when the first part was cut.
        const size_t used = std::strlen(buf);
        std::snprintf(buf + used, size - used, " DNS2(%s)", kesta_probe_text(done2, reach2));
    }
    return buf;
}

// ---- the shared layout ----

CKestaNetConn_Base::CKestaNetConn_Base(const char* name, int port) : CKestaIpTools_Base(name, port, 0, nullptr) {}

// Lays out the rows of one tab. authtype 1 shows the Pap rows, 2 the Chap rows and 3 both; dhcp is
// a yes or no, and dns is the laid-out count from 0 to 2.
int CKestaNetConn_Base::createRows(int tab, int authtype, int dhcp, int dns)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    // The value column takes what the rounded label column leaves, so the two fill the width: 400
    // at 30 percent gives 120 and 280.
    const int label = width * g_stUIScheme.titlePercent / 100;
    const int value = width - label;
    const int row = g_stUIScheme.rowHeight;
    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top + g_stUIScheme.firstRowOffset;
    for (const SRow& r : kRows) {
        if (r.tab != tab)
            continue;
        bool shown = true;
        switch (r.when) {
        case Always: break;
        case Chap: shown = authtype == 2 || authtype == 3; break;
        case Pap: shown = authtype == 1 || authtype == 3; break;
        case Dhcp: shown = dhcp != 0; break;
        case FirstDns:
        case Dns: shown = dns > 0; break;
        case Second: shown = dns == 2; break;
        }
        if (!shown)
            continue;
        // y already points below the previous row, so this entry goes back up by one row and does
        // not advance y. In the def file it must therefore directly follow the row it shares.
        if (r.when == Second) {
            // Shares the row above: the halves of the value column.
            const int top = y - row, x = rc.left + label;
            table.push_back(
                {"quorstatic", kTextStyle, x, top, value / 2, row, 0, *r.label, nullptr, nullptr, 0, nullptr});
            table.push_back({"quorstatic", kTextStyle, x + value / 2, top, value - value / 2, row, r.id, "", nullptr,
                             nullptr, 0, nullptr});
            continue;
        }
        // With two servers one row holds label, address, label, address. For columns of 120 and
        // 280 these cells are 60, 60, 140 and 140 wide.
        if (r.when == FirstDns && dns == 2) {
            // The first of two DNS entries: the halves of the label column.
            table.push_back(
                {"quorstatic", kTextStyle, rc.left, y, label / 2, row, 0, *r.label, nullptr, nullptr, 0, nullptr});
            table.push_back({"quorstatic", kTextStyle, rc.left + label / 2, y, label - label / 2, row, r.id, "",
                             nullptr, nullptr, 0, nullptr});
        } else {
            table.push_back(
                {"quorstatic", kTextStyle, rc.left, y, label, row, 0, *r.label, nullptr, nullptr, 0, nullptr});
            table.push_back(
                {"quorstatic", kTextStyle, rc.left + label, y, value, row, r.id, "", nullptr, nullptr, 0, nullptr});
        }
        y += row;
    }
    // The finished table goes to the framework before the base's onCreateChild; if it is refused,
    // the base call is skipped and the tab reports -1.
    if (!initControls(1, static_cast<int>(table.size()), table.data()))
        return -1;
    CTabControl::onCreateChild();
    return 0;
}

void CKestaNetConn_Base::fillValues(int tab, const uint8_t* block, size_t width)
{
    CValueText values(block, width);
    char shown[INET6_ADDRSTRLEN + 96];
    for (const SValue& v : kValues) {
        // Values whose row was not laid out have no child window, so the value table may list
        // every row whatever createRows left out.
        if (v.tab != tab || !getChild(v.id))
            continue;
        // An unchanged value is left alone: no repaint, no caption copy.
        const char* text = values.text(v);
        // A caption that cannot be read counts as changed and is written again.
        if (getChildCaption(v.id, shown, sizeof shown) != 0 || std::strcmp(shown, text) != 0)
            setChildCaption(v.id, text);
    }
}

// ---- PPPoE ----

CKestaNetConn_PPPoE::CKestaNetConn_PPPoE(const char* name, int port)
    : CKestaNetConn_Base(name, port), m_pSetup(m_pNetClient && m_pNetClient->getStoreOBJ_NetSetup()
                                                   ? m_pNetClient->getStoreOBJ_NetSetup()->getPtr_PPPoE()
                                                   : nullptr),
      m_pStatus(m_pNetClient && m_pNetClient->getStoreOBJ_NetStat()
                    ? m_pNetClient->getStoreOBJ_NetStat()->getPtr_PPPoE()
                    : nullptr)
{
}

int CKestaNetConn_PPPoE::onCreateChild()
{
    // Without a setup block authtype is 0, which hides the Chap and Pap rows. DHCP and DNS rows
    // are turned off for this tab.
    if (createRows(PPPoE, m_pSetup ? m_pSetup->authtype() : 0, 0, 0) != 0)
        return -1;
    // The new value cells are empty; the posted message has onMaintain fill them after creation
    // has finished.
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaNetConn_PPPoE::onInitChild()
{
    quorlog(2, "start ...");
    if (!m_pStatus) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    fillValues(PPPoE, m_pStatus->data(), 4);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaNetConn_PPPoE::onMaintain(int)
{
    // The result is dropped on purpose of the return value 0: a refresh without a status block
    // leaves the captions alone and is not reported as an error.
    onInitChild();
    return 0;
}

// ---- IPv4 ----

CKestaNetConn_INET4::CKestaNetConn_INET4(const char* name, int port)
    : CKestaNetConn_Base(name, port), m_pSetup(m_pNetClient && m_pNetClient->getStoreOBJ_NetSetup()
                                                   ? m_pNetClient->getStoreOBJ_NetSetup()->getPtr_IPv4()
                                                   : nullptr),
      m_pStatus(m_pNetClient && m_pNetClient->getStoreOBJ_NetStat() ? m_pNetClient->getStoreOBJ_NetStat()->getPtr_IPv4()
                                                                    : nullptr)
{
}

int CKestaNetConn_INET4::getDNSNumber()
{
    if (!m_pStatus)
        return 0;
    // Type 2 takes the stored count at once. Type 1 gets it through DHCP, so until that step
    // passes the count is not yet known and 2 is assumed. Other types have no DNS rows.
    switch (m_pStatus->iptype()) {
    case 2: return clampDns(m_pStatus->withdns());
    case 1: return passed(m_pStatus->dhcpstep()) ? clampDns(m_pStatus->withdns()) : 2;
    default: return 0;
    }
}

int CKestaNetConn_INET4::onCreateChild()
{
    return createRows(INET4, 0, m_pStatus && m_pStatus->iptype() == 1, layoutDns());
}

int CKestaNetConn_INET4::layoutDns()
{
    // While DHCP runs, the assumed 2 is laid out as 1. Once the DNS step has passed with two
    // servers this returns 2, and the next onMaintain rebuilds the rows.
    return laidOutDns(getDNSNumber(), m_pStatus ? m_pStatus->dnsstep() : 0);
}

int CKestaNetConn_INET4::onInitChild()
{
    quorlog(2, "start ...");
    if (!m_pStatus) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    fillValues(INET4, m_pStatus->data(), 4);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaNetConn_INET4::onMaintain(int)
{
    // The layout on screen is read back from the children: 57 exists only with two servers laid
    // out, 56 with at least one, and 58 only with DHCP. These ids must match the def file.
    const int present = getChild(57) ? 2 : getChild(56) ? 1 : 0;
    const bool dhcp = m_pStatus && m_pStatus->iptype() == 1;
    // Values are refreshed in place while the layout still fits; the children are rebuilt only
    // when the DHCP row or the DNS count differs from what the status now asks for.
    if ((getChild(58) != nullptr) == dhcp && present == layoutDns())
        onInitChild();
    else
        recreateChild(1);
    return 0;
}

// ---- IPv6 ----

CKestaNetConn_INET6::CKestaNetConn_INET6(const char* name, int port)
    : CKestaNetConn_Base(name, port), m_pSetup(m_pNetClient && m_pNetClient->getStoreOBJ_NetSetup()
                                                   ? m_pNetClient->getStoreOBJ_NetSetup()->getPtr_IPv6()
                                                   : nullptr),
      m_pStatus(m_pNetClient && m_pNetClient->getStoreOBJ_NetStat() ? m_pNetClient->getStoreOBJ_NetStat()->getPtr_IPv6()
                                                                    : nullptr)
{
}

int CKestaNetConn_INET6::getDNSNumber()
{
    if (!m_pStatus)
        return 0;
    // The type numbers differ from IPv4: here 2 is the DHCP type whose count waits for its step,
    // and 1 and 3 use the stored count directly.
    switch (m_pStatus->iptype()) {
    case 1:
    case 3: return clampDns(m_pStatus->withdns());
    case 2: return passed(m_pStatus->dhcpstep()) ? clampDns(m_pStatus->withdns()) : 2;
    default: return 0;
    }
}

int CKestaNetConn_INET6::onCreateChild()
{
    // Type 2 turns the DHCP rows on, where the IPv4 tab tests for 1.
    return createRows(INET6, 0, m_pStatus && m_pStatus->iptype() == 2, layoutDns());
}

int CKestaNetConn_INET6::layoutDns()
{
    return laidOutDns(getDNSNumber(), m_pStatus ? m_pStatus->dnsstep() : 0);
}

int CKestaNetConn_INET6::onInitChild()
{
    quorlog(2, "start ...");
    if (!m_pStatus) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    // Width 16 makes addresses print as IPv6 and moves the second DNS pair accordingly; 4 here
    // would misread both.
    fillValues(INET6, m_pStatus->data(), 16);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaNetConn_INET6::onMaintain(int)
{
    // On this tab 58 is the second DNS value, not the DHCP row it is on the IPv4 tab, so the two
    // checks are not interchangeable.
    const int present = getChild(58) ? 2 : getChild(56) ? 1 : 0;
    if (present == layoutDns())
        onInitChild();
    else
        recreateChild(0);
    return 0;
}
