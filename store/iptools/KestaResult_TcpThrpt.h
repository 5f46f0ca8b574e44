// The TCP throughput test's result record (type 12107): the setup that ran
// and the last report 20118. The store's factory makes none and nothing
// stores one; the record keeps the forms its pages and client read. Its
// document holds the setup element and an empty result element, its report
// the section headings alone. It gives no block through getStoreBuffPtr.
#pragma once

#include "store/iptools/IpTcpBlocks.h"
#include "store/iptools/KestaResult_IpTools.h"

class CKestaResult_TcpThrpt : public CKestaResult_IpTools {
public:
    explicit CKestaResult_TcpThrpt(int port) : CKestaResult_IpTools(port) {}
    ~CKestaResult_TcpThrpt() override = default;

    int getStoreType() override { return 12107; }
    stIPC_TCPTHRPT_setup* getPtr_Setup() { return &m_setup; }
    stIPC_TCPTHRPT_result* getPtr_Result() { return &m_result; }

    int onCleanOBJMembers() override;
    // A whole setup block (88 bytes) into the setup copy; nothing for null. 0.
    int setResult_meassetup(const void* setup) override;
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    // "TCP Throughput Test Result" and its content index; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

private:
    stIPC_TCPTHRPT_setup m_setup;
    stIPC_TCPTHRPT_result m_result;
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_TcpThrpt_EthComm
    : public CKestaResult_IpOnPort<CKestaResult_TcpThrpt, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
