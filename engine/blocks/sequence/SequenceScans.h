// The scan tables of the jitter scans (SequenceScans.def): the tolerance
// scan's eight frequencies and the transfer scan's points per rate. Constant
// for the whole program and read without a lock.
#pragma once

#include <cstdint>

// Frequencies of every tolerance scan, and elements of its result.
constexpr int32_t kMtjScanFrequencies = 8;
// Elements of the transfer scan's result: room for the longest table.
constexpr int32_t kJtfScanPoints = 8;

// One point of a transfer scan: the generated jitter's frequency and amplitude.
struct JtfScanTuple {
    uint32_t frequency;  // Hz
    float amplitude;     // UI
};

#define MTJ_SCAN(Table, Frequencies) inline constexpr uint32_t Table[kMtjScanFrequencies] = {SCAN_UNPAREN Frequencies};
#define JTF_SCAN(Table, Points) inline constexpr JtfScanTuple Table[] = {SCAN_UNPAREN Points};
#define SCAN_UNPAREN(...) __VA_ARGS__
#include "engine/blocks/sequence/SequenceScans.def"
#undef SCAN_UNPAREN

// The number of points of a table, as the scans take it.
template <typename T, int32_t N>
constexpr int32_t ScanPoints(const T (&)[N])
{
    return N;
}
