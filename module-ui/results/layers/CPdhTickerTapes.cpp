/*
 * Builds the PDH and pattern-test ticker tapes. The base class is constructed first with a fixed
 * title, the event store and the start and elapsed time results; the body then passes the port
 * through layers::Port, expands a .def file into a local row table and gives port, store and table
 * to build(). The time results go to the base class alone, so rows that need them must get them
 * through it or name the constructor's parameters.
 */
#include "module-ui/results/layers/CPdhTickerTapes.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds2RxMeasure.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "store/strtable/QuorStrTable.h"

using layers::always;

// The definition has to precede the first .def include below, because the preprocessor expands the
// rows at the point of inclusion.
#define TAPE_ROW LAYER_TAPE_ROW

// CLayerTape without an argument names this class's own base, here CLayerTape<9>, so the size is
// stated in the header alone.
CE1TickerTape::CE1TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pE1AlarmsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/E1Tape.def"
    };
    build(port, store, rows);
}

CE2TickerTape::CE2TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pE2AlarmsErrorsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/E2Tape.def"
    };
    build(port, store, rows);
}

CE3TickerTape::CE3TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pE3AlarmsErrorsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    // Not static: the rows may depend on port, and a static table would keep the value of the
    // first tape constructed.
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/E3Tape.def"
    };
    build(port, store, rows);
}

CE4TickerTape::CE4TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pE4AlarmsErrorsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/E4Tape.def"
    };
    build(port, store, rows);
}

CDs1TickerTape::CDs1TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pDs1AlarmsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/Ds1Tape.def"
    };
    build(port, store, rows);
}

// DS2 and DS3 split alarms and errors into two tapes, each with its own title and .def file, where
// E2, E3 and E4 have one tape under a joint title.
CDs2AlTickerTape::CDs2AlTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pDs2AlarmsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/Ds2AlarmTape.def"
    };
    build(port, store, rows);
}

CDs2ErrTickerTape::CDs2ErrTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pDs2ErrorsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/Ds2ErrorTape.def"
    };
    // build() gets the same store as the base class did; a change to one of the two arguments has
    // to be made to the other as well.
    build(port, store, rows);
}

CDs3AlTickerTape::CDs3AlTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pDs3AlarmsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/Ds3AlarmTape.def"
    };
    build(port, store, rows);
}

CDs3ErrTickerTape::CDs3ErrTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pDs3ErrorsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/Ds3ErrorTape.def"
    };
    build(port, store, rows);
}

// Follows the pattern of the PDH tapes exactly; the one-pixel margin of the CBertResults grid has
// no counterpart here.
CBertTickerTape::CBertTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
    : CLayerTape(g_pBertAlarmsErrorsStr, store, startTime, elapsedTime)
{
    port = layers::Port(port);
    const layers::STapeRow rows[] = {
#include "module-ui/results/layers/BertTape.def"
    };
    build(port, store, rows);
}
