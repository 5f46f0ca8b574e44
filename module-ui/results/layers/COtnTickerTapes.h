// The OTN ticker tapes of the tab labelled "Histogram": OTU alarms and
// errors, ODU and OPU alarms, ODU errors; one form of text in both namings.
#pragma once

#include "module-ui/results/layers/LayerTape.h"

class COtuAlarmTickerTape : public CLayerTape<10> {
public:
    COtuAlarmTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class COtuErrorTickerTape : public CLayerTape<6> {
public:
    COtuErrorTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class COduAlarmTickerTape : public CLayerTape<6> {
public:
    COduAlarmTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class COduErrorTickerTape : public CLayerTape<2> {
public:
    COduErrorTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};
