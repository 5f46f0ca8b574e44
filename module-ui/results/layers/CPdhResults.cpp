/*
 * Fills the PDH and pattern-test grids by one pattern: pass the port through layers::Port, expand
 * a .def file into a local row table, hand both to build(). E1, DS1, DS2 and DS3 have separate
 * alarm and error grids, while E2, E3, E4 and the bit-error test have one each. A further grid of
 * this kind needs a class in the header, a .def file and a constructor of the same shape.
 */
#include "module-ui/results/layers/CPdhResults.h"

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

#define GRID_ROW LAYER_GRID_ROW

CE1AlResults::CE1AlResults(int port)
{
    port = layers::Port(port);
    // The table is made anew for each grid; a static one would keep the values worked out for the
    // first grid constructed, its port included.
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/E1AlResults.def"
    };
    build(port, rows);
}

CE1ErrResults::CE1ErrResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/E1ErrResults.def"
    };
    build(port, rows);
}

CE2Results::CE2Results(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/E2Results.def"
    };
    build(port, rows);
}

CE3Results::CE3Results(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/E3Results.def"
    };
    build(port, rows);
}

CE4Results::CE4Results(int port)
{
    // Must precede the table: the rows are evaluated where they are included, with whatever port
    // holds at that moment.
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/E4Results.def"
    };
    build(port, rows);
}

CDs1AlResults::CDs1AlResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/Ds1AlResults.def"
    };
    build(port, rows);
}

CDs1ErrResults::CDs1ErrResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/Ds1ErrResults.def"
    };
    build(port, rows);
}

CDs2AlResults::CDs2AlResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/Ds2AlResults.def"
    };
    build(port, rows);
}

CDs2ErrResults::CDs2ErrResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/Ds2ErrResults.def"
    };
    build(port, rows);
}

CDs3AlResults::CDs3AlResults(int port)
{
    port = layers::Port(port);
    // The array takes its length from the rows in the .def file, so a row added there needs no
    // count here. The CLayerGrid argument in the header is a separate number and does not follow
    // by itself.
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/Ds3AlResults.def"
    };
    build(port, rows);
}

CDs3ErrResults::CDs3ErrResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/Ds3ErrResults.def"
    };
    build(port, rows);
}

CBertResults::CBertResults(int port)
{
    // Set before build(), so the margin is already in force when the rows are handed over.
    setHMargin(1);
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/BertResults.def"
    };
    build(port, rows);
}
