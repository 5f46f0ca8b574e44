// OtnRxAutosCtor and OtnRxAutosDtor (OtnRxAutos.def).
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnLabelAuto.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/Autos.h"

namespace {

#define OTNRX_AUTO(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/otn/OtnRxAutos.def"
#undef OTNRX_AUTO

}  // namespace

void OtnRxAutosCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define OTNRX_AUTO(Array, Class, Arguments) Array[i] = new Class Arguments;
#include "engine/blocks/otn/OtnRxAutos.def"
#undef OTNRX_AUTO
    }
}

void OtnRxAutosDtor()
{
#define OTNRX_AUTO(Array, Class, Arguments) DeleteSlots(Array);
#include "engine/blocks/otn/OtnRxAutos.def"
#undef OTNRX_AUTO
}
