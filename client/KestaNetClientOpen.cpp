// CKestaNetClient: opening and closing the port with the network daemon,
// the two exchanges that end before the caller goes on.
#include "client/KestaNetClient.h"

#include "base/qolog.h"
#include "client/IPCDeadline.h"
#include "client/IPCTunnelPeer.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int kReportBuffer = 1400;
constexpr int kOpenTimeout = 500000;    // µs
constexpr int kCloseTimeout = 5000000;  // µs, for a time-out below 1

}  // namespace

int CKestaNetClient::netOpen()
{
    const int port = getPortID();
    quorlog(NETPORT_DBGLEVEL, "start(port=%d) ...", port);
    int ret = 0;
    stIPC_NETPORT_open request;
    char name[stIPC_NETPORT_open::devname_width] = {};
    int alias = -1;
    if (getNetDevName(name, &alias) != 0) {
        ret = 5;
    } else {
        request.set_devname(name);
        request.set_alias(alias);
        request.set_on_ethswitch(isOnEthSwitch() ? 1 : 0);
        onOpenPrep();
        m_bNeedOpen = 0;
        std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kReportBuffer]);
        if (!buffer) {
            ret = 11;
        } else {
            quorlog(NETPORT_DBGLEVEL, "try net open(port=%d, dev=%s, alias=%d) ...", port, request.devname().c_str(),
                    alias);
            int type = 0, reportPort = 0, size = 0;
            void* data = nullptr;
            if (sendrecvIPCTunnel(NETPORT_DBGLEVEL, kOpenTimeout, 10102, port, request.data(),
                                  stIPC_NETPORT_open::kSize, buffer.get(), kReportBuffer, &type, &reportPort, &data,
                                  &size) == 0)
                addDataReport(reportPort, type, data, size);
            if (!m_bNetOpened) {
                quorlog(1, "net(port=%d) open failed!", port);
                m_bNeedOpen = 1;
                ret = 101;
            }
        }
    }
    quorlog(NETPORT_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

int CKestaNetClient::netClose(int timeout)
{
    const int port = getPortID();
    if (!m_bNetOpened) {
        quorlog(1, "net(port=%d) is not opened, can not be closed!", port);
        return 0;
    }
    quorlog(NETPORT_DBGLEVEL, "start(port=%d) ...", port);
    m_bNeedOpen = 0;
    int ret = 0;
    const int sk = openIPCTunnel(g_pNetworkAddr);
    std::unique_ptr<unsigned char[]> buffer(sk < 0 ? nullptr : new (std::nothrow) unsigned char[kReportBuffer]);
    if (sk < 0) {
        ret = 11;
    } else if (!buffer) {
        ret = 12;
    } else {
        quorlog(NETPORT_DBGLEVEL, "send net close command(port=%d)", port);
        sendIPCTunnel(sk, 10103, port, 0, nullptr, 0);
        const CIPCDeadline deadline(timeout < 1 ? kCloseTimeout : timeout);
        CIPCTunnelPeer peer(g_pNetworkAddr);
        while (m_bNetOpened) {
            int type = 0, reportPort = 0, size = 0;
            void* data = nullptr;
            if (recvIPCTunnelFrom(sk, peer, deadline, buffer.get(), kReportBuffer, &type, &reportPort, &data, &size) !=
                0) {
                quorlog(1, "net(port=%d) close timeout!", port);
                ret = 101;
                break;
            }
            quorlog(NETPORT_DBGLEVEL, "report(port=%d, type=%d) received!", reportPort, type);
            addDataReport(reportPort, type, data, size);
        }
    }
    closeIPCTunnel(sk);
    quorlog(NETPORT_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}
