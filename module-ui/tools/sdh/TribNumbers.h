// The tributaries of a scan, by their 0-based index: the index of an SDH
// position (STM-1 channel, TUG-3 or AU-3, TUG-2, TU) or a SONET one (STS-1,
// VT group, VT) and back, and the number shown for it. `groups` is the
// TUG-3s of an STM-1 (1 at STM-0), `tpg` the TUs of a TUG-2 (3 or 4).
#pragma once

#include <cstddef>

namespace tribscan {

// SDH: channel, k (TUG-3), l (TUG-2), m (TU); SONET: channel (STS-1),
// k (VT group), l (VT), m unused (0).
struct STribNumbers {
    int channel, k, l, m;
};

int sdhIndex(int channel, int tug3, int tug2, int tu, int groups, int tpg);
int sonetIndex(int sts, int group, int vt, int tpg);
STribNumbers sdhNumbers(int index, int groups, int tpg);
STribNumbers sonetNumbers(int index, int tpg);
// "channel.K.L.M" (SDH) or "STS.group.VT" (SONET).
void numberText(char* out, size_t size, int index, bool sonet, int groups, int tpg);

}  // namespace tribscan
