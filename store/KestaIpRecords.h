// The IP test records the network clients hold: the network setup of a port
// (store type 10101, store/iptools) and its network status (store type
// 12100), each with its management-port variant. The status holds its
// blocks zeroed and has no stored form yet (a load or save fails with step
// 51), and the store manager's factory has no row for it yet.
#pragma once

#include "store/KestaIpBlocks.h"
#include "store/KestaStore_Result.h"
#include "store/iptools/KestaProfile_NetSetup.h"

// Step states of the status blocks; 6 is "connected" for the overall state.
enum {
    KESTA_STEP_INVALIDPARAM = 1,
    KESTA_STEP_NOTAVAILABLE = 2,
    KESTA_STEP_INIT = 3,
    KESTA_STEP_INPROGRESS = 4,
    KESTA_STEP_FAIL = 5,
    KESTA_STEP_PASS = 6,
};

// The setup blocks of a port as a status recorded them.
struct stKesta_NetSetupCopy {
    stIPC_ETHPORT_setup portset;
    stIPC_PPPoE_setup pppoe;
    stIPC_DialUp_setup dialup;
    stIPC_IPV4_setup ipv4;
    stIPC_IPV6_setup ipv6;
};

class CKestaResult_NetStat : public CKestaStore_Result {
public:
    explicit CKestaResult_NetStat(int port);

    int getStoreType() override;
    int isMxmlStore() override;
    // Zeroes the status blocks and the setup copies.
    int onCleanOBJMembers() override;

    // The status blocks, in place and never null; each is as large as the
    // report that fills it (20103, 20104, 20105, 20106, 20108).
    stIPC_ETHPORT_status* getPtr_PortStat() { return &m_portStat; }
    stIPC_PPPoE_result* getPtr_PPPoE() { return &m_pppoe; }
    stIPC_DialUp_result* getPtr_DialUp() { return &m_dialup; }
    stIPC_IPV4_result* getPtr_IPv4() { return &m_ipv4; }
    stIPC_IPV6_result* getPtr_IPv6() { return &m_ipv6; }
    // Records the port's setup as it is now beside the status (a zero port
    // block off the management port); nothing for null. 0.
    int fillSetup(CKestaProfile_NetSetup* setup);
    // The setup last recorded.
    const stKesta_NetSetupCopy& getSetupCopy() const { return m_setup; }

private:
    stKesta_NetSetupCopy m_setup = {};
    stIPC_ETHPORT_status m_portStat = {};
    stIPC_PPPoE_result m_pppoe = {};
    stIPC_DialUp_result m_dialup = {};
    stIPC_IPV4_result m_ipv4 = {};
    stIPC_IPV6_result m_ipv6 = {};
};

// The management port's network status.
class CKestaResult_NetStat_EthComm : public CKestaResult_NetStat {
public:
    explicit CKestaResult_NetStat_EthComm(int port) : CKestaResult_NetStat(port) {}
};

// ---- the IP test results the sub-clients reach beyond their buffers ----

// Room of one ARP record.
constexpr int KESTA_ARPWIZ_RECORD_SIZE = 36;

class CKestaResult_IpArpWiz : public CKestaStore_Result {
public:
    explicit CKestaResult_IpArpWiz(int port) : CKestaStore_Result(port) {}
    ~CKestaResult_IpArpWiz() override;

    int getStoreType() override { return 12103; }
    int isMxmlStore() override { return 0; }
    int onCleanOBJMembers() override;

    // count zeroed records (none for a count below 1 or above 65536); 0.
    int resetArpRecords(int count);
    // The records filled in so far (one past the highest index added).
    int getValidArpNum() const { return m_iValid; }
    // Record index below the valid number, else null.
    void* getArpRecord(int index);
    // Copies the record into slot index of the reset range: 0, or -1.
    int addArpRecord(int index, const void* record);

private:
    unsigned char* m_pRecords = nullptr;
    int32_t m_iCount = 0;
    int32_t m_iValid = 0;
};

// Room the discovery result keeps of its last discovery report; its first
// word is the discovery state (4 in progress).
constexpr int KESTA_DARADA_REPORT_SIZE = 116;

class CKestaResult_DarAdaDisc : public CKestaStore_Result {
public:
    explicit CKestaResult_DarAdaDisc(int port) : CKestaStore_Result(port) {}

    int getStoreType() override { return 12501; }
    int isMxmlStore() override { return 0; }
    void* getStoreBuffPtr() override { return m_discover; }
    int onCleanOBJMembers() override;

    int cleanTestResult();
    // The front of a 20120 report; 0.
    int addDiscoverReport(const void* data, int size);
    // A 20103 Ethernet status of at least its size; 0.
    int addEthStatReport(const void* data, int size);
    const stIPC_ETHPORT_status& getEthStat() const { return m_ethStat; }

private:
    unsigned char m_discover[KESTA_DARADA_REPORT_SIZE] = {};
    stIPC_ETHPORT_status m_ethStat = {};
};
