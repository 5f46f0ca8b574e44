#include "engine/blocks/path/PointerDriver.h"

#include "engine/hw/Port.h"

CPointerDriver::CPointerDriver(CPort32* data, CPort16* address, CPort8* write, CPort8* reset)
    : m_pData(data), m_pAddress(address), m_pWrite(write), m_pReset(reset)
{
}

CPointerDriver::~CPointerDriver() = default;

void CPointerDriver::Reset()
{
    m_pReset->Write(static_cast<uint8_t>(1));
}

void CPointerDriver::Release()
{
    m_pReset->Write(static_cast<uint8_t>(0));
}

uint16_t CPointerDriver::Set(uint16_t address, uint32_t word)
{
    m_pData->Write(word);
    m_pAddress->Write(address);
    m_pWrite->Write(static_cast<uint8_t>(0));
    return static_cast<uint16_t>((address + 1) % kRamWords);
}

uint16_t CPointerDriver::AddNop(uint16_t address)
{
    return Set(address, kNop);
}

uint16_t CPointerDriver::AddIncrement(uint16_t address)
{
    return Set(address, kInc);
}

uint16_t CPointerDriver::AddDecrement(uint16_t address)
{
    return Set(address, kDec);
}

uint16_t CPointerDriver::AddNdf(uint16_t address, uint32_t pointer)
{
    return Set(Set(address, kNdf | (pointer & kPointerMask)), pointer & kPointerMask);
}

uint16_t CPointerDriver::AddLoad(uint16_t address, uint32_t count)
{
    return Set(address, kLoad | (count & kCountMask));
}

uint16_t CPointerDriver::AddJump(uint16_t address, uint16_t target)
{
    return Set(address, kJump | (target & kTargetMask));
}

uint16_t CPointerDriver::AddJumpNZ(uint16_t address, uint16_t target)
{
    return Set(address, kJumpNz | (target & kTargetMask));
}

uint16_t CPointerDriver::AddWait(uint16_t address, uint32_t n)
{
    if (n <= 1)
        return n == 1 ? AddNop(address) : address;
    const uint16_t jump = AddLoad(address, n - 2);
    return AddJumpNZ(jump, jump);
}
