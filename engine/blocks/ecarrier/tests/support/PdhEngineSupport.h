#pragma once
// The steps the E-carrier and T-carrier receive and transmit test engines
// share: a PDH receive line, pokes, a refusal's message and the bytes written
// at an address.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

namespace pdhtest {

// A PDH receive line of the high rate, with the low rate (RX:RATE:HI,
// RX:RATE:LO values); whether accepted.
bool ReceivePdh(hpathrxtest::CHPathRxEngine& engine, int32_t high, int32_t low);
// Sets read-plane bytes (little-endian) from the address; whether the stand-in took them.
bool Poke(hpathrxtest::CHPathRxEngine& engine, uint16_t address, uint32_t value, int bytes);
// The refusal's first message, or "(accepted)".
std::string Refused(hpathrxtest::CHPathRxEngine& engine, const std::function<void()>& writes);
// The bytes written at the address from the mark on, in order.
std::vector<int> WrittenBytes(hpathrxtest::CHPathRxEngine& engine, uint64_t mark, uint16_t address);

}  // namespace pdhtest
