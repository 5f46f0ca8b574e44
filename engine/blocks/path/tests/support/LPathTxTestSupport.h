#pragma once
// The generic, section and path blocks of both directions up to the
// low-order path transmitter, built as the engine builds them, over a USB
// server stand-in with its clock frozen, every instance's parameters reset
// as the bring-up resets them. Transactions run on instance 0; the TU
// sequencers are read through the stand-in's control commands.

#include <cstdint>

#include "engine/blocks/path/tests/support/HPathTxTestSupport.h"

namespace lpathtxtest {

// Transmit-area register addresses of instance 0 in the stand-in.
constexpr uint16_t kVc12N2 = 0xA00, kVc12K4 = 0xA01, kVc12V5 = 0xA06;
constexpr uint16_t kVc12J2Addr = 0xA07, kVc12J2Data = 0xA08;
constexpr uint16_t kTu12Control = 0xA09;  // bit 0 LOP, 2 AIS, 3 bulk, 4 LP-BIP, 5 LP-REI
constexpr uint16_t kVc11N2 = 0xB00, kVc11K4 = 0xB01, kVc11V5 = 0xB06;
constexpr uint16_t kVc11J2Addr = 0xB07, kVc11J2Data = 0xB08;
constexpr uint16_t kTu11Control = 0xB09;  // as the TU-12's
constexpr uint16_t kVc12Channel = 0x709;
constexpr uint16_t kTu12Lom = 0x70A;
constexpr uint16_t kVc4Lp = 0x70D;    // bits 0-1: the TU-3 channel
constexpr uint16_t kTu3Low = 0x804;   // bits 0-7 of the TU-3 address register
constexpr uint16_t kTu3High = 0x805;  // bit 0 address bit 8, 1 reset, 4-5 SS bits, 6 LOP, 7 AIS
// The VC-3 control register, the high-order path's own: bits 0-2 the VC-3
// mode, bit 6 TU-11 LOM.
using hpathtxtest::kVc3Control;
constexpr uint16_t kVc11Channel = 0x90A;  // bits 3-7

class CLPathTxEngine : public hpathtxtest::CHPathTxEngine {
public:
    // withTxRules false: the generic transmitter without its rules, so that
    // a VC-11 in a TU-12, which they refuse today, can be sent.
    explicit CLPathTxEngine(int instances = 1, bool withTxRules = true);
};

}  // namespace lpathtxtest
