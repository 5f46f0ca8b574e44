// The ODU tandem connection levels of the receive block: an object of level
// L (1 to 6) of instance i sits at element kOtnTcmLevels * i + L - 1 of its
// array (EACH_LEVEL runs of the slot tables). A level's keys put its digit
// right after "OTN".
#pragma once

#include "engine/blocks/otn/OtnLevels.h"

// The six keys of one family, {Prefix "1" Suffix, ..., Prefix "6" Suffix}.
#define TCM_LEVEL_KEYS(Prefix, Suffix)                                                                 \
    {                                                                                                  \
        Prefix "1" Suffix, Prefix "2" Suffix, Prefix "3" Suffix, Prefix "4" Suffix, Prefix "5" Suffix, \
            Prefix "6" Suffix                                                                          \
    }

// Element of level k (0 for TCM1) of instance i, in a table's arguments.
#define TCM_LEVEL(Array) Array[kOtnTcmLevels * i + k]
