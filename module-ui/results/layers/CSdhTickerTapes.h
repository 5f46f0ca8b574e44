// The SDH/SONET ticker tapes of the tab labelled "Histogram": section
// alarms and errors, AU pointer alarms, high-order path, TU and low-order
// path alarms and errors, each titled and labelled in SDH or SONET naming.
#pragma once

#include "module-ui/results/layers/LayerTape.h"

class CSdhAlarmTickerTape : public CLayerTape<6> {
public:
    CSdhAlarmTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CSdhErrorTickerTape : public CLayerTape<5> {
public:
    CSdhErrorTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CAuTickerTape : public CLayerTape<2> {
public:
    CAuTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CHpTickerTape : public CLayerTape<6> {
public:
    CHpTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CTuTickerTape : public CLayerTape<3> {
public:
    CTuTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};

class CLpTickerTape : public CLayerTape<7> {
public:
    CLpTickerTape(int port, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime);
};
