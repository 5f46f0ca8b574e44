#pragma once
// The generic receiver and transmitter, the path receivers and the 140, 34
// and 8 Mbit/s receive and transmit halves built as the engine builds them,
// over a USB server stand-in with its clock frozen, every instance's
// parameters reset as the bring-up resets them. Transactions run on
// instance 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

namespace etxtest {

// Clock source values of the transmitters.
enum { INT = 0, EXT = 1, RX = 2, OFF = 3, SYS_1PPS = 4 };

// Transmit-area addresses of instance 0 in the stand-in.
constexpr uint16_t k8MConfig = 0xD80;    // bit 0 RDI, 1 LOF, 3 FAS, 4 unframed, 5 mux, 6-7 channel
constexpr uint16_t k8MConfig2 = 0xD83;   // bit 2 AIS
constexpr uint16_t k34MConfig = 0xDA0;   // as at 8 Mbit/s
constexpr uint16_t k34MConfig2 = 0xDA3;  // bit 0 AIS
constexpr uint16_t k140MConfig = 0xDC0;  // bit 0 unframed, 1 FAS, 2 RDI, 3 AIS, 4 LOF
constexpr uint16_t kCal = 0x060;         // bit 0 zero-substitution line code
constexpr uint16_t kJitFreq = 0xF20, kJitAmp = 0xF24;

class CETxEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CETxEngine(int instances = 1);

    // A PDH transmit line of the high rate with the low rate (TX:RATE:HI,
    // TX:RATE:LO values); whether accepted.
    bool TransmitPdh(int32_t high, int32_t low);
    // The receiver on a PDH line of the rates.
    bool ReceivePdh(int32_t high, int32_t low);
    // 140 Mbit/s carried inside the transmitted structure (the SDH
    // transmitters are not built: the structure flags written directly),
    // with 34 Mbit/s in it where asked.
    bool Carry140M(bool with34M);
    // The 32-bit word the module holds as last written at an address.
    uint32_t Written32(uint16_t address);
    // Sets read-plane bytes (little-endian) from the address.
    bool Poke(uint16_t address, uint32_t value, int bytes = 1);
    // The refusal's first message, or "(accepted)".
    std::string Refused(const std::function<void()>& writes);
    // The bytes written at an address from the mark on.
    std::vector<int> Bytes(uint64_t mark, uint16_t address);
    // The stand-in's first count cells of a memory, "0" or "1" each.
    std::string Cells(uint16_t address, int count);

protected:
    // With the blocks built after the 8 Mbit/s transmitter.
    CETxEngine(int instances, std::vector<SBlock> later);
};

}  // namespace etxtest
