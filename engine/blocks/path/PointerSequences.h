// The names of a pointer action, shared by the AU and TU pointer generators:
// which way the pointer moves, whether once or continuously, and which of
// the G.783 pointer test sequences runs.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"

enum ePtrMovement : int32_t { PTR_MOVE_INC = 0, PTR_MOVE_DEC = 1, PTR_MOVE_NEW = 2 };

enum ePtrType : int32_t { PTR_TYPE_CONT = 0, PTR_TYPE_SING = 1 };

enum ePtrSeqType : int32_t {
    PTR_SEQ_BAS = 0,
    PTR_SEQ_SING_ALT = 1,
    PTR_SEQ_REG_ADD = 2,
    PTR_SEQ_REG_CNL = 3,
    PTR_SEQ_DBL_ALT = 4,
    PTR_SEQ_BURST = 5,
    PTR_SEQ_TRANS_BURST = 6,
    PTR_SEQ_87_3 = 7,
    PTR_SEQ_87_3_ADD = 8,
    PTR_SEQ_87_3_CNL = 9,
    PTR_SEQ_PER_ADD = 10,
    PTR_SEQ_PER_CNL = 11,
};

constexpr int32_t kPtrSeqTypes = 12;

// "INC", "DEC", "NEW".
extern CEnumConverter ecMovement;
// "CONT", "SING".
extern CEnumConverter ecType;
// "BAS", "SING:ALT", "REG:ADD", "REG:CNL", "DBL:ALT", "BURST", "TRANS:BURST",
// "87_3", "87_3:ADD", "87_3:CNL", "PER:ADD", "PER:CNL".
extern CEnumConverter ecSeqType;
