// The PDH and pattern-test result grids of the "Errors/Alarms" tab: the
// alarm counts and the error counts and ratios of E4, E3, E2, E1, DS3, DS2
// and DS1, and the bit-error test's. The E1, DS1, DS2 and DS3 titles follow
// the naming in force when the grid is built. No tab shows the DS2 grids.
#pragma once

#include "module-ui/results/layers/LayerGrid.h"

class CE1AlResults : public CLayerGrid<7> {
public:
    explicit CE1AlResults(int port);
};

class CE1ErrResults : public CLayerGrid<6> {
public:
    explicit CE1ErrResults(int port);
};

class CE2Results : public CLayerGrid<8> {
public:
    explicit CE2Results(int port);
};

class CE3Results : public CLayerGrid<8> {
public:
    explicit CE3Results(int port);
};

class CE4Results : public CLayerGrid<7> {
public:
    explicit CE4Results(int port);
};

class CDs1AlResults : public CLayerGrid<6> {
public:
    explicit CDs1AlResults(int port);
};

class CDs1ErrResults : public CLayerGrid<5> {
public:
    explicit CDs1ErrResults(int port);
};

class CDs2AlResults : public CLayerGrid<7> {
public:
    explicit CDs2AlResults(int port);
};

class CDs2ErrResults : public CLayerGrid<4> {
public:
    explicit CDs2ErrResults(int port);
};

class CDs3AlResults : public CLayerGrid<8> {
public:
    explicit CDs3AlResults(int port);
};

class CDs3ErrResults : public CLayerGrid<8> {
public:
    explicit CDs3ErrResults(int port);
};

// One pixel of horizontal margin, where the PDH grids have none.
class CBertResults : public CLayerGrid<4> {
public:
    explicit CBertResults(int port);
};
