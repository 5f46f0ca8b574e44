// The trace-route test's result (store type 12102): the setup that ran, the
// daemon's last report 20113 with the hop table (copied whole into the
// block getStoreBuffPtr gives) and, through the IP test result base, the
// port's network status.
// Stored as "tracesetup" and "traceresult" after the environment sections;
// a section that does not read leaves what was read and the document
// still loads.
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_IpTools.h"

class CKestaResult_IpTraceRT : public CKestaResult_IpTools {
public:
    explicit CKestaResult_IpTraceRT(int port);

    int getStoreType() override;
    // The result block, never the setup copy.
    void* getStoreBuffPtr() override;
    stIPC_TRACERT_setup* getPtr_Setup() { return &m_setup; }
    stIPC_TRACERT_result* getPtr_Result() { return &m_result; }

    int onCleanOBJMembers() override;
    // A whole setup block into the setup copy; nothing for null. 0.
    int setResult_meassetup(const void* setup) override;
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    // "Trace Route Test Result" and "Trace Route Test Result Content Index"; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" and "measresult" sections and their index links.
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

private:
    stIPC_TRACERT_setup m_setup;
    stIPC_TRACERT_result m_result;
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_IpTraceRT_EthComm : public CKestaResult_IpTraceRT {
public:
    using CKestaResult_IpTraceRT::CKestaResult_IpTraceRT;
    CKestaResult_NetStat* allocNetStatOBJ() override;
};
