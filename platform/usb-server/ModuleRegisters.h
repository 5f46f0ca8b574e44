#pragma once
// Registers of the module that the named control commands set (besides the
// capture hardware of Captures.h), by area offset, and where each area of a
// set lies: set 0 "DTX" 0x0000 / "DRX" 0x4000, set 1 "DTX2" 0x8000 / "DRX2" 0xC000.

#include <cstdint>

namespace usbsim {

constexpr uint16_t kVcxoCount = 0x002;       // transmit area: the free-running VCXO counter, 32 bits
constexpr uint16_t kEqLevel = 0x013;         // receive area: the measured input level, 16 bits
constexpr uint16_t kPdhJitterPeaks = 0xD80;  // receive area: the PDH jitter receiver's four peaks
constexpr uint16_t kSdhJitterPeaks = 0xD60;  // receive area: the SDH jitter receiver's four peaks
// Peaks are 24 bits each, three bytes apart: positive, negative, and the
// second filter's positive and negative.
constexpr int kJitterPeaks = 4;
constexpr uint16_t kJitterPeakStride = 3;

// The OTU-1 receiver, receive area: the address and data registers of its
// memories (OtnMemories.h), the three defect registers, the eight error
// counters (32 bits, three registers apart) and the OPU overhead registers
// (column 15: RES of rows 1 to 3 and the PSI of row 4; column 16: JC of rows
// 1 to 3 and the NJO of row 4).
constexpr uint16_t kOtnOhAddress = 0xE01;
constexpr uint16_t kOtnOhData = 0xE02;
constexpr uint16_t kOtnTraceAddress = 0xE03;  // 16 bits
constexpr uint16_t kOtnTraceData = 0xE05;
constexpr uint16_t kOtnFtflAddress = 0xE06;
constexpr uint16_t kOtnFtflData = 0xE07;
constexpr uint16_t kOtnDefects = 0xE08;  // 0xE08 frame, 0xE09 AIS/OCI/LCK, 0xE0A SM and PM
constexpr int kOtnDefectRegisters = 3;
constexpr uint16_t kOtnOpuPsi = 0x181;
constexpr uint16_t kOtnOpuRes = 0x182;
constexpr uint16_t kOtnOpuJc = 0x185;
constexpr uint16_t kOtnOpuNjo = 0x188;

// The E1 receiver, receive area: the timeslot memory (E1TsMemory.h) behind
// its 16-bit address register and its data register, and the timeslot
// selection register, written one cell per write (CellRegisters.h).
constexpr uint16_t kE1TsAddress = 0xC32;  // 16 bits
constexpr uint16_t kE1TsData = 0xC3F;
constexpr uint16_t kE1TsCells = 0xC34;
// The DS1 receiver, receive area: the timeslot memory (Ds1Receiver.h)
// behind its 16-bit address register and its data register, the timeslot
// selection register, the in-band loop-code detectors' length register
// (bits 0-3 up, 4-7 down, each the length - 1) and pattern registers (16
// cells each), and the detectors' status bits (bit 0 up, 1 down).
constexpr uint16_t kDs1TsAddress = 0xC22;  // 16 bits
constexpr uint16_t kDs1TsData = 0xC2A;
constexpr uint16_t kDs1TsCells = 0xC24;
constexpr uint16_t kDs1InbandLength = 0xC27;
constexpr uint16_t kDs1InbandUpCells = 0xC28;
constexpr uint16_t kDs1InbandDownCells = 0xC29;
constexpr uint16_t kDs1EmulStatus = 0xC2B;
// The E1 transmitter, transmit area: its NFAS bit, ABCD signalling, idle
// pattern and timeslot switch memories, each written one cell per write.
constexpr uint16_t kE1TxSaCells = 0xD61;
constexpr uint16_t kE1TxAbcdCells = 0xD62;
constexpr uint16_t kE1TxIdleCells = 0xD63;
constexpr uint16_t kE1TxTsCells = 0xD65;
// The DS1 transmitter, transmit area: its idle pattern (16 cells), ESF data
// link (32), timeslot switch (25) and ABCD signalling (96) memories.
constexpr uint16_t kDs1TxIdleCells = 0xD43;
constexpr uint16_t kDs1TxDataLinkCells = 0xD45;
constexpr uint16_t kDs1TxTsCells = 0xD46;
constexpr uint16_t kDs1TxAbcdCells = 0xD4A;
// The main pattern generator's (transmit area) and analyser's (receive
// area) registers from kPatt on, and their user word: one cell a bit, bits
// 0-4 selecting it.
constexpr uint16_t kPatt = 0xD00;
constexpr uint16_t kPattWordCells = 0xD03;
// The byte pattern analyser's bit-error counter, receive area: read as 32
// bits, it counts in 28.
constexpr uint16_t kByteBitErrors = 0xB01;
constexpr uint32_t kByteBitErrorsMask = 0x0FFFFFFF;

inline uint16_t transmitAddress(int set, uint16_t offset)
{
    return static_cast<uint16_t>((set ? 0x8000 : 0x0000) + offset);
}

inline uint16_t receiveAddress(int set, uint16_t offset)
{
    return static_cast<uint16_t>((set ? 0xC000 : 0x4000) + offset);
}

// The bits a counter of width bytes at a read-plane address counts in: its
// bytes', or fewer where the counter is narrower than the bytes it is read in.
inline uint32_t counterMask(uint32_t address, uint8_t width)
{
    if (width == 4 && (address == receiveAddress(0, kByteBitErrors) || address == receiveAddress(1, kByteBitErrors)))
        return kByteBitErrorsMask;
    return width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u;
}

}  // namespace usbsim
