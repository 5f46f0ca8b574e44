// The engine's value tables written as VALUE(value, name) rows, in value
// order, or as VALUE_AT(value, name) rows, in the order the remote language
// lists the words, with ALSO(value, keyword) rows for the further keywords
// the language takes. Included between braces, a VALUE table is the array of
// its names by value, which a converter or a page's list takes as it is:
//
//     const char* const psLineCode[] = {
//     #include "engine/values/LineCodesHdb3.def"
//     };
//
// and a VALUE_AT table the array of its rows, which ValueNames orders:
//
//     constexpr SValueName kRateRows[] = {
//     #include "engine/values/ErrorRates.def"
//     };
//     constexpr auto psRate = ValueNames(kRateRows);
//
// (A VALUE_AT table read the first way does not compile.) For source files
// only; an includer that reads the rows otherwise defines its own VALUE,
// VALUE_AT and ALSO after #undef.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct SValueName {
    int32_t value;
    const char* name;
};

// The names of VALUE_AT rows by value: the build checks that the rows give
// the values 0 to N - 1, each once.
template <size_t N>
constexpr std::array<const char*, N> ValueNames(const SValueName (&rows)[N])
{
    std::array<const char*, N> names{};
    for (const SValueName& row : rows) {
        if (row.value >= 0 && static_cast<size_t>(row.value) < N)
            names[row.value] = row.name;
    }
    return names;
}

#define VALUE(Value, Name) Name,
#define VALUE_AT(Value, Name) SValueName{Value, Name},
#define ALSO(Value, Name)
