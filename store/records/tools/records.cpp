// records: the platform's stored records made, saved, listed and printed
// through the platform store manager, the kind of record first:
//
//   records ip ...       network setups, IP test profiles and results (IpRecords.h)
//   records feature ...  the features' store types and sample records (FeatureRecords.h)
#include "store/records/tools/FeatureRecords.h"
#include "store/records/tools/IpRecords.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "ip") == 0)
        return ip_records_main(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "feature") == 0)
        return feature_records_main(argc - 1, argv + 1);
    std::fputs("usage: records ip|feature ...\n", stderr);
    return 2;
}
