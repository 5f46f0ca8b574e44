#include "engine/measure/WanderSample.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/hw/Driver.h"
#include "engine/hw/Port.h"

CWanderSample::CWanderSample(CSampleManager* manager, CPort16* writeAddress, CPort8* const* values,
                             CUint8ResetDriver* reset)
    : CSample(manager), m_pWriteAddress(writeAddress), m_ppValues(), m_pReset(reset), m_records(), m_nCount(0),
      m_nLastAddress(0), m_bFirstPass(false)
{
    for (uint32_t k = 0; k < kRecordBytes; ++k)
        m_ppValues[k] = values[k];
}

void CWanderSample::Init(bool readNow)
{
    std::printf("CWanderSample::Init %d\n", readNow ? 1 : 0);
    if (readNow)
        return;
    m_nCount = 0;
    m_nLastAddress = 0;
    m_bFirstPass = true;
    m_pReset->Reset();
}

void CWanderSample::PreRead()
{
    if (m_bFirstPass)
        return;
    m_pWriteAddress->PreRead();
    for (uint32_t slot = 0; slot < kSlots; ++slot)
        for (uint32_t k = 0; k < kRecordBytes; ++k)
            m_ppValues[k]->PreRead();
}

void CWanderSample::Gather()
{
    m_nCount = 0;
    if (m_bFirstPass) {
        m_bFirstPass = false;
        return;
    }

    // An address beyond the ring is no position in it: the pass keeps no
    // record and the last address stands. Every answer is taken all the same.
    const uint32_t address = m_pWriteAddress->Gather();
    const bool valid = address < kSlots;
    const uint32_t last = m_nLastAddress;
    uint8_t discard[kRecordBytes];
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
        // Where the slot lands among the new records, if it is one of them.
        // An unchanged address means nothing new.
        uint8_t* record = discard;
        if (valid && last < address && slot >= last && slot < address)
            record = m_records[slot - last];
        else if (valid && last > address && slot >= last)
            record = m_records[slot - last];
        else if (valid && last > address && slot < address)
            record = m_records[kSlots - last + slot];
        for (uint32_t k = 0; k < kRecordBytes; ++k)
            record[k] = m_ppValues[k]->Gather();
    }
    if (valid) {
        m_nCount = last <= address ? address - last : kSlots - last + address;
        m_nLastAddress = address;
    }
}

void CWanderSample::Sample() {}

uint32_t CWanderSample::Read(uint8_t (*records)[kRecordBytes], uint32_t maximum) const
{
    const uint32_t count = std::min(m_nCount, maximum);
    if (count != 0)
        std::memcpy(records, m_records, count * kRecordBytes);
    return count;
}
