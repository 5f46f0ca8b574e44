#include "engine/blocks/section/SohRxParams.h"

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

const char* const psSdhRsLen[] = {"1BYTE", "16BYTES"};
const char* const psSdhApsDecode[] = {"LINEAR", "RING"};
const char* const psSdhStm0eLineLevel[] = {"High", "DSX", "Monitor", "Low"};
const char* const psSts1AutoMode[] = {"STS1", "VT1.5"};
const char* const psSts145MAutoMode[] = {"DS1", "DS3"};

CEnumConverter ecSdhStm0eLineLevel(psSdhStm0eLineLevel, 4);
CEnumConverter ecSts1AutoMode(psSts1AutoMode, 2);
CEnumConverter ecSts145MAutoMode(psSts145MAutoMode, 2);

CBoolParameter* const kAlways[2] = {};
const char* const kNoKey = nullptr;

}  // namespace

CEnumConverter ecSdhRsLen(psSdhRsLen, 2);
CEnumConverter ecSdhApsDecode(psSdhApsDecode, 2);

#define SOHRX_BOOL(Array, Key, Valid, Default) CBoolParameter* Array[2] = {};
#define SOHRX_ENUM(Array, Key, Count, Converter, Default, Valid) CEnumParameter* Array[2] = {};
#define SOHRX_UINT8(Array, Key, Valid, Default, Max, Min) CUint8Parameter* Array[2] = {};
#define SOHRX_BYTES(Array, Key, Valid, Length, Default) CUint8ArrayParameter* Array[2] = {};
#define SOHRX_TEXT(Array, Key, Valid, Default) CStringParameter* Array[2] = {};
#include "engine/blocks/section/SohRxParams.def"
#undef SOHRX_BOOL
#undef SOHRX_ENUM
#undef SOHRX_UINT8
#undef SOHRX_BYTES
#undef SOHRX_TEXT

void SohRxParamsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CParamManager* manager = ppParameterManager[i];
#define SOHRX_BOOL(Array, Key, Valid, Default) Array[i] = new CBoolParameter(manager, Key, Valid[i], Default);
#define SOHRX_ENUM(Array, Key, Count, Converter, Default, Valid) \
    Array[i] = new CEnumParameter(manager, Count, Key, Valid[i], Converter, Default);
#define SOHRX_UINT8(Array, Key, Valid, Default, Max, Min) \
    Array[i] = new CUint8Parameter(manager, Key, Valid[i], Default, Max, Min);
#define SOHRX_BYTES(Array, Key, Valid, Length, Default) \
    Array[i] = new CUint8ArrayParameter(manager, Key, Valid[i], Length, reinterpret_cast<const uint8_t*>(Default));
#define SOHRX_TEXT(Array, Key, Valid, Default) Array[i] = new CStringParameter(manager, Key, Valid[i], Default);
#include "engine/blocks/section/SohRxParams.def"
#undef SOHRX_BOOL
#undef SOHRX_ENUM
#undef SOHRX_UINT8
#undef SOHRX_BYTES
#undef SOHRX_TEXT
    }
}

void SohRxParamsDtor()
{
#define SOHRX_BOOL(Array, Key, Valid, Default) DeleteSlots(Array);
#define SOHRX_ENUM(Array, Key, Count, Converter, Default, Valid) DeleteSlots(Array);
#define SOHRX_UINT8(Array, Key, Valid, Default, Max, Min) DeleteSlots(Array);
#define SOHRX_BYTES(Array, Key, Valid, Length, Default) DeleteSlots(Array);
#define SOHRX_TEXT(Array, Key, Valid, Default) DeleteSlots(Array);
#include "engine/blocks/section/SohRxParams.def"
#undef SOHRX_BOOL
#undef SOHRX_ENUM
#undef SOHRX_UINT8
#undef SOHRX_BYTES
#undef SOHRX_TEXT
}
