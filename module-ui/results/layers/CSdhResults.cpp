/*
 * Builds the SDH/SONET grids from row tables included as .def files, each expanded after the port
 * has gone through layers::Port and then handed to build(). The constructors themselves choose no
 * naming, so a label that differs between SDH and SONET has to be settled in the row table or in
 * build().
 */
#include "module-ui/results/layers/CSdhResults.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "store/strtable/QuorStrTable.h"

using layers::always;

#define GRID_ROW LAYER_GRID_ROW

CSohResults::CSohResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/SohResults.def"
    };
    build(port, rows);
}

CSdhErrorsResults::CSdhErrorsResults(int port)
{
    port = layers::Port(port);
    // A local table, evaluated at each construction, so a new grid does not inherit values from an
    // earlier one.
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/SdhErrorsResults.def"
    };
    build(port, rows);
}

CHpResults::CHpResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/HpResults.def"
    };
    build(port, rows);
}

CLpResults::CLpResults(int port)
{
    port = layers::Port(port);
    const layers::SGridRow rows[] = {
#include "module-ui/results/layers/LpResults.def"
    };
    build(port, rows);
}
