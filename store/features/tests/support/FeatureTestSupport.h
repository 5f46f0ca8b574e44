// Test support for the feature records: report records filled as the
// daemons would send them, every byte set, so that a copy or a clean-up
// that misses a byte shows, and a record's bytes.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace featuretest {

// Byte i of the record is (seed + 7 i) mod 255 + 1: never zero, and not
// the same at the start of two records of other seeds.
void fillPattern(uint8_t* wire, size_t size, uint8_t seed);
// True when the size bytes all hold that pattern.
bool hasPattern(const uint8_t* wire, size_t size, uint8_t seed);
// True when the size bytes are all zero.
bool isZero(const void* wire, size_t size);

template <class Record>
Record patterned(uint8_t seed)
{
    Record r;
    fillPattern(r.data(), Record::kSize, seed);
    return r;
}

template <class Record>
std::vector<uint8_t> bytes(const Record& r)
{
    return std::vector<uint8_t>(r.data(), r.data() + Record::kSize);
}

}  // namespace featuretest
