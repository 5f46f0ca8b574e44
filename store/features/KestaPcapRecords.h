// The packet-capture records of a network port (any port of 1 or more): the
// capture setup, and the capture result with a copy of the setup, the
// capture client's last report, the name and files folder of a save, and
// the packet index the capture client grows as reports come.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/KestaStore_Result.h"
#include "store/features/KestaFeatureStore.h"

#include <cstdint>

constexpr int KESTA_PCAP_STATUS_SIZE = stIPC_pcap_result::kSize;
constexpr int KESTA_PCAP_NODE_ENTRIES = 100;

// The packet index: node n holds the cells 100 n to 100 n + 99, newest node
// first. It never leaves the process.
struct stKesta_PCapEntry {
    int32_t pktNum;
    int32_t filePos;
};
struct stPCapNodes_node {
    int32_t num;
    stPCapNodes_node* next;  // the older node
    stKesta_PCapEntry entries[KESTA_PCAP_NODE_ENTRIES];
};
struct stPCapNodes_head {
    int32_t total;  // packets captured
    stPCapNodes_node* newest;
};

class CKestaProfile_PCap : public CKestaFeatureStore<CKestaStore_Profile, 10111, stIPC_pcap_setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};

// getStoreBuffPtr is the result record.
class CKestaResult_PCap : public CKestaFeatureResult<CKestaStore_Result, 12503, stIPC_pcap_setup, stIPC_pcap_result> {
public:
    using CKestaFeatureResult::CKestaFeatureResult;
    ~CKestaResult_PCap() override;

    // Changes nothing here. 0.
    int cleanTestResult();
    stPCapNodes_head* getPCapNodes_head() { return m_pHead; }
    // Frees the index; with create a new head with one zeroed node 0. The
    // head, null when there is none (or it cannot be made).
    stPCapNodes_head* pcapNodes_init(int create);
    // Zeroed nodes from the newest number + 1 up to number, each in front
    // (the index made first when there is none); the head, null when a node
    // cannot be made.
    stPCapNodes_head* pcapNodes_add(int number);

private:
    void freeNodes();

    stPCapNodes_head* m_pHead = nullptr;
    char m_szStoreName[64] = {};
    char m_szFilesDir[128] = {};
};
