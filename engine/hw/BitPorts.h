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

// Field of an 8-bit register. A width above 7 covers the whole byte.
class CBitPort8 : public CFieldPort<CPort8, CPort8> {
public:
    CBitPort8(CPort8* parent, uint8_t firstBit, uint8_t width);
    uint8_t Read() override;
    void PreRead() override;
    uint8_t Gather() override;
    void Write(uint8_t value) override;
    uint8_t getMask() const { return m_nMask; }

private:
    uint8_t m_nFirstBit;
    uint8_t m_nMask;
};

// Field of a 16-bit register read as 8 bits (the low 8 bits of the field).
class CBitPort8_16 : public CFieldPort<CPort8, CPort16> {
public:
    CBitPort8_16(CPort16* parent, uint8_t firstBit, uint8_t width);
    uint8_t Read() override;
    void PreRead() override;
    uint8_t Gather() override;
    void Write(uint8_t value) override;
    uint16_t getMask() const { return m_nMask; }

private:
    uint8_t m_nFirstBit;
    uint16_t m_nMask;
};

class CBitPort16 : public CFieldPort<CPort16, CPort16> {
public:
    CBitPort16(CPort16* parent, uint8_t firstBit, uint8_t width);
    uint16_t Read() override;
    void PreRead() override;
    uint16_t Gather() override;
    void Write(uint16_t value) override;
    uint16_t getMask() const { return m_nMask; }

private:
    uint8_t m_nFirstBit;
    uint16_t m_nMask;
};

// Field of a 32-bit register read as 8 bits (the low 8 bits of the field).
class CBitPort8_32 : public CFieldPort<CPort8, CPort32> {
public:
    CBitPort8_32(CPort32* parent, uint8_t firstBit, uint8_t width);
    uint8_t Read() override;
    void PreRead() override;
    uint8_t Gather() override;
    void Write(uint8_t value) override;
    uint32_t getMask() const { return m_nMask; }

private:
    uint8_t m_nFirstBit;
    uint32_t m_nMask;
};
