// The SDH/SONET result grids of the "Errors/Alarms" tab: section alarms,
// the error counts of every layer under the received rate's heading, and
// the high- and low-order path alarms, in SDH or SONET naming.
#pragma once

#include "module-ui/results/layers/LayerGrid.h"

class CSohResults : public CLayerGrid<9> {
public:
    explicit CSohResults(int port);
};

class CSdhErrorsResults : public CLayerGrid<14> {
public:
    explicit CSdhErrorsResults(int port);
};

class CHpResults : public CLayerGrid<8> {
public:
    explicit CHpResults(int port);
};

class CLpResults : public CLayerGrid<10> {
public:
    explicit CLpResults(int port);
};
