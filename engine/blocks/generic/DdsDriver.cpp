#include "engine/blocks/generic/DdsDriver.h"

#include <cmath>
#include <cstdio>

#include "engine/hw/Port.h"

namespace {

// The six words: frequency register 0 low and high halves, a control word,
// register 1 low and high, and the control word that selects it.
constexpr uint32_t kFreq0 = 0x8000;
constexpr uint32_t kFreq1 = 0x4000;
constexpr uint32_t kControlLoad = 0x2838;
constexpr uint32_t kControlRun = 0x2038;
constexpr uint32_t kHalfMask = 0x3FFF;

// Below 2^63: the truncation toward zero stays inside a 64-bit integer.
constexpr float kLargest = 9.2233715e18f;

}  // namespace

CDdsDriver::CDdsDriver(CPort32* dds) : m_pDds(dds) {}

bool CDdsDriver::FrequencyWord(float ppm, uint32_t* word)
{
    // Each step rounded to single precision, as the words were worked out.
    float value = ppm / 1000000.0f;
    value = value + 1.0f;
    value = value / 8.0f;
    value = value * 268435456.0f;
    if (!std::isfinite(value) || std::fabs(value) >= kLargest)
        return false;
    *word = static_cast<uint32_t>(static_cast<int64_t>(value));
    return true;
}

void CDdsDriver::Set(float ppm)
{
    uint32_t f = 0;
    if (!FrequencyWord(ppm, &f)) {
        std::printf("DDS offset %f ppm refused\n", static_cast<double>(ppm));
        return;
    }
    const uint32_t low = f & kHalfMask;
    const uint32_t high = (f >> 14) & kHalfMask;
    m_pDds->Write(kFreq0 | low);
    m_pDds->Write(kFreq0 | high);
    m_pDds->Write(kControlLoad);
    m_pDds->Write(kFreq1 | low);
    m_pDds->Write(kFreq1 | high);
    m_pDds->Write(kControlRun);
}
