// The ping test's result (store type 12101): the setup that ran, the
// daemon's last report 20112 (copied whole into the block getStoreBuffPtr
// gives) and, through the IP test result base, the port's network status.
// Stored as "pingsetup" and "pingresult" after the environment sections;
// a section that does not read leaves what was read and the document
// still loads.
#pragma once

#include "store/iptools/KestaResult_IpTest.h"

class CKestaResult_IpPing : public CKestaResult_IpTest<SPingResult> {
public:
    using CKestaResult_IpTest::CKestaResult_IpTest;
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_IpPing_EthComm : public CKestaResult_IpOnPort<CKestaResult_IpPing, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
