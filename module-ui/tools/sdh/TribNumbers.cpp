/*
 * Packs a tributary's position into one 0-based index with the TU varying fastest, and unpacks it
 * with the matching divisions. Both directions need the same groups and tpg, and neither checks
 * its arguments.
 */
#include "module-ui/tools/sdh/TribNumbers.h"

#include <cstdio>

namespace tribscan {

int sdhIndex(int channel, int tug3, int tug2, int tu, int groups, int tpg)
{
    return (((channel - 1) * groups + (tug3 - 1)) * 7 + (tug2 - 1)) * tpg + (tu - 1);
}

int sonetIndex(int sts, int group, int vt, int tpg)
{
    return ((sts - 1) * 7 + (group - 1)) * tpg + (vt - 1);
}

STribNumbers sdhNumbers(int index, int groups, int tpg)
{
    return {index / (groups * 7 * tpg) + 1, (index / (7 * tpg)) % groups + 1, (index / tpg) % 7 + 1, index % tpg + 1};
}

STribNumbers sonetNumbers(int index, int tpg)
{
    return {index / (7 * tpg) + 1, (index / tpg) % 7 + 1, index % tpg + 1, 0};
}

void numberText(char* out, size_t size, int index, bool sonet, int groups, int tpg)
{
    if (sonet) {
        const STribNumbers n = sonetNumbers(index, tpg);
        std::snprintf(out, size, "%d.%d.%d", n.channel, n.k, n.l);
    } else {
        const STribNumbers n = sdhNumbers(index, groups, tpg);
        std::snprintf(out, size, "%d.%d.%d.%d", n.channel, n.k, n.l, n.m);
    }
}

}  // namespace tribscan
