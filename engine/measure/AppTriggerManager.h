// The per-instance triggers and test timing: the trigger manager, the main
// measurement's timing parameters, and for each test its run parameter, its
// start and stop status events and its trigger; the autos that validate the
// timing parameters and the rule that keeps the main tests apart.
#pragma once

#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/TriggerManager.h"

class CParamManager;
class CStatusEventQueue;
class CResultManager;
class CSampleManager;
class CEventLog;
class CBoolParameter;
class CEnumParameter;
class CUint32Parameter;
class CBoolStatusEvent;
class CAuto;
class CRule;

// What one instance's test timing is built on (the instance's managers, its
// main status-event queue and the sub-queues of the round-trip delay, ISDN
// and DS1-emulation tests). Null queues or managers make the matching objects
// inert, not missing.
struct STestTimingLinks {
    CParamManager* pParamManager;
    CStatusEventQueue* pStatusEventQueue;
    CStatusEventQueue* pRtdStatusEventQueue;
    CStatusEventQueue* pIsdnStatusEventQueue;
    CStatusEventQueue* pDs1EmulStatusEventQueue;
    CResultManager* pResultManager;
    CSampleManager* pSampleManager;
    CEventLog* pEventLog;
    CEventLog* pByteCapEventLog;
};

extern CTriggerManager* ppTriggerManager[2];

// Main measurement.
extern CBoolParameter* ppParamRunTimeValid[2];
extern CBoolParameter* ppParamStartTimeValid[2];
extern CBoolParameter* ppParamMeasure[2];
extern CEnumParameter* ppTriggerMode[2];      // "TRIG:MODE": "CONT", "TIMED", "AUTO"
extern CUint32Parameter* ppRunTime[2];        // seconds, derived from number and unit
extern CUint32Parameter* ppRunTimeNumber[2];  // "TRIG:STOP:TIME"
extern CEnumParameter* ppRunTimeUnit[2];      // "TRIG:STOP:UNIT": "SEC", "MIN", "HR", "DAY"
extern CUint32Parameter* ppStartTime[2];      // "TRIG:START:TIME", seconds since 1970-01-01 UTC
extern CBoolStatusEvent* ppStatusTrigStart[2];
extern CBoolStatusEvent* ppStatusTrigStop[2];
extern CComplexSequenceTrigger* ppTrigger1[2];
extern CAuto* ppAutoRunTimeValid[2];
extern CAuto* ppAutoStartTimeValid[2];

