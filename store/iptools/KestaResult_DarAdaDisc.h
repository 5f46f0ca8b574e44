// The network discovery's result (store type 12501, on any port): the
// setup that ran and the daemon's stream of reports 20120 merged into one
// result block (IpDiscMerge.h) with the port's link from its Ethernet
// status, and, through the IP test result base, the port's network
// status. Stored as "nwdiscsetup" and "nwdiscresult" after the environment
// sections; a section that does not read leaves what was read and the
// document still loads. It has no document title of its own; the setup's
// report takes its addresses from the attached status's IPv4 block while
// its network mode is IPv4.
#pragma once

#include "store/iptools/KestaResult_IpTest.h"

class CKestaResult_DarAdaDisc : public CKestaResult_IpTest<SDiscResult> {
public:
    using CKestaResult_IpTest::CKestaResult_IpTest;

    // The result block zero, the setup copy kept: before a discovery. 0.
    int cleanTestResult();
    // One report 20120; -1 changing nothing for null or fewer than 116 bytes.
    int addDiscoverReport(const void* report, int length);
    // An Ethernet status 20103; -1 for null or fewer than 28 bytes.
    int addEthStatReport(const void* status, int length);
};
