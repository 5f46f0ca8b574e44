#pragma once
// The transmitters down to 2 Mbit/s, with the 2 Mbit/s receiver, built as
// the engine builds them, over the stand-in with its clock frozen
// (ETxTestSupport.h). Transactions run on instance 0.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/tests/support/ETxTestSupport.h"

namespace e1txtest {

// Transmit-area addresses of instance 0 in the stand-in: the memories
// written one bit per write, and the configuration register.
constexpr uint16_t kSa = 0xD61;                     // NFAS bits: 6-4 word, 3 set, 2-0 bit - 1
constexpr uint16_t kAbcd = 0xD62;                   // ABCD signalling
constexpr uint16_t kIdle = 0xD63;                   // idle pattern
constexpr uint16_t kConfig = 0xD64;                 // bit 0 CRC-4, 1 MFAS, 2-4 error select, 5-6 V.54
constexpr uint16_t kTs = 0xD65;                     // timeslot switches
constexpr uint16_t k8MConfig = etxtest::k8MConfig;  // bit 5 the 2 Mbit/s multiplexer
constexpr uint16_t kCodec = 0x073;                  // bit 0 u-law, 2 tone
constexpr uint16_t kCodecFreq = 0x074, kCodecAmp = 0x076;

class CE1TxEngine : public etxtest::CETxEngine {
public:
    explicit CE1TxEngine(int instances = 1);

    // A 2 Mbit/s line of the low rate and framing; whether accepted.
    bool TransmitE1(int32_t framing, int32_t low = 2);
};

}  // namespace e1txtest
