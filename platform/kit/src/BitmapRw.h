// File data sources (MG_RWops) over stdio.
#pragma once

#include "kit/bitmap.h"

#include <cstdio>

struct _MG_RWops {
    FILE* fp;
    bool ownsFile;
};

namespace kit {

// Null when out of memory (the file is then left to the caller).
MG_RWops* rwFromStdio(FILE* fp, bool ownsFile);

}  // namespace kit
