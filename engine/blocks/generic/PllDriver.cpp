#include "engine/blocks/generic/PllDriver.h"

#include <cstdio>

#include "engine/hw/Port.h"

namespace {

// The reference select of each clock type; -1: none.
int32_t RefSelect(ePllClockType type)
{
    switch (type) {
    case PLL_CLOCK_INT: return 3;
    case PLL_CLOCK_OFFSET: return 0;
    case PLL_CLOCK_RX:
    case PLL_CLOCK_EXT:
    case PLL_CLOCK_SYS_1PPS: return 2;
    default: return -1;
    }
}

}  // namespace

CPllDriver::CPllDriver(CPort32* pll, CPort8* refSel, CPort8* resync, CPort8* locked, CPort8* dataClkUnlocked)
    : m_pPll(pll), m_pRefSel(refSel), m_pResync(resync), m_pLocked(locked), m_pDataClkUnlocked(dataClkUnlocked),
      m_nFunctionWord(0x404C02)
{
}

#define PLL_RATE(Operation, OffsetFirst, OffsetSecond, OffsetThird, First, Second, Third) \
    void CPllDriver::Operation(ePllClockType type)                                        \
    {                                                                                     \
        if (type == PLL_CLOCK_OFFSET)                                                     \
            SetPll(type, OffsetFirst, OffsetSecond, OffsetThird);                         \
        else                                                                              \
            SetPll(type, First, Second, Third);                                           \
    }
#include "engine/blocks/generic/PllWords.def"
#undef PLL_RATE

void CPllDriver::SetPll(ePllClockType type, uint32_t first, uint32_t second, uint32_t third)
{
    const int32_t refSel = RefSelect(type);
    if (refSel >= 0)
        m_pRefSel->Write(static_cast<uint8_t>(refSel));
    m_pPll->Write(first);
    m_pPll->Write(second);
    m_pPll->Write(third);
    m_nFunctionWord = third;
    LockAndResync();
}

void CPllDriver::Update()
{
    m_pPll->Write(m_nFunctionWord);
    LockAndResync();
}

void CPllDriver::Wait(unsigned long ms)
{
    m_pPll->FlushBeforeWait(ms);
}

void CPllDriver::LockAndResync()
{
    // A: the PLL itself; each retry loads the function word again.
    m_pLocked->Read();
    Wait(kSettleMs);
    for (int k = 0; k < kRetries && m_pLocked->Read() != 0; ++k) {
        m_pPll->Write(m_nFunctionWord);
        m_pLocked->Read();
        Wait(kRetryMs);
    }
    if (m_pLocked->Read() != 0)
        std::printf("A PDH PLL lock failed\n");
    // B: the data clock behind it.
    for (int k = 0; k < kRetries && m_pDataClkUnlocked->Read() != 0; ++k)
        Wait(kRetryMs);
    if (m_pDataClkUnlocked->Read() != 0)
        std::printf("B PDH PLL lock failed\n");
    m_pResync->Write(static_cast<uint8_t>(1));
    Wait(kResyncMs);
    m_pResync->Write(static_cast<uint8_t>(0));
}

CJitterPllDriver::CJitterPllDriver(CPort32* pll, CPort8* refSel) : m_pPll(pll), m_pRefSel(refSel) {}

#define JITTER_PLL(Operation, First, Second, Third, RefSel) \
    void CJitterPllDriver::Operation()                      \
    {                                                       \
        Set(First, Second, Third, RefSel);                  \
    }
#include "engine/blocks/generic/JitterPllWords.def"
#undef JITTER_PLL

void CJitterPllDriver::Set(uint32_t first, uint32_t second, uint32_t third, uint8_t refSel)
{
    m_pPll->Write(first);
    m_pPll->Write(second);
    m_pPll->Write(third);
    m_pRefSel->Write(refSel);
}
