#pragma once
// The receivers down to 2 Mbit/s built as the engine builds them, over the
// stand-in with its clock frozen (ERxTestSupport.h). Passes run by hand;
// transactions run on instance 0.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"

namespace e1rxtest {

// Receive-area register addresses of instance 0 in the stand-in. Plain
// registers of the read plane but where a write-only one shares the address
// (configuration, timeslot address, timeslot and VF channel registers).
constexpr uint16_t kRx = erxtest::kRx;
constexpr uint16_t kLineCode = kRx + 0x010;  // bits 0-1; bit 5 the equaliser
constexpr uint16_t kLevel = kRx + 0x018;
constexpr uint16_t kCodeErr = kRx + 0x01A;
constexpr uint16_t kStatus = kRx + 0xC30;  // bit 0 RDI, 1 MFAS RDI, 3 LOF, 5 AIS, 6 LOMF, 7 MFAS LOMF
constexpr uint16_t kConfig = kRx + 0xC31;  // bit 0 CRC-4, bits 1-2 multiframe; read: Sa4 to Sa8
constexpr uint16_t kTsAddress = kRx + 0xC32;
constexpr uint16_t kTimeslots = kRx + 0xC34;
constexpr uint16_t kCrcErr = kRx + 0xC36;
constexpr uint16_t kVfChannel = kRx + 0xC37;
constexpr uint16_t kFasErr = kRx + 0xC38;
constexpr uint16_t kReiErr = kRx + 0xC3A;
constexpr uint16_t kAbcd = kRx + 0xC3B;
constexpr uint16_t kFreq = kRx + 0xC3C;
constexpr uint16_t kTsData = kRx + 0xC3F;

constexpr uint8_t kRdi = 0x01;
constexpr uint8_t kRdiMfas = 0x02;
constexpr uint8_t kLof = 0x08;
constexpr uint8_t kAis = 0x20;
constexpr uint8_t kLomf = 0x40;
constexpr uint8_t kLomfMfas = 0x80;

class CE1RxEngine : public erxtest::CERxEngine {
public:
    explicit CE1RxEngine(int instances = 1);

    // A 2 Mbit/s line (balanced or not) of the low rate and framing.
    bool ReceiveE1(int32_t framing, int32_t low = 2, bool balanced = false);
    // The timeslot register's writes from the mark on, as cell bytes.
    std::vector<int> TimeslotWrites(uint64_t mark);
    // The stand-in's cells 0 to 31 of the timeslot register, "0" or "1" each.
    std::string Cells();
};

}  // namespace e1rxtest
