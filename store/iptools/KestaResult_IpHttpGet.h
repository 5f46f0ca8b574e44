// The HTTP get test's result (store type 12106): the setup that ran, the
// daemon's last report 20116 (copied whole into the block getStoreBuffPtr
// gives) and, through the IP test result base, the port's network status.
// Stored as "httpget" and "httpgetresult" after the environment sections,
// the connection flags with them. A section that does not read leaves what
// was read, and the document still loads.
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_IpTools.h"

class CKestaResult_IpHttpGet : public CKestaResult_IpTools {
public:
    explicit CKestaResult_IpHttpGet(int port) : CKestaResult_IpTools(port) {}

    int getStoreType() override { return 12106; }
    // The result block, never the setup copy.
    void* getStoreBuffPtr() override { return m_result.data(); }
    stIPC_HTTPGET_setup* getPtr_Setup() { return &m_setup; }
    stIPC_HTTPGET_result* getPtr_Result() { return &m_result; }

    int onCleanOBJMembers() override;
    // A whole setup block (148 bytes) into the setup copy; nothing for null. 0.
    int setResult_meassetup(const void* setup) override;
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    // "HTTP Test Result" and its content index; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" and "measresult" sections and their index links.
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

private:
    stIPC_HTTPGET_setup m_setup;
    stIPC_HTTPGET_result m_result;
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_IpHttpGet_EthComm : public CKestaResult_IpHttpGet {
public:
    using CKestaResult_IpHttpGet::CKestaResult_IpHttpGet;
    CKestaResult_NetStat* allocNetStatOBJ() override;
};
