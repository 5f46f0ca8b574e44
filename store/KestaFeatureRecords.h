// The feature records the clients fill: the VoIP results, the IPTV probe
// and analysis results (IP test results, with the port's network status)
// and the packet-capture result with its packet index. Each holds its last
// report whole in its buffer (getStoreBuffPtr).
#pragma once

#include "store/KestaBufferRecord.h"
#include "store/KestaStore_Profile.h"
#include "store/KestaStore_Result.h"
#include "store/iptools/KestaResult_IpTools.h"

#include <cstdint>

// Sizes of the reports the records take.
constexpr int KESTA_VOIP_RESULT_SIZE = 1452;
constexpr int KESTA_VOIP_IPPHONE_RESULT_SIZE = 39976;
constexpr int KESTA_IPTV_PROBE_REPORT_SIZE = 7684;
constexpr int KESTA_IPTV_ANALYS_REPORT_SIZE = 10072;
constexpr int KESTA_PCAP_STATUS_SIZE = 268;
constexpr int KESTA_PCAP_NODE_ENTRIES = 100;

// The VoIP results: check, client, server, IP phone and partner system.
class CKestaResult_VoipCheck : public CKestaBufferRecord<CKestaResult_IpTools, 12300, KESTA_VOIP_RESULT_SIZE> {
    using CKestaBufferRecord::CKestaBufferRecord;
};
class CKestaResult_VoipClient : public CKestaBufferRecord<CKestaResult_IpTools, 12301, KESTA_VOIP_RESULT_SIZE> {
    using CKestaBufferRecord::CKestaBufferRecord;
};
class CKestaResult_VoipServer : public CKestaBufferRecord<CKestaResult_IpTools, 12302, KESTA_VOIP_RESULT_SIZE> {
    using CKestaBufferRecord::CKestaBufferRecord;
};
class CKestaResult_VoipIpPhone
    : public CKestaBufferRecord<CKestaResult_IpTools, 12303, KESTA_VOIP_IPPHONE_RESULT_SIZE> {
    using CKestaBufferRecord::CKestaBufferRecord;
};
class CKestaResult_VoipHadrel : public CKestaBufferRecord<CKestaResult_IpTools, 12304, KESTA_VOIP_RESULT_SIZE> {
    using CKestaBufferRecord::CKestaBufferRecord;
};

class CKestaResult_IpIPTV_Probe : public CKestaBufferRecord<CKestaResult_IpTools, 12400, KESTA_IPTV_PROBE_REPORT_SIZE> {
public:
    using CKestaBufferRecord::CKestaBufferRecord;
    // Copies a report of at least its size whole; shorter or null data are
    // ignored. 0.
    int addProbeReport(const void* data, int length);
};

class CKestaResult_IpIPTV_Analys
    : public CKestaBufferRecord<CKestaResult_IpTools, 12401, KESTA_IPTV_ANALYS_REPORT_SIZE> {
public:
    using CKestaBufferRecord::CKestaBufferRecord;
    int addAnalysReport(const void* data, int length);
};

// The packet index: block n holds packets n*100+1 to n*100+100, entry
// (p-1) mod 100 for packet p; newest block first.
struct stKesta_PCapEntry {
    int32_t pktNum;
    int32_t filePos;
};
struct stKesta_PCapNode {
    int32_t num;
    stKesta_PCapNode* next;  // the older block
    stKesta_PCapEntry entries[KESTA_PCAP_NODE_ENTRIES];
};
struct stKesta_PCapHead {
    int32_t total;  // packets captured
    stKesta_PCapNode* newest;
};

class CKestaResult_PCap : public CKestaBufferRecord<CKestaStore_Result, 12503, KESTA_PCAP_STATUS_SIZE> {
public:
    using CKestaBufferRecord::CKestaBufferRecord;
    ~CKestaResult_PCap() override;

    // Changes nothing here. 0.
    int cleanTestResult();
    stKesta_PCapHead* getPCapNodes_head() { return m_pHead; }
    // Frees the index; with create a new head with one zeroed block 0. The
    // head, null when there is none (or it cannot be made).
    stKesta_PCapHead* pcapNodes_init(int create);
    // Zeroed blocks from the newest number + 1 up to number, each in front
    // (the index made first when there is none); the head, null when a block
    // cannot be made.
    stKesta_PCapHead* pcapNodes_add(int number);

private:
    void freeNodes();

    stKesta_PCapHead* m_pHead = nullptr;
};
