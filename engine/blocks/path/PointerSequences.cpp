#include "engine/blocks/path/PointerSequences.h"

namespace {

const char* const psMovement[] = {"INC", "DEC", "NEW"};
const char* const psType[] = {"CONT", "SING"};
const char* const psSeqType[] = {"BAS",         "SING:ALT", "REG:ADD",  "REG:CNL",  "DBL:ALT", "BURST",
                                 "TRANS:BURST", "87_3",     "87_3:ADD", "87_3:CNL", "PER:ADD", "PER:CNL"};

}  // namespace

CEnumConverter ecMovement(psMovement, 3);
CEnumConverter ecType(psType, 2);
CEnumConverter ecSeqType(psSeqType, kPtrSeqTypes);
