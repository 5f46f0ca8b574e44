// The trace-route test's result (store type 12102): the setup that ran, the
// daemon's last report 20113 with the hop table (copied whole into the
// block getStoreBuffPtr gives) and, through the IP test result base, the
// port's network status.
// Stored as "tracesetup" and "traceresult" after the environment sections;
// a section that does not read leaves what was read and the document
// still loads.
#pragma once

#include "store/iptools/KestaResult_IpTest.h"

class CKestaResult_IpTraceRT : public CKestaResult_IpTest<STraceResult> {
public:
    using CKestaResult_IpTest::CKestaResult_IpTest;
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_IpTraceRT_EthComm
    : public CKestaResult_IpOnPort<CKestaResult_IpTraceRT, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
