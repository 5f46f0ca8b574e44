/*
 * Builds the SDH/SONET ticker tapes, whose titles depend on the port's naming. layers::Label picks
 * the title while the base class is being constructed; the body then passes the port through
 * layers::Port, expands a .def file into a local row table and calls build() with port, store and
 * table. The title is chosen once per tape, and nothing in these constructors revisits it if the
 * mode changes later.
 */
#include "module-ui/results/layers/CSdhTickerTapes.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "store/strtable/QuorStrTable.h"

using layers::always;

#define TAPE_ROW LAYER_TAPE_ROW

// Base initialisers run before the body, so layers::Label gets the port as the caller gave it, not
// the value layers::Port returns below. It therefore has to cope with the same range of numbers as
// layers::Port.
CSdhAlarmTickerTape::CSdhAlarmTickerTape(int port, CEventStore* store, CUint32Result* startTime,
                                         CUint32Result* elapsedTime)
    : CLayerTape(layers::Label(port, g_pSOHAlarmsStrSdh, g_pSOHAlarmsStrSonet), store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/SdhAlarmTape.def"
    };
    build(port, store, rows);
}

CSdhErrorTickerTape::CSdhErrorTickerTape(int port, CEventStore* store, CUint32Result* startTime,
                                         CUint32Result* elapsedTime)
    : CLayerTape(layers::Label(port, g_pSOHErrorsStrSdh, g_pSOHErrorsStrSonet), store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/SdhErrorTape.def"
    };
    build(port, store, rows);
}

// The two titles are told apart by position, SDH first and SONET second; swapping them would show
// each naming in the other's mode.
CAuTickerTape::CAuTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(layers::Label(port, g_pAuAlarmsErrorsStrSdh, g_pAuAlarmsErrorsStrSonet), store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/AuTape.def"
    };
    build(port, store, rows);
}

CHpTickerTape::CHpTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(layers::Label(port, g_pHpAlarmsErrorsStrSdh, g_pHpAlarmsErrorsStrSonet), store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/HpTape.def"
    };
    build(port, store, rows);
}

CTuTickerTape::CTuTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(layers::Label(port, g_pTuAlarmsErrorsStrSdh, g_pTuAlarmsErrorsStrSonet), store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/TuTape.def"
    };
    build(port, store, rows);
}

CLpTickerTape::CLpTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(layers::Label(port, g_pLpAlarmsErrorsStrSdh, g_pLpAlarmsErrorsStrSonet), store, startTime, elapsedTime)
{
    // From here on port is the value from layers::Port, used by the rows and by build(), while the
    // title above was picked with the raw one.
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/LpTape.def"
    };
    build(port, store, rows);
}
