#pragma once
// Every signal block and both pattern test halves built as the engine
// builds them, over a USB server stand-in with its clock frozen, every
// instance's parameters reset as the bring-up resets them. Passes run by
// hand; transactions run on instance 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

namespace berttest {

// Register addresses of instance 0 in the stand-in.
constexpr uint16_t kRx = hpathrxtest::kRx;
constexpr uint16_t kRxTap1 = kRx + 0xD00;
constexpr uint16_t kRxTap2 = kRx + 0xD01;
constexpr uint16_t kRxControl = kRx + 0xD02;  // bit 0 inversion, 1 word switch, 2 QRSS, 3 DALY
constexpr uint16_t kRxWord = kRx + 0xD03;
constexpr uint16_t kRxWordBits = kRx + 0xD04;
constexpr uint16_t kRxStatus = kRx + 0xD07;  // bit 1 LSS
constexpr uint16_t kRxBitErr = kRx + 0xD08;  // 32 bits
constexpr uint16_t kRxBlkErr = kRx + 0xD0C;  // 16 bits
constexpr uint16_t kRxMemAddr = kRx + 0xD0E;
constexpr uint16_t kRxMemData = kRx + 0xD10;
constexpr uint16_t kRxMemLen = kRx + 0xD11;
constexpr uint16_t kRxByteControl = kRx + 0xB00;  // write: bits 0-2 code, 3 inversion, 5 word switch
constexpr uint16_t kRxByteStatus = kRx + 0xB00;   // read: bit 1 LSS
constexpr uint16_t kRxByteBitErr = kRx + 0xB01;   // read: 28 bits
constexpr uint16_t kRxByteAddr = kRx + 0xB01;     // write
constexpr uint16_t kRxByteData = kRx + 0xB03;
constexpr uint16_t kRxByteLen = kRx + 0xB04;
constexpr uint16_t kRxByteBlkErr = kRx + 0xB06;  // 16 bits
constexpr uint16_t kTxByteControl = 0xC00;       // bits 0-2 code, 3 inversion, 5 bit error, 6 word switch
constexpr uint16_t kTxByteData = 0xC03;
constexpr uint16_t kTxTap1 = 0xD00;
constexpr uint16_t kTxTap2 = 0xD01;
constexpr uint16_t kTxControl = 0xD02;  // bit 0 inversion, 1 word switch, 3 QRSS, 4 DALY, 5 align, 6 byte align
constexpr uint16_t kTxWord = 0xD03;
constexpr uint16_t kTxWordBits = 0xD04;
constexpr uint16_t kTxMemData = 0xD07;

class CBertEngine : public hpathrxtest::CHPathRxEngine {
public:
    // injection: also the injection block, last in the engine's order.
    explicit CBertEngine(int instances = 1, bool injection = false);

    // A PDH receive (transmit) line of the high rate with the low rate.
    bool ReceivePdh(int32_t high, int32_t low);
    bool TransmitPdh(int32_t high, int32_t low);
    // An SDH receive (transmit) line: STM-1, AU-4, the container, bulk or not.
    bool ReceiveSdh(int32_t vcType, bool bulk);
    bool TransmitSdh(int32_t vcType, bool bulk);
    // The refusal's first message, or "(accepted)".
    std::string Refused(const std::function<void()>& writes);
    // The bytes written at an address from the mark on.
    std::vector<int> Bytes(uint64_t mark, uint16_t address);
    // The last byte written at an address from the mark on; -1 for none.
    int Last(uint64_t mark, uint16_t address) { return LastWrite(mark, address); }
    uint64_t Mark() { return Generic().Mark(); }
};

// The same with the injection block.
class CInjEngine : public CBertEngine {
public:
    explicit CInjEngine(int instances = 1) : CBertEngine(instances, true) {}
};

// Both instances of the dual test mode with the injection block.
class CDualInjEngine : public CInjEngine {
public:
    CDualInjEngine() : CInjEngine(2) {}
};

}  // namespace berttest
