#include "engine/blocks/generic/GenTxParams.h"

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

#define GENTX_BOOL(Array, Key, Valid, Default) CBoolParameter* Array[2] = {};
#define GENTX_ENUM(Array, Key, Count, Converter, Default, Valid) CEnumParameter* Array[2] = {};
#include "engine/blocks/generic/GenTxParams.def"
#undef GENTX_BOOL
#undef GENTX_ENUM

namespace {

// The converters only this block's parameters name their values with.
#define GENTX_SHARED_CONVERTER(Converter, NameTable, ...)
#define GENTX_PRIVATE_CONVERTER GENTX_DEFINE_CONVERTER
#include "engine/blocks/generic/GenTxConverters.def"
#undef GENTX_SHARED_CONVERTER
#undef GENTX_PRIVATE_CONVERTER

// The validity column of a parameter that always applies.
CBoolParameter* const kAlways[2] = {};
const char* const kNoKey = nullptr;

}  // namespace

void GenTxParamsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CParamManager* manager = ppParameterManager[i];
#define GENTX_BOOL(Array, Key, Valid, Default) Array[i] = new CBoolParameter(manager, Key, Valid[i], Default);
#define GENTX_ENUM(Array, Key, Count, Converter, Default, Valid) \
    Array[i] = new CEnumParameter(manager, Count, Key, Valid[i], Converter, Default);
#include "engine/blocks/generic/GenTxParams.def"
#undef GENTX_BOOL
#undef GENTX_ENUM
    }
}

void GenTxParamsDtor()
{
#define GENTX_BOOL(Array, Key, Valid, Default) DeleteSlots(Array);
#define GENTX_ENUM(Array, Key, Count, Converter, Default, Valid) DeleteSlots(Array);
#include "engine/blocks/generic/GenTxParams.def"
#undef GENTX_BOOL
#undef GENTX_ENUM
}
