// The TCP throughput test's result record (type 12107): the setup that ran
// and the last report 20118. The store's factory makes none and nothing
// stores one; the record keeps the forms its pages and client read. Its
// document holds the setup element and an empty result element, its report
// the section headings alone. It gives no block through getStoreBuffPtr.
#pragma once

#include "store/iptools/KestaResult_IpTest.h"

class CKestaResult_TcpThrpt : public CKestaResult_IpTest<STcpThrptResult> {
public:
    using CKestaResult_IpTest::CKestaResult_IpTest;
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_TcpThrpt_EthComm
    : public CKestaResult_IpOnPort<CKestaResult_TcpThrpt, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
