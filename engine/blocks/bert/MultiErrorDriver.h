// The multi-error registers of a parity or remote-error layer: how many
// errors go into one errored block, and the enable of that insertion. The
// Bip kinds write a mask of n bits, the Count kinds the number n; either
// saturates at what the port holds. The ports are not owned; the parity and
// remote-error drivers of a layer share one register pair.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/hw/Port.h"

class CMultiErrorDriver {
public:
    CMultiErrorDriver(CPort8* enable, uint32_t multiplier) : m_pEnable(enable), m_nMultiplier(multiplier) {}
    virtual ~CMultiErrorDriver() = default;
    CMultiErrorDriver(const CMultiErrorDriver&) = delete;
    CMultiErrorDriver& operator=(const CMultiErrorDriver&) = delete;

    // n errors in each errored block: the mask port, then Enable.
    virtual void Set(uint32_t n) = 0;
    void Enable();
    void Disable();
    uint32_t GetMultiplier() const { return m_nMultiplier; }

private:
    CPort8* m_pEnable;
    uint32_t m_nMultiplier;
};

template <typename TPort, typename TValue, bool Bip>
class TMultiErrorDriver : public CMultiErrorDriver {
public:
    TMultiErrorDriver(CPort8* enable, TPort* mask, TValue multiplier)
        : CMultiErrorDriver(enable, multiplier), m_pMask(mask)
    {
    }

    void Set(uint32_t n) override
    {
        m_pMask->Write(Value(n));
        Enable();
    }

    static TValue Value(uint32_t n)
    {
        constexpr uint32_t width = std::numeric_limits<TValue>::digits;
        constexpr TValue all = std::numeric_limits<TValue>::max();
        if (Bip)
            return n >= width ? all : static_cast<TValue>((TValue{1} << n) - 1);
        return n >= all ? all : static_cast<TValue>(n);
    }

private:
    TPort* m_pMask;
};

class CMultiCount32ErrorDriver : public TMultiErrorDriver<CPort32, uint32_t, false> {
    using TMultiErrorDriver::TMultiErrorDriver;
};
class CMultiBip32ErrorDriver : public TMultiErrorDriver<CPort32, uint32_t, true> {
    using TMultiErrorDriver::TMultiErrorDriver;
};
class CMultiCount16ErrorDriver : public TMultiErrorDriver<CPort16, uint16_t, false> {
    using TMultiErrorDriver::TMultiErrorDriver;
};
class CMultiBip16ErrorDriver : public TMultiErrorDriver<CPort16, uint16_t, true> {
    using TMultiErrorDriver::TMultiErrorDriver;
};
class CMultiCount8ErrorDriver : public TMultiErrorDriver<CPort8, uint8_t, false> {
    using TMultiErrorDriver::TMultiErrorDriver;
};
class CMultiBip8ErrorDriver : public TMultiErrorDriver<CPort8, uint8_t, true> {
    using TMultiErrorDriver::TMultiErrorDriver;
};
