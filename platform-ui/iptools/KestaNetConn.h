// CKestaNetConn_PPPoE, CKestaNetConn_INET4, CKestaNetConn_INET6: read-only
// grids of how far a port's connection has got in its mode, the rows of
// KestaNetConnRows.def and their values from the status block the port's
// network client keeps. The setup and status blocks are borrowed from the
// client's store objects and never written.
//
// The PPPoE rows follow the authtype read at construction; the IPv4 tab
// rebuilds all its children, the IPv6 tab its own, when the DHCP row or the
// number of DNS entries no longer fits the block. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

#include <cstddef>
#include <cstdint>

struct stIPC_PPPoE_setup;
struct stIPC_PPPoE_result;
struct stIPC_IPV4_setup;
struct stIPC_IPV4_result;
struct stIPC_IPV6_setup;
struct stIPC_IPV6_result;

// The rows of the dial-up status tab (CKestaDialUpNet_Status) in the tables.
constexpr int KESTA_NETCONN_DIALUP = 3;

// The shared layout step of the three tabs and the dial-up one.
class CKestaNetConn_Base : public CKestaIpTools_Base {
public:
    CKestaNetConn_Base(const char* name, int port);

protected:
    // The rows of one tab of the .def with their conditions; -1 when the
    // table could not be set.
    int createRows(int tab, int authtype, int dhcp, int dns);
    // Writes the values of the tab's laid-out controls from the status
    // block (KestaNetConnValues.def); addresses width bytes.
    void fillValues(int tab, const uint8_t* block, size_t width);
};

class CKestaNetConn_PPPoE : public CKestaNetConn_Base {
public:
    CKestaNetConn_PPPoE(const char* name, int port);
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;

private:
    const stIPC_PPPoE_setup* m_pSetup;
    const stIPC_PPPoE_result* m_pStatus;
};

class CKestaNetConn_INET4 : public CKestaNetConn_Base {
public:
    CKestaNetConn_INET4(const char* name, int port);
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    // DNS entries of the status: 0, 1 or 2.
    virtual int getDNSNumber();
    // Those laid out: 0, 1 (a full row) or 2 (sharing one row, once the DNS
    // step has passed).
    int layoutDns();

private:
    const stIPC_IPV4_setup* m_pSetup;
    const stIPC_IPV4_result* m_pStatus;
};

class CKestaNetConn_INET6 : public CKestaNetConn_Base {
public:
    CKestaNetConn_INET6(const char* name, int port);
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    virtual int getDNSNumber();
    int layoutDns();

private:
    const stIPC_IPV6_setup* m_pSetup;
    const stIPC_IPV6_result* m_pStatus;
};

// The check text of a probed address: "In Progress..." until done, then
// "PASS" when it answered, else "N/A".
const char* kesta_probe_text(int32_t done, int32_t reach);
// "DNS1(..)" and " DNS2(..)" for the counted servers, into buf; returns buf.
char* kesta_dns_checks(int32_t withdns, int32_t done1, int32_t reach1, int32_t done2, int32_t reach2, char* buf,
                       size_t size);
