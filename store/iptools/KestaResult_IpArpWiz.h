// The ARP wizard's result (store type 12103): the setup that ran and a
// table of one record per probed address (reports 20111, added by the test
// tab at the address's place in the range, IpArpTable.h), with, through the
// IP test result base, the port's network status. It has no single report
// block. Stored as "arpreq" and "arpwiz-result" after the environment
// sections; unlike the other IP test results, a record table that does not
// read fails the load, keeping the records read before the fault.
#pragma once

#include "store/iptools/KestaResult_IpTest.h"

class CKestaResult_IpArpWiz : public CKestaResult_IpTest<SArpWizResult> {
public:
    using CKestaResult_IpTest::CKestaResult_IpTest;

    // The table's operations (CKestaArpTable); each 0 but the getters.
    int resetArpRecords(int count)
    {
        getPtr_Result()->reset(count);
        return 0;
    }
    int getArpCapacity() { return getPtr_Result()->capacity(); }
    int getValidArpNum() { return getPtr_Result()->valid(); }
    stIPC_ARPWIZ_record* getArpRecord(int index) { return getPtr_Result()->record(index); }
    int addArpRecord(int index, const void* record)
    {
        getPtr_Result()->add(index, record);
        return 0;
    }
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_IpArpWiz_EthComm
    : public CKestaResult_IpOnPort<CKestaResult_IpArpWiz, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
