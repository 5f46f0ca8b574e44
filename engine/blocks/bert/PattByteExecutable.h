// Programs the byte-wide pattern analyser or generator (SDH bulk, OTN bulk,
// 140M) from the committed pattern settings: the generator's code for the
// pseudo-random patterns, the word memory (the word twice its length in
// bytes, so sixteen times over) for the words, and the inversion bit. It has
// no QRSS or 55-octet patterns, and alarm indicators leave it as it is.
#pragma once

#include "engine/blocks/bert/PattSettings.h"
#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CUint8Driver;
class CUint16Driver;

struct SPattByteDrivers {
    CUint8Driver* code;
    CUint8Driver* inv;
    CUint8Driver* wordSwitch;
    CUint16Driver* addr;
    CUint8Driver* data;
    CUint16Driver* len;
};

class CPattByteExecutable : public CExecWithAlarmsExecutable {
public:
    CPattByteExecutable(const SPattSettings& settings, const SPattByteDrivers& drivers);
    bool Execute() override;

private:
    SPattSettings m_settings;
    SPattByteDrivers m_drivers;
    CRegistration m_registration;
};

// Byte i of the word memory for a word of bits bits: its bit k is bit
// (8 i + k) mod bits of the word.
uint8_t PattMemoryByte(uint32_t value, uint8_t bits, uint32_t i);
