// The parameters of the 140, 34 and 8 Mbit/s receive halves, one slot per
// instance (ERxParams.def), and the framing and line-code names and value
// lists they share with the transmit halves. The 2 Mbit/s, BERT and
// performance blocks read the framed flags.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

#define ERX_TABLE "engine/blocks/ecarrier/ERxParams.def"
#define ERX_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/ecarrier/ERxDeclarations.inc"

// "UNFRAM", "G751".
enum eEFramed : int32_t { FRAMED_UNFRAM = 0, FRAMED_G751 = 1 };

extern CEnumConverter ec140MFramed;
extern CEnumConverter ec140MLineCode;  // "CMI"
extern CEnumConverter ec140MTerm;      // "TERM", "MON"
extern CEnumConverter ec34MFramed;
extern CEnumConverter ec34MLineCode;  // "HDB3", "AMI"
extern CEnumConverter ec34MTerm;
extern CEnumConverter ec8MFramed;
extern CEnumConverter ec8MLineCode;
extern CEnumConverter ec8MTerm;

// The framings under which a rate counts as framed, ended by -1.
extern const int32_t param140MlofValid[];
extern const int32_t param34MlofValid[];
extern const int32_t param8MlofValid[];
