#include "engine/blocks/section/SohTxParams.h"

#include <limits>

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

const char* const psWaveLen[] = {"1310NM", "1550NM"};
const char* const psExtClk2MLineCode[] = {"HDB3", "AMI"};
const char* const psExtClk2MTerm[] = {"TERM", "MON", "HIZ"};
const char* const psExtClk1M5LineCode[] = {"B8ZS", "AMI"};
const char* const psExtClk1M5LineLevel[] = {"TERM", "MON", "HIZ"};

CEnumConverter ecExtClk2MLineCode(psExtClk2MLineCode, 2);
CEnumConverter ecExtClk2MTerm(psExtClk2MTerm, 3);
CEnumConverter ecExtClk1M5LineCode(psExtClk1M5LineCode, 2);
CEnumConverter ecExtClk1M5LineLevel(psExtClk1M5LineLevel, 3);

CBoolParameter* const kAlways[2] = {};
const char* const kNoKey = nullptr;
constexpr float kLargestFloat = std::numeric_limits<float>::max();

// Row 1: A1, A2, J0 and Z0, then the media bytes; row 4: the AU-4 pointer of
// value 522 (H1, Y, H2, all-ones, H3); every other byte 0.
std::vector<uint8_t> MakeSohTable(uint32_t n)
{
    const uint32_t columns = 9 * n;
    std::vector<uint8_t> table(9 * columns, 0x00);
    uint8_t* row1 = &table[0];
    uint8_t* row4 = &table[3 * columns];
    for (uint32_t c = 0; c < columns; ++c) {
        row1[c] = c < 3 * n ? 0xF6 : c < 6 * n ? 0x28 : c < 7 * n ? 0x01 : 0xAA;
        row4[c] = c < n ? 0x6A : c < 3 * n ? 0x93 : c < 4 * n ? 0x0A : c < 6 * n ? 0xFF : 0x00;
    }
    return table;
}

const std::vector<uint8_t> Stm1SohInitVal = MakeSohTable(1);
const std::vector<uint8_t> Stm4SohInitVal = MakeSohTable(4);
const std::vector<uint8_t> Stm16SohInitVal = MakeSohTable(16);

}  // namespace

CEnumConverter ecWaveLen(psWaveLen, 2);

const std::vector<uint8_t>& SohInitVal(uint32_t n)
{
    return n == 16 ? Stm16SohInitVal : n == 4 ? Stm4SohInitVal : Stm1SohInitVal;
}

#define SOHTX_BOOL(Array, Key, Valid, Default) CBoolParameter* Array[2] = {};
#define SOHTX_LASER(Array, Key, Valid) CLaserBoolParameter* Array[2] = {};
#define SOHTX_ENUM(Array, Key, Count, Converter, Default, Valid) CEnumParameter* Array[2] = {};
#define SOHTX_UINT8(Array, Key, Valid, Default, Max, Min) CUint8Parameter* Array[2] = {};
#define SOHTX_UINT32(Array, Key, Valid, Default, Max, Min) CUint32Parameter* Array[2] = {};
#define SOHTX_FLOAT(Array, Key, Valid, Default, Max, Min) CFloatParameter* Array[2] = {};
#define SOHTX_JITTER_AMP(Array, Key, Valid, Default, MaxParameter) CFloatLimitedParameter* Array[2] = {};
#define SOHTX_BYTES(Array, Key, Valid, Length, Default) CUint8ArrayParameter* Array[2] = {};
#define SOHTX_SOH(Array, Key, Valid, N) CUint8MultiArrayParameter* Array[2] = {};
#define SOHTX_THRU(Array, Key, Valid, N) CBoolMultiArrayParameter* Array[2] = {};
#include "engine/blocks/section/SohTxParams.def"

void SohTxParamsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CParamManager* manager = ppParameterManager[i];
#define SOHTX_BOOL(Array, Key, Valid, Default) Array[i] = new CBoolParameter(manager, Key, Valid[i], Default);
#define SOHTX_LASER(Array, Key, Valid) Array[i] = new CLaserBoolParameter(manager, Key, Valid[i]);
#define SOHTX_ENUM(Array, Key, Count, Converter, Default, Valid) \
    Array[i] = new CEnumParameter(manager, Count, Key, Valid[i], Converter, Default);
#define SOHTX_UINT8(Array, Key, Valid, Default, Max, Min) \
    Array[i] = new CUint8Parameter(manager, Key, Valid[i], Default, Max, Min);
#define SOHTX_UINT32(Array, Key, Valid, Default, Max, Min) \
    Array[i] = new CUint32Parameter(manager, Key, Valid[i], Default, Max, Min);
#define SOHTX_FLOAT(Array, Key, Valid, Default, Max, Min) \
    Array[i] = new CFloatParameter(manager, Key, Valid[i], Default, Max, Min);
#define SOHTX_JITTER_AMP(Array, Key, Valid, Default, MaxParameter) \
    Array[i] = new CJitterAmpParameter(manager, Key, Valid[i], Default, MaxParameter[i]);
#define SOHTX_BYTES(Array, Key, Valid, Length, Default) \
    Array[i] = new CUint8ArrayParameter(manager, Key, Valid[i], Length, reinterpret_cast<const uint8_t*>(Default));
#define SOHTX_SOH(Array, Key, Valid, N) \
    Array[i] = new CUint8MultiArrayParameter(manager, Key, Valid[i], 9, 9 * (N), SohInitVal(N).data());
#define SOHTX_THRU(Array, Key, Valid, N) \
    Array[i] = new CBoolMultiArrayParameter(manager, Key, Valid[i], 9, 9 * (N), true);
#include "engine/blocks/section/SohTxParams.def"
    }
}

void SohTxParamsDtor()
{
#define SOHTX_DELETE(Array, ...) DeleteSlots(Array);
#define SOHTX_BOOL SOHTX_DELETE
#define SOHTX_LASER SOHTX_DELETE
#define SOHTX_ENUM SOHTX_DELETE
#define SOHTX_UINT8 SOHTX_DELETE
#define SOHTX_UINT32 SOHTX_DELETE
#define SOHTX_FLOAT SOHTX_DELETE
#define SOHTX_JITTER_AMP SOHTX_DELETE
#define SOHTX_BYTES SOHTX_DELETE
#define SOHTX_SOH SOHTX_DELETE
#define SOHTX_THRU SOHTX_DELETE
#include "engine/blocks/section/SohTxParams.def"
#undef SOHTX_DELETE
}
