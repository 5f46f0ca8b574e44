// The DS1 multi-pattern test's slots: slot k + 1 of instance i sits at
// element kMultiBertSlots * i + k of its arrays (EACH_LEVEL runs of the
// block's tables); a slot's keys end in its digit.
#pragma once

#include <array>
#include <cstdint>

#include "engine/blocks/bert/BertPatterns.h"

constexpr int kMultiBertSlots = 8;

// The pattern each slot starts with.
constexpr int32_t kMultiBertPattDefaults[kMultiBertSlots] = {PATT_FIX0000, PATT_3IN24,   PATT_1IN8, PATT_2IN8,
                                                             PATT_FIX1010, PATT_FIX1111, PATT_QRSS, PATT_PRBS15};

// The key of slot k of a family, Prefix, the slot's digit, Suffix.
#define MULTI_BERT_KEYS(Prefix, Suffix)                                                                \
    std::array<const char*, kMultiBertSlots>                                                           \
    {                                                                                                  \
        Prefix "1" Suffix, Prefix "2" Suffix, Prefix "3" Suffix, Prefix "4" Suffix, Prefix "5" Suffix, \
            Prefix "6" Suffix, Prefix "7" Suffix, Prefix "8" Suffix                                    \
    }

// Element of slot k of instance i, in a table's arguments.
#define MULTI_BERT_SLOT(Array) Array[kMultiBertSlots * i + k]
// The first slot of instance i, where a family is handed on as an array.
#define MULTI_BERT_SLOT0(Array) Array[kMultiBertSlots * i]
