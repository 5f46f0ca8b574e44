/*
 * Builds the OTN grids, each from a row table spliced into its constructor by including a .def
 * file. The port goes through layers::Port first, the table is then made with that value in scope,
 * and build() receives both. The tables are local arrays, so build() must not keep pointers into
 * them.
 */
#include "module-ui/results/layers/COtnResults.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "store/strtable/QuorStrTable.h"

using layers::always;

// Has to stand before the first .def include, since macros in the rows expand where the file is
// included.
#define GRID_ROW LAYER_GRID_ROW

COtuErrorsResults::COtuErrorsResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/OtuErrorsResults.def"
    };
    build(port, rows);
}

COtuResults::COtuResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/OtuResults.def"
    };
    build(port, rows);
}

COtuSmResults::COtuSmResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/OtuSmResults.def"
    };
    build(port, rows);
}

COduErrorsResults::COduErrorsResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/OduErrorsResults.def"
    };
    build(port, rows);
}

COduResults::COduResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/OduResults.def"
    };
    build(port, rows);
}
