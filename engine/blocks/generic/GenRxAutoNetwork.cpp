// GenRxAutosCtor and GenRxAutosDtor: the receiver's auto network
// (GenRxAutoNetwork.def) and its reset functions, per instance.
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxAutos.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxResets.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

// Value lists of the network, each ended by -1.
const int32_t paramPdhLine[] = {LINE_PDH, -1};
const int32_t paramSdhLine[] = {LINE_SDH, -1};
const int32_t paramOtn[] = {LINE_OTN, -1};
const int32_t paramOtu1[] = {OTN_RATE_OTU1, -1};
const int32_t paramOtnBulk[] = {OTN_MAP_PRBS, -1};
const int32_t paramOptical[] = {PORT_OPT, -1};
const int32_t paramElectrical[] = {PORT_EL, -1};
const int32_t paramStm0[] = {SDH_STM0, -1};
const int32_t paramStm1[] = {SDH_STM1, -1};
const int32_t paramStm4[] = {SDH_STM4, -1};
const int32_t paramStm16[] = {SDH_STM16, -1};
const int32_t param140mLine[] = {HI_140M, -1};
const int32_t param34mLine[] = {HI_34M, -1};
const int32_t param8mLine[] = {HI_8M, -1};
const int32_t param2mLine[] = {HI_2M, -1};
const int32_t param45mLine[] = {HI_45M, -1};
const int32_t param1m5Line[] = {HI_1M5, -1};
const int32_t param34mContainsHi[] = {HI_34M, HI_140M, -1};
const int32_t param34mContainsLo[] = {LO_64K, LO_2M, LO_8M, LO_34M, -1};
const int32_t param8mContainsHi[] = {HI_8M, HI_34M, HI_140M, -1};
const int32_t param8mContainsLo[] = {LO_64K, LO_8M, LO_2M, -1};
const int32_t param2mContainsHi[] = {HI_2M, HI_8M, HI_34M, HI_140M, -1};
const int32_t param2mContainsLo[] = {LO_64K, LO_2M, -1};
const int32_t param64kContainsLo[] = {LO_64K, -1};
const int32_t param56kContainsLo[] = {LO_56K, -1};
const int32_t param1m5ContainsHi[] = {HI_1M5, HI_45M, -1};
const int32_t param1m5ContainsLo[] = {LO_64K, LO_56K, LO_1M5, -1};
const int32_t paramJitterAdc[] = {HI_1M5, HI_2M, -1};
const int32_t paramWexaFeatures[] = {WEXA_DS1, WEXA_DS3, WEXA_SONET, -1};
const int32_t paramWexaDs1[] = {WEXA_DS1, -1};
const int32_t paramWexaDs3[] = {WEXA_DS3, -1};
const int32_t paramWexaSonet[] = {WEXA_SONET, -1};

#define GENRX_AUTO(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/generic/GenRxAutoNetwork.def"
#undef GENRX_AUTO

}  // namespace

void GenRxAutosCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define GENRX_AUTO(Array, Class, Arguments) Array[i] = new Class Arguments;
#include "engine/blocks/generic/GenRxAutoNetwork.def"
#undef GENRX_AUTO
    }
}

void GenRxAutosDtor()
{
#define GENRX_AUTO(Array, Class, Arguments) DeleteSlots(Array);
#include "engine/blocks/generic/GenRxAutoNetwork.def"
#undef GENRX_AUTO
}
