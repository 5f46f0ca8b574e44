/*
 * Holds ARP records in one zeroed array and keeps a valid count that bounds what record() hands
 * out. reset() has to come first, since add() drops everything while the capacity is 0.
 */
#include "store/iptools/IpArpTable.h"

#include <cstring>
#include <new>

void CKestaArpTable::reset(int count)
{
    m_pRecords.reset();
    m_iCapacity = m_iValid = 0;
    if (count < 0 || count > KESTA_ARPWIZ_MAX_RECORDS)
        return;
    // The capacity always exceeds count: 3 gives 4, 4 gives 8, and 65536 gives 65540.
    const int64_t capacity = count <= 3 ? 4 : (int64_t{count} / 4 + 1) * 4;
    // Value-initialised: every record zero.
    m_pRecords.reset(new (std::nothrow) stIPC_ARPWIZ_record[static_cast<size_t>(capacity)]());
    if (m_pRecords)
        m_iCapacity = static_cast<int32_t>(capacity);
}

stIPC_ARPWIZ_record* CKestaArpTable::record(int index)
{
    return index >= 0 && index < m_iValid ? &m_pRecords[index] : nullptr;
}

const stIPC_ARPWIZ_record* CKestaArpTable::record(int index) const
{
    return index >= 0 && index < m_iValid ? &m_pRecords[index] : nullptr;
}

void CKestaArpTable::add(int index, const void* record)
{
    // A record outside the table is dropped, as the test tab expects.
    if (!record || index < 0 || index >= m_iCapacity)
        return;
    std::memcpy(m_pRecords[index].data(), record, stIPC_ARPWIZ_record::kSize);
    // Adding slot 5 to an empty table makes 6 records valid, and 0 to 4 read as zeros.
    if (index >= m_iValid)
        m_iValid = index + 1;
}
