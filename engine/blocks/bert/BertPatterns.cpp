/*
 * Turns the rows of BertPatterns.def into a constant table indexed by pattern value, from which
 * both the name converter and BertPattern are served. The rows may stand in any order in the .def
 * file, since ByValue sorts them at compile time. Static assertions stop the build if a pattern
 * value or a channel name is missing or surplus.
 */
#include "engine/blocks/bert/BertPatterns.h"

#include <array>
#include <iterator>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/values/ValueNames.h"

namespace {

const char* const psBertOver[] = {
#include "engine/values/PatternChannels.def"
};
static_assert(sizeof psBertOver / sizeof psBertOver[0] == kBertChannels, "one name per channel");

}  // namespace

CEnumConverter ecBertOver(psBertOver);

// Bytes 16 to 54 are the same in all three; DALY differs in bytes 2 and 6.
#define BERT_MEMORY_TAIL                                                                                              \
    0x01, 0x01, 0x07, 0x01, 0x01, 0x01, 0x01, 0x55, 0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xAA, 0x01, 0x01, 0x01, 0x01, \
        0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01,   \
        0x80, 0x01
// Each array is 16 bytes of its own plus the 39 of the shared tail, 55 in all. A shorter list
// would still compile, with zeros at the end.
const uint8_t DalyPattern[kBertMemoryBytes] = {
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x80, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x03, 0x01, 0x01, BERT_MEMORY_TAIL};
const uint8_t Net55Pattern[kBertMemoryBytes] = {
    0x01, 0x01, 0x03, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x03, 0x01, 0x01, BERT_MEMORY_TAIL};
const uint8_t Oct55Pattern[kBertMemoryBytes] = {
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x03, 0x01, 0x01, BERT_MEMORY_TAIL};
#undef BERT_MEMORY_TAIL

namespace {

// The rows of BertPatterns.def, which come by kind, with their values.
struct SRow {
    int32_t value;
    SBertPattern pattern;
};

// Each macro fills the fields its kind uses and sets the others to zero, false or null. The
// initialisers go by position, so a new field in SBertPattern means a change in all six macros. A
// stored word carries only its number and a length of 32 bits for both analysers.
constexpr SRow kRows[] = {
#define PRBS(Value, Name, Enum, Label, Menu, Tap1, Tap2, Flip, Code) \
    {Value, {Name, EPattKind::Prbs, Tap1, Tap2, Flip, Code, 0, 0, 0, 0, nullptr, 0}},
#define WORD(Value, Name, Enum, Label, Menu, W, B, ByteW, ByteB) \
    {Value, {Name, EPattKind::Word, 0, 0, false, 0, W, B, ByteW, ByteB, nullptr, 0}},
#define QRSS(Value, Name, Enum, Label, Menu, Tap1, Tap2) \
    {Value, {Name, EPattKind::Qrss, Tap1, Tap2, false, 0, 0, 0, 0, 0, nullptr, 0}},
#define MEMORY(Value, Name, Enum, Label, Menu, Bytes) \
    {Value, {Name, EPattKind::Memory, 0, 0, false, 0, 0, 0, 0, 0, Bytes, 0}},
#define USER(Value, Name, Enum, Label, Menu) \
    {Value, {Name, EPattKind::UserWord, 0, 0, false, 0, 0, 0, 0, 0, nullptr, 0}},
#define STORED(Value, Name, Enum, Label, Menu, Number) \
    {Value, {Name, EPattKind::StoredWord, 0, 0, false, 0, 0, 32, 0, 32, nullptr, Number}},
#include "engine/values/BertPatterns.def"
};

using Patterns = std::array<SBertPattern, kBertPatterns>;

// The rows by value; a value outside the table or given twice leaves the
// result short of a name.
constexpr Patterns ByValue()
{
    // Starts with null names, which mark the free places; of two rows with the same value the
    // first is kept.
    Patterns patterns{};
    for (const SRow& row : kRows) {
        if (row.value >= 0 && row.value < kBertPatterns && !patterns[row.value].name)
            patterns[row.value] = row.pattern;
    }
    return patterns;
}

constexpr Patterns kPatterns = ByValue();

constexpr bool EveryValueOnce()
{
    for (const SBertPattern& pattern : kPatterns) {
        if (!pattern.name)
            return false;
    }
    // The names alone would not show a surplus row: 30 rows with one value given twice can still
    // fill all 29 places, but fail here.
    return std::size(kRows) == kBertPatterns;
}
static_assert(EveryValueOnce(), "one row per pattern value");

constexpr std::array<const char*, kBertPatterns> Names()
{
    std::array<const char*, kBertPatterns> names{};
    for (int32_t v = 0; v < kBertPatterns; ++v)
        names[v] = kPatterns[v].name;
    return names;
}

constexpr std::array<const char*, kBertPatterns> kNames = Names();

}  // namespace

CEnumConverter ecBertPatt(kNames.data(), kBertPatterns);

const SBertPattern* BertPattern(int32_t value)
{
    // Points into the constant table, so the caller must not free it; 28 is the last valid value
    // and 29 gives null.
    return value >= 0 && value < kBertPatterns ? &kPatterns[value] : nullptr;
}

bool BertPolarityFlip(bool inPdh, int32_t hiRate)
{
    // Without PDH the rate is not looked at. With PDH, HI_45M gives true and HI_140M false.
    return !inPdh || hiRate == HI_1M5 || hiRate == HI_45M;
}
