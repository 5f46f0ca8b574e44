// The ARP wizard's table of one record per probed address, as its result
// keeps it: room for a number of addresses, the records added at their
// places, and the count of those below the highest one added.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstdint>
#include <memory>

// Most addresses one table takes: a count outside 0 to this leaves no table.
constexpr int KESTA_ARPWIZ_MAX_RECORDS = 65536;

class CKestaArpTable {
public:
    // An empty table with room for count addresses: 4 for up to 3, else the
    // next multiple of 4 above count. A count outside 0 to 65536, or memory
    // that cannot be had, leaves no table and capacity 0.
    void reset(int count);
    int capacity() const { return m_iCapacity; }
    // One past the highest record added.
    int valid() const { return m_iValid; }
    bool exists() const { return m_pRecords != nullptr; }
    // Record index below the valid count, else null; valid until the table
    // is reset or replaced.
    stIPC_ARPWIZ_record* record(int index);
    const stIPC_ARPWIZ_record* record(int index) const;
    // The record's 48 bytes into slot index; nothing for null or an index
    // outside the capacity.
    void add(int index, const void* record);

private:
    std::unique_ptr<stIPC_ARPWIZ_record[]> m_pRecords;
    int32_t m_iCapacity = 0;
    int32_t m_iValid = 0;
};
