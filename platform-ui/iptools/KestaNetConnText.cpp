#include "platform-ui/iptools/KestaNetConnText.h"

#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

const char* fillStepStatusStr(int32_t step)
{
    switch (step) {
    case KESTA_STEP_PASS: return g_strNetPass;
    case KESTA_STEP_FAIL: return g_strNetFailed;
    case KESTA_STEP_INPROGRESS: return g_strNetInProgress;
    case KESTA_STEP_NOTAVAILABLE: return g_strNetNotAvailable;
    default: return "";
    }
}

char* fillLeaseTimeStr(uint32_t lease, char* buf, size_t size)
{
    if (!buf || size == 0)
        return buf;
    buf[0] = 0;
    // The infinite lease is all bits set, looked at before the sign.
    if (lease == 0xFFFFFFFFu) {
        std::snprintf(buf, size, "%s", g_strNetInfinity);
        return buf;
    }
    const int32_t l = static_cast<int32_t>(lease);
    if (l <= 0)
        return buf;
    const struct {
        int32_t value;
        const char* word;
    } parts[] = {{l / 86400, g_strNetDays},
                 {(l / 3600) % 24, g_strNetHours},
                 {(l / 60) % 60, g_strNetMinutes},
                 {l % 60, g_strNetSeconds}};
    size_t used = 0;
    for (const auto& p : parts) {
        if (!p.value || used >= size)
            continue;
        const int n = std::snprintf(buf + used, size - used, "%d %s ", p.value, p.word);
        if (n < 0)
            break;
        used += static_cast<size_t>(n);
    }
    return buf;
}
