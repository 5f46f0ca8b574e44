#include "engine/blocks/bert/BertPatterns.h"

#include "engine/blocks/generic/GenRxValues.h"

namespace {

const char* const psBertPatt[] = {
#define PRBS(Value, Name, Tap1, Tap2, Flip, Code) Name,
#define QRSS(Value, Name, Tap1, Tap2) Name,
#define WORD(Value, Name, Word, Bits, ByteWord, ByteBits) Name,
#define MEMORY(Value, Name, Bytes) Name,
#define USER(Value, Name) Name,
#define STORED(Value, Name, N) Name,
#include "engine/blocks/bert/BertPatterns.def"
};
static_assert(sizeof psBertPatt / sizeof psBertPatt[0] == kBertPatterns, "one name per pattern");

const char* const psBertOver[] = {"OFF", "RS:DCC", "MS:DCC", "E1", "E2", "N1", "N2", "F2"};
static_assert(sizeof psBertOver / sizeof psBertOver[0] == kBertChannels, "one name per channel");

}  // namespace

CEnumConverter ecBertPatt(psBertPatt, kBertPatterns);
CEnumConverter ecBertOver(psBertOver, kBertChannels);

// Bytes 16 to 54 are the same in all three; DALY differs in bytes 2 and 6.
#define BERT_MEMORY_TAIL                                                                                              \
    0x01, 0x01, 0x07, 0x01, 0x01, 0x01, 0x01, 0x55, 0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xAA, 0x01, 0x01, 0x01, 0x01, \
        0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01,   \
        0x80, 0x01
const uint8_t DalyPattern[kBertMemoryBytes] = {
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x80, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x03, 0x01, 0x01, BERT_MEMORY_TAIL};
const uint8_t Net55Pattern[kBertMemoryBytes] = {
    0x01, 0x01, 0x03, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x03, 0x01, 0x01, BERT_MEMORY_TAIL};
const uint8_t Oct55Pattern[kBertMemoryBytes] = {
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x03, 0x01, 0x01, BERT_MEMORY_TAIL};
#undef BERT_MEMORY_TAIL

namespace {

const SBertPattern kPatterns[] = {
#define PRBS(Value, Name, Tap1, Tap2, Flip, Code) \
    {Name, EPattKind::Prbs, Tap1, Tap2, Flip, Code, 0, 0, 0, 0, nullptr, 0},
#define QRSS(Value, Name, Tap1, Tap2) {Name, EPattKind::Qrss, Tap1, Tap2, false, 0, 0, 0, 0, 0, nullptr, 0},
#define WORD(Value, Name, W, B, ByteW, ByteB) {Name, EPattKind::Word, 0, 0, false, 0, W, B, ByteW, ByteB, nullptr, 0},
#define MEMORY(Value, Name, Bytes) {Name, EPattKind::Memory, 0, 0, false, 0, 0, 0, 0, 0, Bytes, 0},
#define USER(Value, Name) {Name, EPattKind::UserWord, 0, 0, false, 0, 0, 0, 0, 0, nullptr, 0},
#define STORED(Value, Name, Number) {Name, EPattKind::StoredWord, 0, 0, false, 0, 0, 32, 0, 32, nullptr, Number},
#include "engine/blocks/bert/BertPatterns.def"
};

}  // namespace

const SBertPattern* BertPattern(int32_t value)
{
    return value >= 0 && value < kBertPatterns ? &kPatterns[value] : nullptr;
}

bool BertPolarityFlip(bool inPdh, int32_t hiRate)
{
    return !inPdh || hiRate == HI_1M5 || hiRate == HI_45M;
}
