#pragma once
// A pulse template's limit at a time, read off its corners, for the tests
// that build captures between the template's limits.

#include <cstdint>

#include "engine/measure/PulseMaskEval.h"

namespace tcarriertest {

// The limit between the template's corners (ns from its origin); 0 outside it.
inline double MaskLimit(const SPulseMaskPoint* mask, int32_t count, double ns)
{
    if (ns < 0 || ns > mask[count - 1].fTime)
        return 0.0;
    for (int32_t k = 1; k < count; ++k) {
        if (ns <= mask[k].fTime && mask[k].fTime > mask[k - 1].fTime) {
            const double along = (ns - mask[k - 1].fTime) / (mask[k].fTime - mask[k - 1].fTime);
            return mask[k - 1].fLevel + along * (mask[k].fLevel - mask[k - 1].fLevel);
        }
    }
    return mask[count - 1].fLevel;
}

}  // namespace tcarriertest
