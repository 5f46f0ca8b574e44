#include "platform-ui/iptools/KestaNetConnText.h"

#include "store/iptools/IpBlocks.h"

#include <cstdio>

const char* fillStepStatusStr(int32_t step)
{
    switch (step) {
    case KESTA_STEP_PASS: return "PASS";
    case KESTA_STEP_FAIL: return "FAILED";
    case KESTA_STEP_INPROGRESS: return "In Progress...";
    case KESTA_STEP_NOTAVAILABLE: return "N/A";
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
        std::snprintf(buf, size, "Infinity");
        return buf;
    }
    const int32_t l = static_cast<int32_t>(lease);
    if (l <= 0)
        return buf;
    const struct {
        int32_t value;
        const char* word;
    } parts[] = {{l / 86400, "days"}, {(l / 3600) % 24, "hours"}, {(l / 60) % 60, "minutes"}, {l % 60, "seconds"}};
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
