// A table of N entries of Entry in a block's bytes (the discovery's
// devices, the trace route's hops). A count or an index from a report or a
// document is used only within the table.
#pragma once

#include <cstdint>
#include <cstring>

template <class Entry, int N>
struct SIpEntryTable {
    // The count as at least 0 and at most N.
    static int count(int n) { return n < 0 ? 0 : n > N ? N : n; }
    // Entry i in place, or null outside the table or without one.
    static uint8_t* at(uint8_t* table, int i) { return table && i >= 0 && i < N ? table + i * Entry::kSize : nullptr; }
    // Entry i as a copy, zero outside the table.
    static Entry get(const uint8_t* table, int i)
    {
        Entry e;
        if (i >= 0 && i < N)
            std::memcpy(e.wire, table + i * Entry::kSize, Entry::kSize);
        return e;
    }
    // Written back; nothing outside the table.
    static void set(uint8_t* table, int i, const Entry& e)
    {
        if (uint8_t* to = at(table, i))
            std::memcpy(to, e.wire, Entry::kSize);
    }
};
