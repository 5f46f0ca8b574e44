/*
 * Builds the OTN ticker tapes in two stages: the base class gets the title, the event store and
 * the two time results, then the constructor body makes a row table from a .def file and passes it
 * to build(). The store goes to both stages. The titles are fixed strings, so the port plays no
 * part in choosing them.
 */
#include "module-ui/results/layers/COtnTickerTapes.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "store/strtable/QuorStrTable.h"

using layers::always;

#define TAPE_ROW LAYER_TAPE_ROW

COtuAlarmTickerTape::COtuAlarmTickerTape(int port, CEventStore* store, CUint32Result* startTime,
                                         CUint32Result* elapsedTime)
    : CLayerTape(g_pOtuAlarmsStr, store, startTime, elapsedTime)
{
    // Overwriting the parameter before the table is made keeps the caller's raw number out of any
    // row that names port.
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/OtuAlarmTape.def"
    };
    build(port, store, rows);
}

COtuErrorTickerTape::COtuErrorTickerTape(int port, CEventStore* store, CUint32Result* startTime,
                                         CUint32Result* elapsedTime)
    : CLayerTape(g_pOtuErrorsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/OtuErrorTape.def"
    };
    build(port, store, rows);
}

COduAlarmTickerTape::COduAlarmTickerTape(int port, CEventStore* store, CUint32Result* startTime,
                                         CUint32Result* elapsedTime)
    : CLayerTape(g_pOduAlarmsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    // The array ends with the constructor, so build() must take what it needs from it before
    // returning.
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/OduAlarmTape.def"
    };
    build(port, store, rows);
}

COduErrorTickerTape::COduErrorTickerTape(int port, CEventStore* store, CUint32Result* startTime,
                                         CUint32Result* elapsedTime)
    : CLayerTape(g_pOduErrorsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/OduErrorTape.def"
    };
    build(port, store, rows);
}
