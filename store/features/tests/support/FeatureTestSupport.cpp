/*
 * Fills a buffer with a nonzero byte pattern and checks it through the same formula, so the two
 * cannot drift apart, and tests a buffer for zeros. A size of zero passes both checks.
 */
#include "store/features/tests/support/FeatureTestSupport.h"

namespace featuretest {

namespace {

uint8_t patternByte(size_t i, uint8_t seed)
{
    return static_cast<uint8_t>((seed + 7 * i) % 255 + 1);
}

}  // namespace

void fillPattern(uint8_t* wire, size_t size, uint8_t seed)
{
    for (size_t i = 0; i < size; ++i)
        wire[i] = patternByte(i, seed);
}

bool hasPattern(const uint8_t* wire, size_t size, uint8_t seed)
{
    for (size_t i = 0; i < size; ++i)
        if (wire[i] != patternByte(i, seed))
            return false;
    return true;
}

bool isZero(const void* wire, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(wire);
    for (size_t i = 0; i < size; ++i)
        if (p[i])
            return false;
    return true;
}

}  // namespace featuretest
