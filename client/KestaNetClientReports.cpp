// CKestaNetClient: the network daemon's reports of the port, and what the
// pages read of them.
#include "client/KestaNetClient.h"

#include "base/qolog.h"
#include "store/KestaIpRecords.h"

#include <cstring>
#include <string>

namespace {

// A block or record whole from a report of at least its size, as its bytes;
// the rest of a longer one is dropped.
template <class Block>
bool take(const unsigned char* data, int size, Block* block)
{
    if (size < static_cast<int>(Block::kSize))
        return false;
    if (block)
        std::memcpy(block->data(), data, Block::kSize);
    return true;
}

// At most 127 characters of a device name (read only inside its field).
void copyText(char* out, const std::string& name)
{
    const size_t n = name.size() < 127 ? name.size() : 127;
    std::memcpy(out, name.data(), n);
    out[n] = '\0';
}

}  // namespace

int CKestaNetClient::addDataReport(int port, int type, const void* data, int size)
{
    if (port != getPortID())
        return 0;
    addDataReport_netpcap(port, type, data, size);
    const auto* p = static_cast<const unsigned char*>(data);
    const int level = NETCONN_DBGLEVEL;
    CKestaResult_NetStat* status = m_pNetStat;
    bool recorded = false;
    switch (type) {
    case 20101:
        m_bNetOpened = 1;
        quorlog(NETPORT_DBGLEVEL, "net opened report received!");
        onPortOpened();
        break;
    case 20102:
        m_bNetOpened = 0;
        quorlog(NETPORT_DBGLEVEL, "net closed report received!");
        onPortClosed();
        break;
    case 20103:
        if (p && (recorded = take(p, size, status ? status->getPtr_PortStat() : nullptr)))
            quorlog(level, "ethernet status report received!");
        break;
    case 20104:
        if (p && (recorded = take(p, size, status ? status->getPtr_PPPoE() : nullptr))) {
            quorlog(level, "PPPoE connect report received!");
            onNetConnectChange(KESTA_NETMODE_PPPOE);
        }
        break;
    case 20105:
        if (p && (recorded = take(p, size, status ? status->getPtr_DialUp() : nullptr))) {
            quorlog(level, "DialUp connect report received!");
            onNetConnectChange(KESTA_NETMODE_DIALUP);
        }
        break;
    case 20106:
        if (p && (recorded = take(p, size, status ? status->getPtr_IPv4() : nullptr))) {
            quorlog(level, "IPv4 connect report received!");
            onNetConnectChange(KESTA_NETMODE_IPV4);
        }
        break;
    case 20108:
        if (p && (recorded = take(p, size, status ? status->getPtr_IPv6() : nullptr))) {
            quorlog(level, "IPv6 connect report received!");
            onNetConnectChange(KESTA_NETMODE_IPV6);
        }
        break;
    case 20107:
        if (p && (recorded = take(p, size, m_pIPv4Conflict)))
            quorlog(level, "IPv4 conflict report received!");
        break;
    default: break;
    }
    if (recorded && m_pNetSetup && m_pNetStat) {
        m_pNetStat->fillSetup(m_pNetSetup);
        quorlog(level, "Network setup recorded after network status change.");
    }
    return 0;
}

int CKestaNetClient::getNetBindName(char* text)
{
    if (text)
        text[0] = '\0';
    int ret = 0;
    CKestaResult_NetStat* status = isNetConnected() ? m_pNetStat : nullptr;
    if (isInPPPoEMode())
        ret = status ? 0 : 12;
    else if (isInDialUpMode())
        ret = status ? 0 : 22;
    else if (isInIPv6Mode())
        ret = status ? 0 : 42;
    else
        ret = status ? 0 : 32;
    if (ret == 0 && text) {
        if (isInPPPoEMode())
            copyText(text, status->getPtr_PPPoE()->devname());
        else if (isInDialUpMode())
            copyText(text, status->getPtr_DialUp()->devname());
        else if (isInIPv6Mode())
            copyText(text, status->getPtr_IPv6()->devname());
        else
            copyText(text, status->getPtr_IPv4()->devname());
    }
    quorlog(NETCONN_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}
