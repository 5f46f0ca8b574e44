// The network discovery's result (store type 12501, on any port): the
// setup that ran and the daemon's stream of reports 20120 merged into one
// result block (IpDiscMerge.h) with the port's link from its Ethernet
// status, and, through the IP test result base, the port's network
// status. Stored as "nwdiscsetup" and "nwdiscresult" after the environment
// sections; a section that does not read leaves what was read and the
// document still loads. It has no document title of its own.
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_IpTools.h"

class CKestaResult_DarAdaDisc : public CKestaResult_IpTools {
public:
    explicit CKestaResult_DarAdaDisc(int port);

    int getStoreType() override;
    // The result block, never the setup copy; its first word is the status
    // of the last report (4 while the discovery runs).
    void* getStoreBuffPtr() override;
    stIPC_NWDISC_setup* getPtr_Setup() { return &m_setup; }
    stIPC_NWDISC_result* getPtr_Result() { return &m_result; }

    // The result block zero, the setup copy kept: before a discovery. 0.
    int cleanTestResult();
    // One report 20120; -1 changing nothing for null or fewer than 116 bytes.
    int addDiscoverReport(const void* report, int length);
    // An Ethernet status 20103; -1 for null or fewer than 28 bytes.
    int addEthStatReport(const void* status, int length);

    int onCleanOBJMembers() override;
    // A whole setup block into the setup copy; nothing for null. 0.
    int setResult_meassetup(const void* setup) override;
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    // "DarAda Discovery Test Result Content Index"; 0.
    int getDocIndexTitle(char* out) override;
    // The "meassetup" and "measresult" sections and their index links; the
    // setup's addresses from the attached status's IPv4 block while its
    // network mode is IPv4.
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

private:
    stIPC_NWDISC_setup m_setup;
    stIPC_NWDISC_result m_result;
};
