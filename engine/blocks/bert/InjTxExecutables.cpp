// InjTxExecutablesCtor and InjTxExecutablesDtor (InjTxExecutables.def): the
// two dispatchers and every injector, bound to the drivers and executables
// of the layers they corrupt.
#include "engine/blocks/bert/InjTxExecutables.h"

#include "engine/blocks/bert/AlarmExec.h"
#include "engine/blocks/bert/AlarmInjectionExecutable.h"
#include "engine/blocks/bert/BertTxDrivers.h"
#include "engine/blocks/bert/BertTxExecutables.h"
#include "engine/blocks/bert/ErrorInjectionExecutable.h"
#include "engine/blocks/bert/InjTx.h"
#include "engine/blocks/bert/InjTxDrivers.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/ecarrier/E1TxDrivers.h"
#include "engine/blocks/ecarrier/E1TxExecutables.h"
#include "engine/blocks/ecarrier/ETxDrivers.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxExecutables.h"
#include "engine/blocks/otn/OtnTxDrivers.h"
#include "engine/blocks/otn/OtnTxExecutables.h"
#include "engine/blocks/path/HPathTxDrivers.h"
#include "engine/blocks/path/HPathTxExecutables.h"
#include "engine/blocks/path/LPathTxDrivers.h"
#include "engine/blocks/path/LPathTxExecutables.h"
#include "engine/blocks/section/SohTxDrivers.h"
#include "engine/blocks/section/SohTxExecutables.h"
#include "engine/blocks/tcarrier/Ds1TxDrivers.h"
#include "engine/blocks/tcarrier/Ds1TxExecutables.h"
#include "engine/blocks/tcarrier/Ds3TxDrivers.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"

// The rows' teardown; InjTxExecutablesDtor first quiets the dispatchers.
static void InjTxExecutableRowsDtor();

#define SLOT_TABLE "engine/blocks/bert/InjTxExecutables.def"
#define SLOT_ROWS "engine/blocks/bert/InjTxExecutableRows.inc"
#define SLOT_BUILD InjTxExecutablesCtor
#define SLOT_TEAR_DOWN InjTxExecutableRowsDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void InjTxExecutablesDtor()
{
    // No injection outlives the engine, and no stop event fires on the way
    // out: the dispatchers switch off and join their workers before any
    // injector leaves them.
    for (int i = 0; i < kSlots; ++i) {
        if (ppErrorInjExec[i])
            ppErrorInjExec[i]->Shutdown();
        if (ppAlarmInjExec[i])
            ppAlarmInjExec[i]->Shutdown();
    }
    InjTxExecutableRowsDtor();
}
