// The FTP tests' results (store types 12104 download, 12105 upload): the
// setup that ran, the daemon's last report 20114 or 20115 (copied whole
// into the block getStoreBuffPtr gives) and, through the IP test result
// base, the port's network status. Stored as the setup element and
// "ftpgetresult" after the environment sections, the setup's password
// written empty: a result is shared and never needs it. A section that
// does not read leaves what was read, and the document still loads.
#pragma once

#include "store/iptools/KestaResult_IpTest.h"

template <class Kind>
class CKestaResult_IpFtp : public CKestaResult_IpTest<Kind> {
public:
    using CKestaResult_IpTest<Kind>::CKestaResult_IpTest;

    // The setup with its password empty.
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
};

extern template class CKestaResult_IpFtp<SFtpGetResult>;
extern template class CKestaResult_IpFtp<SFtpPutResult>;

class CKestaResult_IpFtpGet : public CKestaResult_IpFtp<SFtpGetResult> {
public:
    using CKestaResult_IpFtp::CKestaResult_IpFtp;
};

class CKestaResult_IpFtpPut : public CKestaResult_IpFtp<SFtpPutResult> {
public:
    using CKestaResult_IpFtp::CKestaResult_IpFtp;
};

// The management port's: their network status carries the Ethernet port.
class CKestaResult_IpFtpGet_EthComm
    : public CKestaResult_IpOnPort<CKestaResult_IpFtpGet, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};

class CKestaResult_IpFtpPut_EthComm
    : public CKestaResult_IpOnPort<CKestaResult_IpFtpPut, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
