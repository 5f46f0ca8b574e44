// Value lists (each ended by -1) that the high- and low-order transmitters'
// autos and rules test the pointer settings against: which movement, type
// or sequence makes a pointer setting apply.
#pragma once

#include "engine/blocks/path/PointerSequences.h"

#include <cstdint>

namespace PointerLists {

inline constexpr int32_t paramNew[] = {PTR_MOVE_NEW, -1};
inline constexpr int32_t paramIncDec[] = {PTR_MOVE_INC, PTR_MOVE_DEC, -1};
inline constexpr int32_t paramCont[] = {PTR_TYPE_CONT, -1};
inline constexpr int32_t paramSeqBas[] = {PTR_SEQ_BAS, -1};
// Every sequence but the basic one.
inline constexpr int32_t paramSequences[] = {PTR_SEQ_SING_ALT, PTR_SEQ_REG_ADD,     PTR_SEQ_REG_CNL, PTR_SEQ_DBL_ALT,
                                             PTR_SEQ_BURST,    PTR_SEQ_TRANS_BURST, PTR_SEQ_87_3,    PTR_SEQ_87_3_ADD,
                                             PTR_SEQ_87_3_CNL, PTR_SEQ_PER_ADD,     PTR_SEQ_PER_CNL, -1};
inline constexpr int32_t paramSeqAlt[] = {PTR_SEQ_SING_ALT, PTR_SEQ_DBL_ALT, -1};
inline constexpr int32_t paramSeqReg[] = {PTR_SEQ_REG_ADD, PTR_SEQ_REG_CNL, -1};
inline constexpr int32_t paramSeqRegAdd[] = {PTR_SEQ_REG_ADD, -1};
inline constexpr int32_t paramSeqDblAlt[] = {PTR_SEQ_DBL_ALT, -1};
inline constexpr int32_t paramSeqBrst[] = {PTR_SEQ_BURST, -1};
inline constexpr int32_t paramSeqTrsBrst[] = {PTR_SEQ_TRANS_BURST, -1};
inline constexpr int32_t paramSeq87_3[] = {PTR_SEQ_87_3, PTR_SEQ_87_3_ADD, PTR_SEQ_87_3_CNL, -1};
inline constexpr int32_t paramSeq87_3Add[] = {PTR_SEQ_87_3_ADD, -1};
inline constexpr int32_t paramSeqPer[] = {PTR_SEQ_PER_ADD, PTR_SEQ_PER_CNL, -1};
inline constexpr int32_t paramSeqPerAdd[] = {PTR_SEQ_PER_ADD, -1};

}  // namespace PointerLists
