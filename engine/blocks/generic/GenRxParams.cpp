#include "engine/blocks/generic/GenRxParams.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

#define GENRX_BOOL(Array, Key, Valid, Default) CBoolParameter* Array[2] = {};
#define GENRX_INVISIBLE(Array, Key, Default) CBoolParameter* Array[2] = {};
#define GENRX_ENUM(Array, Key, Count, Converter, Default, Valid) CEnumParameter* Array[2] = {};
#include "engine/blocks/generic/GenRxParams.def"
#undef GENRX_BOOL
#undef GENRX_INVISIBLE
#undef GENRX_ENUM

namespace {

// The validity column of a parameter that always applies.
CBoolParameter* const kAlways[2] = {};
const char* const kNoKey = nullptr;

}  // namespace

void GenRxParamsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CParamManager* manager = ppParameterManager[i];
#define GENRX_BOOL(Array, Key, Valid, Default) Array[i] = new CBoolParameter(manager, Key, Valid[i], Default);
#define GENRX_INVISIBLE(Array, Key, Default) Array[i] = new CInvisibleBoolParameter(manager, Key, kAlways[i], Default);
#define GENRX_ENUM(Array, Key, Count, Converter, Default, Valid) \
    Array[i] = new CEnumParameter(manager, Count, Key, Valid[i], Converter, Default);
#include "engine/blocks/generic/GenRxParams.def"
#undef GENRX_BOOL
#undef GENRX_INVISIBLE
#undef GENRX_ENUM
    }
}

void GenRxParamsDtor()
{
#define GENRX_BOOL(Array, Key, Valid, Default) DeleteSlots(Array);
#define GENRX_INVISIBLE(Array, Key, Default) DeleteSlots(Array);
#define GENRX_ENUM(Array, Key, Count, Converter, Default, Valid) DeleteSlots(Array);
#include "engine/blocks/generic/GenRxParams.def"
#undef GENRX_BOOL
#undef GENRX_INVISIBLE
#undef GENRX_ENUM
}
