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
#include <vector>

namespace {

enum ETab { PPPoE, INET4, INET6 };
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

bool passed(int32_t step)
{
    return step == KESTA_STEP_PASS;
}

// Addresses through the re-entrant conversions: no shared buffer.
std::string v4Text(const uint8_t* address)
{
    char text[INET_ADDRSTRLEN] = "";
    return inet_ntop(AF_INET, address, text, sizeof text) ? text : "";
}

std::string v6Text(const uint8_t* address)
{
    char text[INET6_ADDRSTRLEN] = "";
    return inet_ntop(AF_INET6, address, text, sizeof text) ? text : "";
}

// The port word of a block holds its low 16 bits in network order.
unsigned portOf(uint32_t word)
{
    return ntohs(static_cast<uint16_t>(word & 0xFFFFu));
}

std::string serverText(const std::string& address, uint32_t port)
{
    char text[80];
    std::snprintf(text, sizeof text, "%s:%u", address.c_str(), portOf(port));
    return text;
}

std::string leaseText(uint32_t lease)
{
    char text[96];
    return fillLeaseTimeStr(lease, text, sizeof text);
}

int clampDns(int32_t n)
{
    return n < 0 ? 0 : n > 2 ? 2 : n;
}

// The gateway check once the step has passed, the step's caption before.
std::string gatewayText(int32_t step, int32_t done, int32_t reach)
{
    return passed(step) ? kesta_probe_text(done, reach) : fillStepStatusStr(step);
}

}  // namespace

const char* kesta_probe_text(int32_t done, int32_t reach)
{
    return !done ? g_strNetInProgress : reach ? g_strNetPass : g_strNetNotAvailable;
}

std::string kesta_dns_checks(int32_t withdns, int32_t done1, int32_t reach1, int32_t done2, int32_t reach2)
{
    std::string text;
    if (withdns > 0)
        text += std::string("DNS1(") + kesta_probe_text(done1, reach1) + ")";
    if (withdns > 1)
        text += std::string(" DNS2(") + kesta_probe_text(done2, reach2) + ")";
    return text;
}

// ---- the shared layout ----

CKestaNetConn_Base::CKestaNetConn_Base(const char* name, int port) : CKestaIpTools_Base(name, port, 0, nullptr) {}

int CKestaNetConn_Base::createRows(int tab, int authtype, int dhcp, int dns)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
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
        if (r.when == Second) {
            // Shares the row above: the halves of the value column.
            const int top = y - row, x = rc.left + label;
            table.push_back(
                {"quorstatic", kTextStyle, x, top, value / 2, row, 0, *r.label, nullptr, nullptr, 0, nullptr});
            table.push_back({"quorstatic", kTextStyle, x + value / 2, top, value - value / 2, row, r.id, "", nullptr,
                             nullptr, 0, nullptr});
            continue;
        }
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
    if (!initControls(1, static_cast<int>(table.size()), table.data()))
        return -1;
    CTabControl::onCreateChild();
    return 0;
}

