// CKestaNetClient: the client of one network port of the unit (1002, the
// management port, in this class; the WiFi, Bluetooth and data-card clients
// derive from it). It opens and closes the port with the network daemon,
// connects it in the mode its network setup chooses (PPPoE, dial-up, IPv4
// or IPv6) by sending that mode's setup block, keeps the Ethernet and
// connection status from the daemon's reports and the last IPv4 address
// conflict, tells whether a destination is reachable, and owns the port's
// test sub-clients.
//
// Log areas NETPORT_DBGLEVEL (open, close) and NETCONN_DBGLEVEL
// (connections). User-interface thread only; netOpen blocks it up to half a
// second, netClose up to its time-out.
#pragma once

#include "client/IpcRecords.h"
#include "client/KestaClientOBJ_base.h"
#include "store/iptools/IpBlocks.h"

class CKestaProfile_NetSetup;
class CKestaResult_NetStat;

class CKestaNetClient : public CKestaClientOBJ_base {
public:
    explicit CKestaNetClient(int port);
    ~CKestaNetClient() override;

    // Reports of the client's own port (any other is ignored whole): first
    // offered to the packet-capture hook, then 20101, 20102, 20103, 20104,
    // 20105, 20106, 20108 and 20107, each only with its whole record. 0.
    int addDataReport(int port, int type, const void* data, int size) override;
    // The setup (10101) and status (12100) objects from the store manager
    // (none for a port without a key), the conflict record, the sub-clients.
    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;

    virtual int isHWAvailable();
    virtual int isOnEthSwitch();
    virtual int isCloseOnShutDown();
    // The Linux device of the port (16 bytes) and its alias: 0, or -1 with an
    // empty name and alias -1 for a port without one.
    virtual int getNetDevName(char* name, int* alias);
    virtual int isInPPPoEMode();
    virtual int isInDialUpMode();
    virtual int isInIPv4Mode();
    virtual int isInIPv6Mode();
    virtual int isAbleNetConnect();
    virtual int isAbleNetDisconnect();
    // Opens the port with the network daemon (10102), waiting up to half a
    // second for 20101: 0, or -1 (5 no device, 11 no buffer, 101 not opened;
    // the root's upkeep tries again).
    virtual int netOpen();
    // Closes an opened port (10103), waiting up to timeout µs (below 1: five
    // seconds) for 20102: 0, or -1 (11 no tunnel, 12 no buffer, 101 time-out).
    virtual int netClose(int timeout);
    virtual int netDisconnect(CWnd* reply);
    // The mode's connect command with its setup block; nothing without a
    // block. 0.
    virtual int pppoeConntct(const stIPC_PPPoE_setup* setup, CWnd* reply);
    virtual int dialupConnect(const stIPC_DialUp_setup* setup, CWnd* reply);
    virtual int ipv4Connect(const stIPC_IPV4_setup* setup, CWnd* reply);
    virtual int ipv6Connect(const stIPC_IPV6_setup* setup, CWnd* reply);
    // The fix choice after a conflict (8 zero bytes without one). 0.
    virtual int ipv4ConnectFix(const stIPC_IPNET_fix* fix);
    virtual int ipv6ConnectFix(const stIPC_IPNET_fix* fix);
    // The blocks of the setup and status objects (null without one); extra
    // (when given) is set to null.
    virtual stIPC_ETHPORT_setup* getPortSetupPtr(void** extra);
    virtual void* getNetSetupPtr(void** extra);
    virtual stIPC_ETHPORT_status* getPortResultPtr(void** extra);
    virtual void* getNetResultPtr(void** extra);
    virtual int onOpenPrep();
    virtual int onPortOpened();
    virtual int onPortClosed();
    virtual int onNetConnectChange(int mode);
    virtual int onNetStatMaintain();
    // The sub-clients' factories: one of its class each for a port of 1 or
    // more. The capture hook passes a whole 20121 to the capture sub-client.
    virtual CKestaClientOBJ_base* allocSubOBJ_ping(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_arpwiz(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_tracert(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_ftpget(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_ftpput(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_httpget(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_webbrowser(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_tcpthrpt(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_nwdiscover(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_voip(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_iptv(int port);
    virtual CKestaClientOBJ_base* allocSubOBJ_netpcap(int port);
    virtual int addDataReport_netpcap(int port, int type, const void* data, int size);

    int isNetOpened() const { return m_bNetOpened; }
    int isNeedNetOpen() const { return m_bNeedOpen; }
    void markOpenFlag(int flag) { m_bNeedOpen = flag ? 1 : 0; }
    // The current mode's status is in state 6.
    int isNetConnected();
    // Unless a connection is up or under way (or force), the current mode's
    // connect with its setup block: 0, or -1 (1 not now, 21 PPPoE, 31
    // dial-up, 41 IPv4, 51 IPv6 without a setup block).
    int netConnect(int force, CWnd* reply);
    // onNetStatMaintain; 0.
    int netMaintain();
    // The current mode's local address text (at most 127 characters) while
    // connected: 0, or -1 with an empty text (12 PPPoE, 22 dial-up, 32 IPv4,
    // 42 IPv6).
    int getNetBindName(char* text);
    // Whether a conflict is known; its record when asked.
    int isWithIPv4Conflict(stIPC_IPV4_conflict* record);
    // 1 when the destination (dotted IPv4, IPv6 or a host name) is reachable
    // over the current connection; else 0, with the flags telling a missing
    // gateway or DNS server.
    int isAbleReachDest(const char* destination, int* noGateway, int* noDns);

    stIPC_IPTOOLS_uiprof* getUISettings() { return m_pUISettings; }
    CKestaProfile_NetSetup* getStoreOBJ_NetSetup() { return m_pNetSetup; }
    CKestaResult_NetStat* getStoreOBJ_NetStat() { return m_pNetStat; }
#define KESTA_NET_SUBCLIENT(name)            \
    CKestaClientOBJ_base* getClient_##name() \
    {                                        \
        return m_pClient_##name;             \
    }
#include "client/KestaNetSubClients.def"
#undef KESTA_NET_SUBCLIENT

    static int32_t NETPORT_DBGLEVEL;
    static int32_t NETCONN_DBGLEVEL;

protected:
    int getNetMode();

    int32_t m_bNetOpened = 0;
    int32_t m_bNeedOpen = 0;
    stIPC_IPTOOLS_uiprof* m_pUISettings;
    CKestaProfile_NetSetup* m_pNetSetup = nullptr;
    CKestaResult_NetStat* m_pNetStat = nullptr;
    stIPC_IPV4_conflict* m_pIPv4Conflict = nullptr;
#define KESTA_NET_SUBCLIENT(name) CKestaClientOBJ_base* m_pClient_##name = nullptr;
#include "client/KestaNetSubClients.def"
#undef KESTA_NET_SUBCLIENT
};
