// The FTP tests' results (store types 12104 download, 12105 upload): the
// setup that ran, the daemon's last report 20114 or 20115 (copied whole
// into the block getStoreBuffPtr gives) and, through the IP test result
// base, the port's network status. Stored as the setup element and
// "ftpgetresult" after the environment sections, the setup's password
// written empty: a result is shared and never needs it. A section that
// does not read leaves what was read, and the document still loads.
#pragma once

#include "store/iptools/IpFtpDirections.h"
#include "store/iptools/KestaResult_IpTools.h"

template <class Dir>
class CKestaResult_IpFtp : public CKestaResult_IpTools {
public:
    using Setup = typename Dir::Setup;
    using Result = typename Dir::Result;

    explicit CKestaResult_IpFtp(int port) : CKestaResult_IpTools(port) {}

    int getStoreType() override { return Dir::kResultType; }
    // The result block, never the setup copy.
    void* getStoreBuffPtr() override { return m_result.data(); }
    Setup* getPtr_Setup() { return &m_setup; }
    Result* getPtr_Result() { return &m_result; }

    int onCleanOBJMembers() override;
    // A whole setup block into the setup copy; nothing for null. 0.
    int setResult_meassetup(const void* setup) override;
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    // "FTP Download Result" and its content index (the upload's likewise); 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" and "measresult" sections and their index links.
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

private:
    Setup m_setup;
    Result m_result;
};

extern template class CKestaResult_IpFtp<SFtpGet>;
extern template class CKestaResult_IpFtp<SFtpPut>;

class CKestaResult_IpFtpGet : public CKestaResult_IpFtp<SFtpGet> {
public:
    using CKestaResult_IpFtp::CKestaResult_IpFtp;
};

class CKestaResult_IpFtpPut : public CKestaResult_IpFtp<SFtpPut> {
public:
    using CKestaResult_IpFtp::CKestaResult_IpFtp;
};

// The management port's: their network status carries the Ethernet port.
class CKestaResult_IpFtpGet_EthComm : public CKestaResult_IpFtpGet {
public:
    using CKestaResult_IpFtpGet::CKestaResult_IpFtpGet;
    CKestaResult_NetStat* allocNetStatOBJ() override;
};

class CKestaResult_IpFtpPut_EthComm : public CKestaResult_IpFtpPut {
public:
    using CKestaResult_IpFtpPut::CKestaResult_IpFtpPut;
    CKestaResult_NetStat* allocNetStatOBJ() override;
};
