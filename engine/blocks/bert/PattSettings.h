// The settings both pattern executables program from (committed values),
// and what a pattern asks of the analyser or generator under them.
#pragma once

#include <cstdint>

#include "engine/blocks/bert/BertPatterns.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;
class CUint32Parameter;

struct SPattSettings {
    CEnumParameter* pattern;
    CBoolParameter* invert;
    CUint32Parameter* dword;
    CUint8Parameter* dwordBits;
    // The instance's ten stored words, word n at n - 1.
    CUint32Parameter* const* words;
    CBoolParameter* inPdh;
    CEnumParameter* hiRate;
};

// One programming of a pattern: the register taps or the byte code, the
// word with its length, the QRSS and DALY flags, and whether the hardware
// inversion bit is the setting's opposite.
struct SPattProgram {
    uint8_t tap1 = 0;
    uint8_t tap2 = 0;
    uint8_t code = 0;
    bool qrss = false;
    const uint8_t* memory = nullptr;
    bool word = false;
    uint32_t value = 0;
    uint8_t bits = 0;
    bool invOffset = false;
};

// byteAnalyser: the byte-wide analyser's words and codes, else the main one's.
SPattProgram PattProgram(const SPattSettings& settings, bool byteAnalyser);
