// The test patterns (engine/values/BertPatterns.def) and overhead channels
// that the receive and transmit pattern tests share, the three 55-octet
// patterns, and how each pattern programs an analyser or generator.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"

enum eBertPatt : int32_t {
#define PATT_ENUM(Value, Name, Enum, ...) Enum = Value,
#define PRBS PATT_ENUM
#define WORD PATT_ENUM
#define QRSS PATT_ENUM
#define MEMORY PATT_ENUM
#define USER PATT_ENUM
#define STORED PATT_ENUM
#include "engine/values/BertPatterns.def"
#undef PATT_ENUM
};
constexpr int32_t kBertPatterns = 29;
// The stored user words, DWORD32_1 to DWORD32_10.
constexpr int kBertWords = 10;

enum eBertOver : int32_t {
    OVER_OFF = 0,
    OVER_RS_DCC = 1,
    OVER_MS_DCC = 2,
    OVER_E1 = 3,
    OVER_E2 = 4,
    OVER_N1 = 5,
    OVER_N2 = 6,
    OVER_F2 = 7,
};
constexpr int32_t kBertChannels = 8;

// Names of the patterns and of the channels, also their remote keywords.
extern CEnumConverter ecBertPatt;
extern CEnumConverter ecBertOver;

constexpr int kBertMemoryBytes = 55;
extern const uint8_t DalyPattern[kBertMemoryBytes];
extern const uint8_t Net55Pattern[kBertMemoryBytes];
extern const uint8_t Oct55Pattern[kBertMemoryBytes];

enum class EPattKind { Prbs, Qrss, Word, Memory, UserWord, StoredWord };

struct SBertPattern {
    const char* name;
    EPattKind kind;
    uint8_t tap1;  // Prbs, Qrss
    uint8_t tap2;
    bool flip;         // Prbs: the polarity flip applies
    uint8_t byteCode;  // Prbs
    uint32_t word;     // Word, for the main analyser
    uint8_t bits;
    uint32_t byteWord;  // Word, for the byte analyser
    uint8_t byteBits;
    const uint8_t* memory;  // Memory
    int storedWord;         // StoredWord: 1 to 10
};

// The row of a pattern value; null outside 0 to 28.
const SBertPattern* BertPattern(int32_t value);

// Whether the inverted sequences go out with the hardware inversion bit
// opposite to the setting: on a signal without PDH, and on DS1 and DS3.
bool BertPolarityFlip(bool inPdh, int32_t hiRate);
