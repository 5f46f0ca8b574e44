#include "store/iptools/KestaResult_DarAdaDisc.h"

#include "store/iptools/IpDiscMerge.h"

int CKestaResult_DarAdaDisc::cleanTestResult()
{
    *getPtr_Result() = {};
    return 0;
}

int CKestaResult_DarAdaDisc::addDiscoverReport(const void* report, int length)
{
    return kesta_disc_merge_report(getPtr_Result(), report, length);
}

int CKestaResult_DarAdaDisc::addEthStatReport(const void* status, int length)
{
    return kesta_disc_merge_ethstat(getPtr_Result(), status, length);
}
