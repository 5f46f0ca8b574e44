#include "engine/blocks/bert/ErrorExec.h"

#include <iterator>

#include "engine/blocks/bert/ErrorInjectionExecutable.h"
#include "engine/blocks/bert/ErrorRateDriver.h"
#include "engine/blocks/bert/MultiErrorDriver.h"
#include "engine/hw/Driver.h"
#include "engine/hw/Port.h"

namespace {

// "TX:ERROR:RATE" from "1E-3" to "1E-9".
constexpr uint32_t kBitsPerError[] = {
    1000,    2000,    5000,     10000,    20000,    50000,     100000,    200000,    500000,     1000000,
    2000000, 5000000, 10000000, 20000000, 50000000, 100000000, 200000000, 500000000, 1000000000,
};
constexpr uint16_t kDelayUnits = 12;

float ToFloatCount(float v)
{
    // A count beyond 32 bits (or no number) saturates rather than overflowing the conversion.
    return v < 4294967296.0f ? v : 4294967295.0f;
}

}  // namespace

CErrorExec::CErrorExec(CErrorInjectionExecutable* owner, int32_t type) : m_pOwner(owner), m_nType(type)
{
    m_pOwner->Register(type, this);
}

CErrorExec::~CErrorExec()
{
    Leave();
}

void CErrorExec::Leave()
{
    if (!m_pOwner)
        return;
    CErrorInjectionExecutable* owner = m_pOwner;
    m_pOwner = nullptr;
    owner->Unregister(m_nType);
}

CStandardErrorExec::CStandardErrorExec(CErrorInjectionExecutable* owner, int32_t type, uint8_t source, uint32_t spacing,
                                       CErrorRateDriver* rate, CBoolDriver* enable, CPort8* busy, float factor)
    : CErrorExec(owner, type), m_nSource(source), m_pRate(rate), m_pEnable(enable), m_pBusy(busy), m_nSpacing(spacing),
      m_fFactor(factor)
{
}

CStandardErrorExec::~CStandardErrorExec()
{
    Leave();
}

uint32_t CStandardErrorExec::BitsPerError(int32_t rate)
{
    if (rate < 0 || rate >= static_cast<int32_t>(std::size(kBitsPerError)))
        return kBitsPerError[0];
    return kBitsPerError[rate];
}

void CStandardErrorExec::InjectOff()
{
    m_pRate->ClearBurst();
    m_pRate->SetMode(false);
    m_pEnable->Set(false);
}

void CStandardErrorExec::InjectCount(uint32_t count)
{
    m_pEnable->Set(false);
    m_pRate->SetMode(false);
    m_pRate->SetBurst(static_cast<uint16_t>(count), m_nSpacing);
    m_pRate->SetSource(m_nSource);
    m_pEnable->Set(true);
    m_pRate->StartBurst();
}

void CStandardErrorExec::InjectSingle()
{
    InjectCount(1);
}

void CStandardErrorExec::InjectRate(int32_t rate)
{
    m_pEnable->Set(false);
    const double bits = BitsPerError(rate);
    m_pRate->SetMode(true);
    m_pRate->SetRate(static_cast<float>(bits * static_cast<double>(m_fFactor)));
    m_pRate->SetSource(m_nSource);
    m_pEnable->Set(true);
}

bool CStandardErrorExec::IsComplete()
{
    return m_pBusy->Read() == 0;
}

void CStandardErrorExec::SendNow()
{
    m_pBusy->SendNow();
}

void CStandardErrorExec::InjectDelay()
{
    m_pEnable->Set(false);
    m_pRate->SetMode(false);
    m_pRate->SetBurst(kDelayUnits, 1);
    m_pRate->SetSource(m_nSource);
    m_pEnable->Set(true);
    m_pRate->StartBurst();
    m_pBusy->SendNow();
}

CMultiBitErrorExec::CMultiBitErrorExec(CErrorInjectionExecutable* owner, int32_t type, uint8_t source, uint32_t spacing,
                                       CErrorRateDriver* rate, CBoolDriver* enable, CMultiErrorDriver* multi,
                                       CPort8* busy, float factor)
    : CStandardErrorExec(owner, type, source, spacing, rate, enable, busy, factor), m_pMulti(multi)
{
}

CMultiBitErrorExec::~CMultiBitErrorExec()
{
    Leave();
}

CMultiBitErrorExec::SPlan CMultiBitErrorExec::Plan(float factor, uint32_t multiplier, int32_t rate)
{
    const float bits = static_cast<float>(BitsPerError(rate));
    float x = factor * bits;
    if (!(x < 1.0f))
        return {0, x};
    x = static_cast<float>(multiplier) * x;
    const float perBlock = ToFloatCount(1.0f / x + 1.0f);
    const uint32_t n = perBlock > 0.0f ? static_cast<uint32_t>(perBlock) : 0;
    return {n, static_cast<float>(n) * x};
}

void CMultiBitErrorExec::InjectOff()
{
    m_pMulti->Disable();
    CStandardErrorExec::InjectOff();
}

void CMultiBitErrorExec::InjectRate(int32_t rate)
{
    m_pEnable->Set(false);
    m_pRate->SetMode(true);
    const SPlan plan = Plan(m_fFactor, m_pMulti->GetMultiplier(), rate);
    if (plan.bits != 0)
        m_pMulti->Set(plan.bits);
    m_pRate->SetRate(plan.spacing);
    m_pRate->SetSource(m_nSource);
    m_pEnable->Set(true);
}
