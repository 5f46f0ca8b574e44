/*
 * Expands the engine's value tables into static arrays of label pointers and hands them out as
 * SLabels, whose pointers stay usable for the whole run. The arrays are function-local statics,
 * filled on the first call. The patterns also have a display order, worked out and checked at
 * compile time: a page walks the places through patternOrder() and takes the label from patterns()
 * by the value found there.
 */
#include "module-ui/widgets/ValueLabels.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/perf/G826Types.h"
#include "engine/blocks/perf/G828Types.h"
#include "engine/blocks/perf/G829Types.h"
#include "engine/blocks/perf/M2100Types.h"
#include "engine/blocks/perf/M2101Types.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "store/strtable/QuorStrTable.h"

#include <array>
#include <iterator>

namespace valuelabels {

namespace {

// Keeps the array's address, not a copy, so callers must pass a static array. N is deduced from
// the table's rows, and a row too many or too few stops the build.
template <int32_t Count, size_t N>
SLabels labels(const char* const (&names)[N])
{
    static_assert(N == Count, "a name per value");
    return {names, Count};
}

// The patterns' places in the lists (the Menu column), by value.
struct SPlace {
    int32_t value;
    int32_t menu;
};
constexpr SPlace kPlaces[] = {
#define PATTERN_PLACE(Value, Name, Enum, Label, Menu, ...) {Value, Menu},
#define PRBS PATTERN_PLACE
#define WORD PATTERN_PLACE
#define QRSS PATTERN_PLACE
#define MEMORY PATTERN_PLACE
#define USER PATTERN_PLACE
#define STORED PATTERN_PLACE
#include "engine/values/BertPatterns.def"
#undef PATTERN_PLACE
};

constexpr bool InRange(int32_t n)
{
    return n >= 0 && n < kBertPatterns;
}

// The value at each place of the lists; -1 where no row takes the place.
constexpr std::array<int32_t, kBertPatterns> PatternOrder()
{
    std::array<int32_t, kBertPatterns> order{};
    // -1 marks a place as untaken, which Complete() looks for; a plain 0 would pass for pattern
    // value 0.
    for (int32_t& value : order)
        value = -1;
    for (const SPlace& row : kPlaces) {
        if (InRange(row.menu) && InRange(row.value))
            order[row.menu] = row.value;
    }
    return order;
}
constexpr std::array<int32_t, kBertPatterns> kPatternOrder = PatternOrder();

// Every value has a row, and every place of the lists a value.
constexpr bool Complete()
{
    // Two rows with the same place need no check of their own: the later overwrites the earlier,
    // and with as many rows as places another place is then left at -1.
    bool seen[kBertPatterns] = {};
    for (const SPlace& row : kPlaces) {
        if (!InRange(row.value) || seen[row.value])
            return false;
        seen[row.value] = true;
    }
    for (int32_t value : kPatternOrder) {
        if (value < 0)
            return false;
    }
    return std::size(kPlaces) == kBertPatterns;
}
static_assert(Complete(), "each pattern value once, each place of the lists once");

}  // namespace

SLabels perfTypes()
{
    // The macro drops Value, so a label's index is its row's position: the rows have to stand in
    // value order, and the count check does not notice a swap.
    static const char* const names[] = {
#define ANAL(Value, Name, Enum, Label) Label,
#include "engine/values/PerfTypes.def"
    };
    return labels<kAnalTypes>(names);
}

SLabels g826Types()
{
    static const char* const names[] = {
#define G826_TYPE(Value, Name, Enum, Label) Label,
#include "engine/values/G826Types.def"
    };
    return labels<kG826Types>(names);
}

SLabels m2100Types()
{
    static const char* const names[] = {
#define M2100_TYPE(Value, Name, Enum, Label) Label,
#include "engine/values/M2100Types.def"
    };
    return labels<kM2100Types>(names);
}

// One table gives both wordings: it is included twice, and the macro picks the fourth or the fifth
// argument.
#define SDH_LABEL(Value, Name, Enum, Sdh, Sonet) Sdh,
#define SONET_LABEL(Value, Name, Enum, Sdh, Sonet) Sonet,

SLabels g828Types(bool sonet)
{
    static const char* const sdh[] = {
#define G828_TYPE SDH_LABEL
#include "engine/values/G828Types.def"
    };
    static const char* const sonetNames[] = {
#define G828_TYPE SONET_LABEL
#include "engine/values/G828Types.def"
    };
    return sonet ? labels<kG828Types>(sonetNames) : labels<kG828Types>(sdh);
}

SLabels g829Types(bool sonet)
{
    static const char* const sdh[] = {
#define G829_TYPE SDH_LABEL
#include "engine/values/G829Types.def"
    };
    static const char* const sonetNames[] = {
#define G829_TYPE SONET_LABEL
#include "engine/values/G829Types.def"
    };
    return sonet ? labels<kG829Types>(sonetNames) : labels<kG829Types>(sdh);
}

SLabels m2101Types(bool sonet)
{
    static const char* const sdh[] = {
#define M2101_TYPE SDH_LABEL
#include "engine/values/M2101Types.def"
    };
    static const char* const sonetNames[] = {
#define M2101_TYPE SONET_LABEL
#include "engine/values/M2101Types.def"
    };
    return sonet ? labels<kM2101Types>(sonetNames) : labels<kM2101Types>(sdh);
}

#undef SDH_LABEL
#undef SONET_LABEL

SLabels patterns()
{
    // Stored by Value, so here the order of the rows does not matter. Complete() has already
    // proved that no index is out of range and no entry is left unset.
    static const std::array<const char*, kBertPatterns> names = [] {
        std::array<const char*, kBertPatterns> byValue{};
#define PATTERN_LABEL(Value, Name, Enum, Label, ...) byValue[Value] = Label;
#define PRBS PATTERN_LABEL
#define WORD PATTERN_LABEL
#define QRSS PATTERN_LABEL
#define MEMORY PATTERN_LABEL
#define USER PATTERN_LABEL
#define STORED PATTERN_LABEL
#include "engine/values/BertPatterns.def"
#undef PATTERN_LABEL
        return byValue;
    }();
    return {names.data(), kBertPatterns};
}

const int32_t* patternOrder()
{
    return kPatternOrder.data();
}

}  // namespace valuelabels
