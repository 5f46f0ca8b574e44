/*
 * Reads the receiver's indirectly addressed memories in two passes: PreRead queues an address
 * write and a data read for each byte, and Gather later collects the results. Gather carries no
 * addresses, so it has to take as many results from each port as PreRead queued, and in the same
 * order.
 */
#include "engine/blocks/otn/OtnSamples.h"

#include "engine/hw/Port.h"

namespace {

// Overhead columns (counted from 0) that the OPU registers hold, and the
// memory's bytes per row (columns 1 to 14).
constexpr uint32_t kOhColumns = 16;
constexpr uint32_t kResColumn = 14;
constexpr uint32_t kJcColumn = 15;
constexpr uint32_t kMemoryColumns = 14;
// Rows 1 to 3 carry RES and JC; row 4 the PSI and NJO.
constexpr uint32_t kPsiRow = 3;
// Trace bytes of one level lie this far apart.
constexpr uint32_t kTraceStride = 8;

}  // namespace

COtn1OhSample::COtn1OhSample(CSampleManager* manager, CPort8* address, CPort8* data, unsigned length, CPort8* psi,
                             CPort8* res0, CPort8* res1, CPort8* res2, CPort8* jc0, CPort8* jc1, CPort8* jc2,
                             CPort8* njo)
    : CAbstractUint8ArraySample(manager, length), m_pAddress(address), m_pData(data),
      m_pPsi(psi), m_pRes{res0, res1, res2}, m_pJc{jc0, jc1, jc2}, m_pNjo(njo)
{
}

// Index 14 gives RES of row 0, 31 gives JC of row 1, 62 the PSI and 63 the NJO; index 16 is column
// 0 of row 1 and gives null.
CPort8* COtn1OhSample::OpuPort(uint32_t i) const
{
    const uint32_t row = i / kOhColumns;
    const uint32_t column = i % kOhColumns;
    if (column == kResColumn)
        return row < kPsiRow ? m_pRes[row] : m_pPsi;
    if (column == kJcColumn)
        return row < kPsiRow ? m_pJc[row] : m_pNjo;
    return nullptr;
}

void COtn1OhSample::PreRead()
{
    for (uint32_t i = 0; i < m_nSize; ++i) {
        if (CPort8* opu = OpuPort(i)) {
            opu->PreRead();
            continue;
        }
        // Packs rows of 16 columns into rows of 14 bytes: index 16 goes to address 14, and index
        // 61 to 14 * 3 + 13 = 55, the memory's last byte.
        m_pAddress->Write(static_cast<uint8_t>(kMemoryColumns * (i / kOhColumns) + i % kOhColumns));
        m_pData->PreRead();
    }
}

void COtn1OhSample::Gather()
{
    for (uint32_t i = 0; i < m_nSize; ++i) {
        CPort8* opu = OpuPort(i);
        m_pBuffer[i] = opu != nullptr ? opu->Gather() : m_pData->Gather();
    }
}

COtnTraceSample::COtnTraceSample(CSampleManager* manager, CPort16* address, CPort8* data, unsigned length,
                                 unsigned start, bool skipFirst)
    : CAbstractUint8ArraySample(manager, length), m_pAddress(address), m_pData(data), m_nStart(start),
      m_bSkipFirst(skipFirst)
{
}

void COtnTraceSample::PreRead()
{
    const uint32_t first = m_bSkipFirst ? 1 : 0;
    for (uint32_t j = 0; j < m_nSize; ++j) {
        // With start 128, skipFirst and 15 bytes, the addresses run 136, 144 and on to 248. The
        // 32-byte field of level 7 ends at 256 + 7 + 8 * 31 = 511, which needs the 16-bit address.
        m_pAddress->Write(static_cast<uint16_t>(m_nStart + kTraceStride * (first + j)));
        m_pData->PreRead();
    }
}

void COtnTraceSample::Gather()
{
    for (uint32_t j = 0; j < m_nSize; ++j)
        m_pBuffer[j] = m_pData->Gather();
}

COtnFtflSample::COtnFtflSample(CSampleManager* manager, CPort8* address, CPort8* data, unsigned offset)
    : CAbstractUint8Sample(manager), m_pAddress(address), m_pData(data), m_nOffset(offset)
{
}

void COtnFtflSample::PreRead()
{
    // The address port is 8 bits wide, so offsets 0 to 255 reach it unchanged.
    m_pAddress->Write(static_cast<uint8_t>(m_nOffset));
    m_pData->PreRead();
}

void COtnFtflSample::Gather()
{
    m_nValue = m_pData->Gather();
}
