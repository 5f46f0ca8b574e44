// The HTTP get test's result (store type 12106): the setup that ran, the
// daemon's last report 20116 (copied whole into the block getStoreBuffPtr
// gives) and, through the IP test result base, the port's network status.
// Stored as "httpget" and "httpgetresult" after the environment sections,
// the connection flags with them. A section that does not read leaves what
// was read, and the document still loads.
#pragma once

#include "store/iptools/KestaResult_IpTest.h"

class CKestaResult_IpHttpGet : public CKestaResult_IpTest<SHttpGetResult> {
public:
    using CKestaResult_IpTest::CKestaResult_IpTest;
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_IpHttpGet_EthComm
    : public CKestaResult_IpOnPort<CKestaResult_IpHttpGet, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
