/*
 * Turns a byte index into framer port writes. An address write selects the cell that the following
 * data write fills, so the two must stay paired and in that order.
 */
#include "engine/blocks/otn/OtnTxArrayDrivers.h"

#include "engine/hw/Port.h"

namespace {

constexpr uint32_t kOhColumns = 16;
constexpr uint32_t kOpuColumn = 14;

}  // namespace

COtnOhDriver::COtnOhDriver(CPort8* addr, CPort8* data, CPort8* res0, CPort8* res1, CPort8* res2)
    : m_pAddr(addr), m_pData(data), m_pRes{res0, res1, res2}
{
}

void COtnOhDriver::Set(uint32_t index, uint8_t value)
{
    // Index 30 is row 1, column 14, so its byte goes to m_pRes[1] without an address write; index
    // 62 is row 3 and is dropped.
    if (index % kOhColumns != kOpuColumn) {
        m_pAddr->Write(static_cast<uint8_t>(index));
        m_pData->Write(value);
        return;
    }
    const uint32_t row = index / kOhColumns;
    if (row < 3)
        m_pRes[row]->Write(value);
}

COtnTraceDriver::COtnTraceDriver(CPort16* addr, CPort8* data, uint32_t base)
    : m_pAddr(addr), m_pData(data), m_nBase(base)
{
}

void COtnTraceDriver::Set(uint32_t index, uint8_t value)
{
    // Byte 15 at base 135 lands at 135 + 8 x 15 = 255; higher bases pass 255, hence the 16-bit
    // address port.
    m_pAddr->Write(static_cast<uint16_t>(m_nBase + kChannels * index));
    m_pData->Write(value);
}

COtnFtflDriver::COtnFtflDriver(CPort8* addr, CPort8* data) : m_pAddr(addr), m_pData(data) {}

void COtnFtflDriver::Set(uint32_t index, uint8_t value)
{
    m_pAddr->Write(static_cast<uint8_t>(index));
    m_pData->Write(value);
}
