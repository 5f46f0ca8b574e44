/*
 * AutoConfigObjects.def is expanded here into the table of setting rows, the code that fills a
 * port's set of objects and the check that the set is complete. The same list yields EParam, so
 * one id indexes both kParams and SObjects::param. A set is filled by ofPort, checked by
 * firstMissing and then queried through read.
 */
#include "module-ui/setup/AutoConfigObjects.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "module-ui/engine/PendingArrays.h"

#include <type_traits>

namespace autoconfig {

namespace {
// The Need column is pasted onto kNeed_, so a row with any word but Needed or Twin does not
// compile.
constexpr bool kNeed_Needed = true;
constexpr bool kNeed_Twin = false;
}  // namespace

// Result rows expand to nothing and take no index. The last macro parameter is called Kind because
// one called Level would itself be replaced in the pasting.
const SParamRow kParams[PARAM_COUNT] = {
#define ACFG_PARAM(Id, Class, Entry, Key, Twin, Need, Kind) \
    {#Id, Key, Twin, kNeed_##Need, std::is_base_of<CBoolParameter, Class>::value, Level##Kind},
#define ACFG_RESULT(Id, Class, Entry, Key)
#include "module-ui/setup/AutoConfigObjects.def"
#undef ACFG_PARAM
#undef ACFG_RESULT
};

SObjects SObjects::ofPort(int port)
{
    // Port 1 stays 1 and any other number becomes 0, so 2 and -1 both give port 0.
    port = port == 1 ? 1 : 0;
    SObjects objects;
#define ACFG_PARAM(Id, Class, Entry, Key, Twin, Need, Level) objects.param[Id] = Entry;
#define ACFG_RESULT(Id, Class, Entry, Key) objects.Id = Entry;
#include "module-ui/setup/AutoConfigObjects.def"
#undef ACFG_PARAM
#undef ACFG_RESULT
    return objects;
}

const char* SObjects::firstMissing() const
{
    // A missing setting marked Twin is tolerated; results have no such mark and must all be
    // present.
    for (int i = 0; i < PARAM_COUNT; ++i)
        if (kParams[i].needed && !param[i])
            return kParams[i].name;
#define ACFG_PARAM(Id, Class, Entry, Key, Twin, Need, Level)
#define ACFG_RESULT(Id, Class, Entry, Key) \
    if (!Id)                               \
        return #Id;
#include "module-ui/setup/AutoConfigObjects.def"
#undef ACFG_PARAM
#undef ACFG_RESULT
    return nullptr;
}

int32_t SObjects::read(EParam id, uint8_t group) const
{
    // None equals PARAM_COUNT and so reads as 0. A caller cannot tell a missing object from a real
    // value of 0.
    if (id < 0 || id >= PARAM_COUNT || !param[id])
        return 0;
    // The casts are unchecked: isBool, derived from the row's class, decides which is valid.
    if (kParams[id].isBool)
        return static_cast<const CBoolParameter*>(param[id])->Read(group) ? 1 : 0;
    return static_cast<const CEnumParameter*>(param[id])->Read(group);
}

}  // namespace autoconfig