// Further tests.
extern CBoolParameter* ppPulseParamMeasure[2];
extern CBoolStatusEvent* ppPulseStatusTrigStart[2];
extern CBoolStatusEvent* ppPulseStatusTrigStop[2];
extern COnceTrigger* ppPulseTrigger1[2];
extern CBoolParameter* ppApsParamMeasure[2];
extern CBoolStatusEvent* ppApsStatusTrigStart[2];
extern CBoolStatusEvent* ppApsStatusTrigStop[2];
extern COnceTrigger* ppApsTrigger1[2];
extern CBoolParameter* ppRtdParamMeasure[2];
extern CBoolStatusEvent* ppRtdStatusTrigStart[2];
extern CBoolStatusEvent* ppRtdStatusTrigStop[2];
extern COnceTrigger* ppRtdTrigger1[2];
extern CBoolParameter* ppRtdCalParamMeasure[2];
extern CBoolStatusEvent* ppRtdCalStatusTrigStart[2];
extern CBoolStatusEvent* ppRtdCalStatusTrigStop[2];
extern COnceTrigger* ppRtdCalTrigger1[2];
extern CBoolParameter* ppParamIsdnSuppScanMeasure[2];
extern CBoolStatusEvent* ppSuppScanStatusTrigStart[2];
extern CBoolStatusEvent* ppSuppScanStatusTrigStop[2];
extern COnceTrigger* ppSuppScanTrigger1[2];
extern CBoolParameter* ppParamIsdnMultiCallMeasure[2];
extern CBoolStatusEvent* ppMultiCallStatusTrigStart[2];
extern CBoolStatusEvent* ppMultiCallStatusTrigStop[2];
extern COnceTrigger* ppMultiCallTrigger1[2];
extern CBoolParameter* ppParamIsdnListCallMeasure[2];
extern CBoolStatusEvent* ppListCallStatusTrigStart[2];
extern CBoolStatusEvent* ppListCallStatusTrigStop[2];
extern COnceTrigger* ppListCallTrigger1[2];
extern CBoolParameter* ppByteCapParamMeasure[2];
extern CBoolStatusEvent* ppByteCapStatusTrigStart[2];
extern CBoolStatusEvent* ppByteCapStatusTrigStop[2];
extern COnceTrigger* ppByteCapTrigger1[2];
extern CBoolParameter* ppJitterMeasParamMeasure[2];
extern CBoolStatusEvent* ppJitterMeasStatusTrigStart[2];
extern CBoolStatusEvent* ppJitterMeasStatusTrigStop[2];
extern COnceSequenceTrigger* ppJitterMeasTrigger1[2];
extern CBoolParameter* ppWanderMeasParamRunTimeValid[2];
extern CBoolParameter* ppWanderMeasParamMeasure[2];
extern CEnumParameter* ppWanderMeasTriggerMode[2];  // "RX:PDH:WAN:TRIG:MODE": "CONT", "TIMED"
extern CUint32Parameter* ppWanderMeasRunTime[2];
extern CUint32Parameter* ppWanderMeasRunTimeNumber[2];  // "RX:PDH:WAN:TRIG:STOP:TIME"
extern CEnumParameter* ppWanderMeasRunTimeUnit[2];      // "RX:PDH:WAN:TRIG:STOP:UNIT"
extern CBoolStatusEvent* ppWanderMeasStatusTrigStart[2];
extern CBoolStatusEvent* ppWanderMeasStatusTrigStop[2];
extern COnceTrigger* ppWanderMeasTrigger1[2];
extern CAuto* ppAutoWanderMeasRunTimeValid[2];
extern CBoolParameter* ppWexaEmulationParamMeasure[2];
extern CBoolStatusEvent* ppWexaEmulationStatusTrigStart[2];
extern CBoolStatusEvent* ppWexaEmulationStatusTrigStop[2];
extern COnceTrigger* ppWexaEmulationTrigger1[2];
// Refuses more than one of ppParamMeasure, ppPulseParamMeasure and
// ppApsParamMeasure set: "Only 1 test can run at a time".
extern CRule* ppSingleTestRule[2];
extern CBoolParameter* ppParamAtmMeasure[2];
extern CBoolStatusEvent* ppAtmMeasureTrigStart[2];
extern CBoolStatusEvent* ppAtmMeasureTrigStop[2];
extern COnceTrigger* ppAtmMeasureTrigger1[2];

// Builds every object above for each instance below count (links[i] for
// instance i), in the order listed.
void AppTriggerManagerCtor(int count, const STestTimingLinks* links);
// The same on the engine's own per-instance objects, which must exist:
// ppParameterManager, ppStatusEventQueue and its round-trip-delay, ISDN and
// DS1-emulation sub-queues, ppResultManager, ppSampleManager, ppEventLog and
// ppByteCapEventLog.
void AppTriggerManagerCtor(int count);
// Deletes what the constructor made, for both slots, skipping empty ones;
// the trigger manager last.
void AppTriggerManagerDtor();

// Fires the stop status event of every test and every running sequence of
// the instance (ppSequenceManager), as the stop commands do: each stops at
// the next pass, and its status bit clears.
void AppTriggerStopTests(int instance);
// Every stop fired so far into the tests and sequences of the instance has
// been carried out.
bool AppTriggerTestsStopped(int instance);
