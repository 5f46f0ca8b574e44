#include "engine/blocks/bert/ErrorRateDriver.h"

#include "engine/hw/Port.h"

namespace {

constexpr uint32_t kTopStep = 0x80000000u;
constexpr double kFullCount = 4294967295.0;  // 2^32 - 1

}  // namespace

CErrorRateDriver::CErrorRateDriver(CPort32* n, CPort32* d, CPort16* burstLength, CPort8* source, CPort8* rateMode,
                                   CPort8* burstStart)
    : m_pN(n), m_pD(d), m_pBurstLength(burstLength), m_pSource(source), m_pRateMode(rateMode), m_pBurstStart(burstStart)
{
}

uint32_t CErrorRateDriver::log2(uint32_t v)
{
    uint32_t i = 0;
    while (i < 31 && (v >> i) >= 2)
        ++i;
    return i;
}

CErrorRateDriver::SWords CErrorRateDriver::Words(float spacing)
{
    const float s1 = spacing - 1.0f;
    SWords w{kTopStep, 0xFFFFFFFFu};
    if (s1 > 1.0f) {
        // From 2^31 on no halving of the step is left: a step of 1 counts
        // up to 2^32 - 1 units, and anything longer (or infinite) is held
        // there rather than shifted or converted out of range.
        if (!(s1 < 2147483648.0f)) {
            const double units = s1 < kFullCount ? static_cast<double>(s1) : kFullCount;
            w.n = 1;
            w.d = static_cast<uint32_t>(4294967296.0 - units);
            return w;
        }
        const uint32_t t = static_cast<uint32_t>(s1);
        w.n = kTopStep >> (log2(t) + 1);
        w.d = static_cast<uint32_t>(static_cast<int64_t>(kFullCount - static_cast<double>(w.n) * s1) + 1);
    } else if (s1 > 0.0f) {
        w.d = static_cast<uint32_t>(static_cast<int64_t>(kFullCount - static_cast<double>(kTopStep) * s1) + 1);
    }
    return w;
}

void CErrorRateDriver::SetRate(float spacing)
{
    const SWords w = Words(spacing);
    m_pN->Write(w.n);
    m_pD->Write(w.d);
}

void CErrorRateDriver::SetBurst(uint16_t count, uint32_t spacing)
{
    SetRate(static_cast<float>(spacing));
    m_pBurstLength->Write(count);
}

void CErrorRateDriver::SetMode(bool rateMode)
{
    m_pRateMode->Write(rateMode ? 1 : 0);
}

void CErrorRateDriver::SetSource(uint8_t source)
{
    m_pSource->Write(source);
}

void CErrorRateDriver::StartBurst()
{
    m_pBurstStart->Write(1);
}

void CErrorRateDriver::ClearBurst()
{
    m_pBurstStart->Write(0);
}
