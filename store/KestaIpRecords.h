// The IP test records the network clients hold: the network setup of a port
// (store type 10101), its network status (store type 12100), each with its
// management-port variant, the IP test result base and the ping,
// trace-route and ARP-wizard records (store/iptools).
#pragma once

#include "store/KestaStore_Result.h"
#include "store/iptools/KestaProfile_IpArpWiz.h"
#include "store/iptools/KestaProfile_IpPing.h"
#include "store/iptools/KestaProfile_IpTraceRT.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpArpWiz.h"
#include "store/iptools/KestaResult_IpPing.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/iptools/KestaResult_IpTraceRT.h"
#include "store/iptools/KestaResult_NetStat.h"

// ---- the IP test results the sub-clients reach beyond their buffers ----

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
