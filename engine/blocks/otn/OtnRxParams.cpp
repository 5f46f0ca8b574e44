// OtnRxParamsCtor and OtnRxParamsDtor (OtnRxParams.def).
#include "engine/blocks/otn/OtnRxParams.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

#define OTNRX_BOOL(Array, Key, Valid, Default) CBoolParameter* Array[2] = {};
#define OTNRX_BYTES(Array, Key, Length, Default) CUint8ArrayParameter* Array[2] = {};
#define OTNRX_UINT8(Array, Key, Default, Max, Min) CUint8Parameter* Array[2] = {};
#include "engine/blocks/otn/OtnRxParams.def"
#undef OTNRX_BOOL
#undef OTNRX_BYTES
#undef OTNRX_UINT8

namespace {

CBoolParameter* const kAlways[2] = {};
const char* const kNoKey = nullptr;
constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;

// Byte arrays, not strings: the parameter takes exactly its length of bytes,
// so the API defaults carry no terminator and the user default one zero byte.
constexpr char kSapiText[] = "QUOR SAPI TRACE";
constexpr char kDapiText[] = "QUOR DAPI TRACE";
constexpr char kUserText[] = "OPERATION BYTES FOR USER DEFINE";
static_assert(sizeof kSapiText == kApiLength + 1 && sizeof kDapiText == kApiLength + 1, "15 characters");
static_assert(sizeof kUserText == kUserLength, "31 characters and one zero byte");
const uint8_t* const kDefaultSapi = reinterpret_cast<const uint8_t*>(kSapiText);
const uint8_t* const kDefaultDapi = reinterpret_cast<const uint8_t*>(kDapiText);
const uint8_t* const kDefaultUser = reinterpret_cast<const uint8_t*>(kUserText);

}  // namespace

void OtnRxParamsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CParamManager* manager = ppParameterManager[i];
#define OTNRX_BOOL(Array, Key, Valid, Default) Array[i] = new CBoolParameter(manager, Key, Valid[i], Default);
#define OTNRX_BYTES(Array, Key, Length, Default) \
    Array[i] = new CUint8ArrayParameter(manager, Key, ppParamRxOtnLine[i], Length, Default);
#define OTNRX_UINT8(Array, Key, Default, Max, Min) \
    Array[i] = new CUint8Parameter(manager, Key, ppParamRxOtnLine[i], Default, Max, Min);
#include "engine/blocks/otn/OtnRxParams.def"
#undef OTNRX_BOOL
#undef OTNRX_BYTES
#undef OTNRX_UINT8
    }
}

void OtnRxParamsDtor()
{
#define OTNRX_BOOL(Array, Key, Valid, Default) DeleteSlots(Array);
#define OTNRX_BYTES(Array, Key, Length, Default) DeleteSlots(Array);
#define OTNRX_UINT8(Array, Key, Default, Max, Min) DeleteSlots(Array);
#include "engine/blocks/otn/OtnRxParams.def"
#undef OTNRX_BOOL
#undef OTNRX_BYTES
#undef OTNRX_UINT8
}
