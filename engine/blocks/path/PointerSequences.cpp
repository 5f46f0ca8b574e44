#include "engine/blocks/path/PointerSequences.h"
#include "engine/values/ValueNames.h"

namespace {

const char* const psMovement[] = {
#include "engine/values/PointerMoves.def"
};
const char* const psType[] = {
#include "engine/values/PointerKinds.def"
};
const char* const psSeqType[] = {
#include "engine/values/PointerSequences.def"
};

}  // namespace

CEnumConverter ecMovement(psMovement);
CEnumConverter ecType(psType);
CEnumConverter ecSeqType(psSeqType);
