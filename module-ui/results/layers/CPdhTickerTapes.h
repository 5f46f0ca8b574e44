// The PDH and pattern-test ticker tapes of the tab labelled "Histogram":
// E4, E3, E2, E1, DS3 alarms, DS3 errors, DS2 alarms, DS2 errors, DS1 and
// the bit-error test, each under one title in both namings. No tab shows
// the DS2 tapes.
#pragma once

#include "module-ui/results/layers/LayerTape.h"

class CE1TickerTape : public CLayerTape<9> {
public:
    CE1TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CE2TickerTape : public CLayerTape<6> {
public:
    CE2TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CE3TickerTape : public CLayerTape<6> {
public:
    CE3TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CE4TickerTape : public CLayerTape<5> {
public:
    CE4TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CDs1TickerTape : public CLayerTape<7> {
public:
    CDs1TickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CDs2AlTickerTape : public CLayerTape<5> {
public:
    CDs2AlTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CDs2ErrTickerTape : public CLayerTape<2> {
public:
    CDs2ErrTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CDs3AlTickerTape : public CLayerTape<6> {
public:
    CDs3AlTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CDs3ErrTickerTape : public CLayerTape<6> {
public:
    CDs3ErrTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CBertTickerTape : public CLayerTape<2> {
public:
    CBertTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};