void CKestaNetConn_Base::put(int id, const char* text)
{
    if (getChild(id))
        setChildCaption(id, text);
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
    if (createRows(PPPoE, m_pSetup ? m_pSetup->authtype() : 0, 0, 0) != 0)
        return -1;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaNetConn_PPPoE::onInitChild()
{
    quorlog(2, "start ...");
    const stIPC_PPPoE_result* s = m_pStatus;
    if (!s) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    put(101, s->hangup() ? g_strNetModemHangup : fillStepStatusStr(s->allstep()));
    put(102, fillStepStatusStr(s->discover_step()));
    put(103, fillStepStatusStr(s->lcp_step()));
    put(104, fillStepStatusStr(s->chap_step()));
    put(105, fillStepStatusStr(s->pap_step()));
    put(106, fillStepStatusStr(s->ncp_step()));
    const bool up = passed(s->allstep());
    const int32_t dns = s->withdns();
    put(107, up ? v4Text(s->ipaddr()).c_str() : "");
    put(108, up ? v4Text(s->rmaddr()).c_str() : "");
    put(109, up && dns > 0 ? v4Text(s->dns1()).c_str() : "");
    put(110, up && dns > 1 ? v4Text(s->dns2()).c_str() : "");
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaNetConn_PPPoE::onMaintain(int)
{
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
    switch (m_pStatus->iptype()) {
    case 2: return clampDns(m_pStatus->withdns());
    case 1: return passed(m_pStatus->dhcpstep()) ? clampDns(m_pStatus->withdns()) : 2;
    default: return 0;
    }
}

int CKestaNetConn_INET4::onCreateChild()
{
    return createRows(INET4, 0, m_pStatus && m_pStatus->iptype() == 1, getDNSNumber());
}

int CKestaNetConn_INET4::onInitChild()
{
    quorlog(2, "start ...");
    const stIPC_IPV4_result* s = m_pStatus;
    if (!s) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    const bool dhcp = passed(s->dhcpstep());
    put(51, dhcp ? serverText(v4Text(s->servaddr()), s->servport()).c_str() : "");
    put(52, dhcp ? leaseText(s->leasetime()).c_str() : "");
    const bool ip = passed(s->ipstep());
    put(53, ip ? v4Text(s->ipaddr()).c_str() : "");
    put(54, ip ? v4Text(s->ipmask()).c_str() : "");
    put(55, passed(s->gwstep()) ? v4Text(s->gwaddr()).c_str() : "");
    const bool dns = passed(s->dnsstep());
    const int32_t n = s->withdns();
    put(56, dns && n > 0 ? v4Text(s->dns1addr()).c_str() : "");
    put(57, dns && n > 1 ? v4Text(s->dns2addr()).c_str() : "");
    put(58, fillStepStatusStr(s->dhcpstep()));
    put(59, fillStepStatusStr(s->ipstep()));
    put(60, gatewayText(s->gwstep(), s->gwprobe_done(), s->gwprobe_reach()).c_str());
    put(61,
        dns ? kesta_dns_checks(n, s->dns1probe_done(), s->dns1probe_reach(), s->dns2probe_done(), s->dns2probe_reach())
                  .c_str()
            : fillStepStatusStr(s->dnsstep()));
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaNetConn_INET4::onMaintain(int)
{
    const int present = getChild(57) ? 2 : getChild(56) ? 1 : 0;
    const bool dhcp = m_pStatus && m_pStatus->iptype() == 1;
    if ((getChild(58) != nullptr) == dhcp && present == getDNSNumber())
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
    switch (m_pStatus->iptype()) {
    case 1:
    case 3: return clampDns(m_pStatus->withdns());
    case 2: return passed(m_pStatus->dhcpstep()) ? clampDns(m_pStatus->withdns()) : 2;
    default: return 0;
    }
}

int CKestaNetConn_INET6::onCreateChild()
{
    return createRows(INET6, 0, m_pStatus && m_pStatus->iptype() == 2, getDNSNumber());
}

int CKestaNetConn_INET6::onInitChild()
{
    quorlog(2, "start ...");
    const stIPC_IPV6_result* s = m_pStatus;
    if (!s) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    const bool dhcp = passed(s->dhcpstep());
    put(51, dhcp ? serverText(v6Text(s->servaddr()), s->servport()).c_str() : "");
    put(52, dhcp ? leaseText(s->leasetime()).c_str() : "");
    char address[INET6_ADDRSTRLEN + 16];
    std::snprintf(address, sizeof address, "%s/%u", v6Text(s->ipaddr()).c_str(),
                  static_cast<unsigned>(s->ip_preflen()));
    put(53, passed(s->ipstep()) ? address : "");
    put(54, passed(s->gwstep()) ? v6Text(s->gwaddr()).c_str() : "");
    const bool dns = passed(s->dnsstep());
    const int32_t n = s->withdns();
    put(56, dns && n > 0 ? v6Text(s->dns1addr()).c_str() : "");
    put(58, dns && n > 1 ? v6Text(s->dns2addr()).c_str() : "");
    put(59, dhcp ? g_strNetPass : "");
    put(60, s->ipstep() == KESTA_STEP_NOTAVAILABLE ? g_strNetNotAvailable : passed(s->ipstep()) ? g_strNetPass : "");
    put(61, gatewayText(s->gwstep(), s->gwprobe_done(), s->gwprobe_reach()).c_str());
    put(62,
        dns ? kesta_dns_checks(n, s->dns1probe_done(), s->dns1probe_reach(), s->dns2probe_done(), s->dns2probe_reach())
                  .c_str()
            : fillStepStatusStr(s->dnsstep()));
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaNetConn_INET6::onMaintain(int)
{
    const int present = getChild(58) ? 2 : getChild(56) ? 1 : 0;
    if (present == getDNSNumber())
        onInitChild();
    else
        recreateChild(0);
    return 0;
}
