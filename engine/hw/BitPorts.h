// Bit fields of a register, on a parent port. A write is a read-modify-write of
// the parent (its shadow for a write-only parent, a read transaction otherwise)
// held under the parent's register lock. SendNow, SendDelay, GlobalLock and
// GlobalUnlock go to the parent.
#pragma once

#include "engine/hw/Port.h"

// A port on a parent port's register; the batch operations (SendNow,
// SendDelay, GlobalLock, GlobalUnlock) go to the parent.
template <typename TPort, typename TParent>
class CFieldPort : public TPort {
public:
    void SendNow() override { m_pParent->SendNow(); }
    void SendDelay() override { m_pParent->SendDelay(); }
    void GlobalLock() override { m_pParent->GlobalLock(); }
    void GlobalUnlock() override { m_pParent->GlobalUnlock(); }

protected:
    explicit CFieldPort(TParent* parent) : m_pParent(parent) {}

    TParent* m_pParent;
};

// A field of a TParent register read as a TPort value (the low bits of the
// field where the port is narrower). On an 8-bit register a width above 7
// covers the whole byte.
template <typename TPort, typename TParent>
class CBitPort : public CFieldPort<TPort, TParent> {
public:
    using Value = typename TPort::Value;
    using Mask = typename TParent::Value;

    CBitPort(TParent* parent, uint8_t firstBit, uint8_t width);
    Value Read() override;
    void PreRead() override;
    Value Gather() override;
    void Write(Value value) override;
    Mask getMask() const { return m_nMask; }

private:
    uint8_t m_nFirstBit;
    Mask m_nMask;
};

extern template class CBitPort<CPort8, CPort8>;
extern template class CBitPort<CPort8, CPort16>;
extern template class CBitPort<CPort16, CPort16>;
extern template class CBitPort<CPort8, CPort32>;

using CBitPort8 = CBitPort<CPort8, CPort8>;
using CBitPort8_16 = CBitPort<CPort8, CPort16>;
using CBitPort16 = CBitPort<CPort16, CPort16>;
using CBitPort8_32 = CBitPort<CPort8, CPort32>;
