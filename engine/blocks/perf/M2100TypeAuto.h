// Moves "RX:PERF:M2100:TYPE" off a source that has gone to the first one
// left, in the order OOS, 2M:CRC, 2M:FAS, 34M:FAS, 140M:FAS, and leaves it
// alone while a test runs: G.826's auto over the same sources.
#pragma once

#include "engine/blocks/perf/G826TypeAuto.h"
#include "engine/blocks/perf/M2100Types.h"

class CM2100TypeAuto : public CG826TypeAuto {
public:
    using CG826TypeAuto::CG826TypeAuto;
};
