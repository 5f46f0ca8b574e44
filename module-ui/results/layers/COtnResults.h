// The OTN result grids of the "Errors/Alarms" tab: OTU errors, OTU frame
// and section-monitoring alarms, ODU errors, ODU and OPU alarms. OTN texts
// have one form in both namings.
#pragma once

#include "module-ui/results/layers/LayerGrid.h"

class COtuErrorsResults : public CLayerGrid<8> {
public:
    explicit COtuErrorsResults(int port);
};

class COtuResults : public CLayerGrid<7> {
public:
    explicit COtuResults(int port);
};

class COtuSmResults : public CLayerGrid<7> {
public:
    explicit COtuSmResults(int port);
};

class COduErrorsResults : public CLayerGrid<4> {
public:
    explicit COduErrorsResults(int port);
};

class COduResults : public CLayerGrid<9> {
public:
    explicit COduResults(int port);
};
