/*
 * Builds, links and deletes the run control of up to two instances: for each test a run parameter,
 * a start and a stop event tied to it, and a trigger that takes it. BuildInstance makes an object
 * before those that need its pointer, and DestroyInstance takes them down users first; both work
 * on the global slots. The stop calls at the end walk a table of the tests' stop events and also
 * deal with the instance's sequences, so a new test needs an entry there as well as in both
 * functions.
 */
#include "engine/measure/AppTriggerManager.h"

#include <cstdint>

#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Autos.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/values/ValueNames.h"

CTriggerManager* ppTriggerManager[2] = {};

CBoolParameter* ppParamRunTimeValid[2] = {};
CBoolParameter* ppParamStartTimeValid[2] = {};
CBoolParameter* ppParamMeasure[2] = {};
CEnumParameter* ppTriggerMode[2] = {};
CUint32Parameter* ppRunTime[2] = {};
CUint32Parameter* ppRunTimeNumber[2] = {};
CEnumParameter* ppRunTimeUnit[2] = {};
CUint32Parameter* ppStartTime[2] = {};
CBoolStatusEvent* ppStatusTrigStart[2] = {};
CBoolStatusEvent* ppStatusTrigStop[2] = {};
CComplexSequenceTrigger* ppTrigger1[2] = {};
CAuto* ppAutoRunTimeValid[2] = {};
CAuto* ppAutoStartTimeValid[2] = {};

// The tests below each have a run parameter, a start event, a stop event and a trigger. MakeOnce
// and DeleteOnce take these as whole arrays plus the instance index, so the arrays passed in one
// call must belong to the same test.
CBoolParameter* ppPulseParamMeasure[2] = {};
CBoolStatusEvent* ppPulseStatusTrigStart[2] = {};
CBoolStatusEvent* ppPulseStatusTrigStop[2] = {};
COnceTrigger* ppPulseTrigger1[2] = {};
CBoolParameter* ppApsParamMeasure[2] = {};
CBoolStatusEvent* ppApsStatusTrigStart[2] = {};
CBoolStatusEvent* ppApsStatusTrigStop[2] = {};
COnceTrigger* ppApsTrigger1[2] = {};
CBoolParameter* ppRtdParamMeasure[2] = {};
CBoolStatusEvent* ppRtdStatusTrigStart[2] = {};
CBoolStatusEvent* ppRtdStatusTrigStop[2] = {};
COnceTrigger* ppRtdTrigger1[2] = {};
CBoolParameter* ppRtdCalParamMeasure[2] = {};
CBoolStatusEvent* ppRtdCalStatusTrigStart[2] = {};
CBoolStatusEvent* ppRtdCalStatusTrigStop[2] = {};
COnceTrigger* ppRtdCalTrigger1[2] = {};
CBoolParameter* ppParamIsdnSuppScanMeasure[2] = {};
CBoolStatusEvent* ppSuppScanStatusTrigStart[2] = {};
CBoolStatusEvent* ppSuppScanStatusTrigStop[2] = {};
COnceTrigger* ppSuppScanTrigger1[2] = {};
CBoolParameter* ppParamIsdnMultiCallMeasure[2] = {};
CBoolStatusEvent* ppMultiCallStatusTrigStart[2] = {};
CBoolStatusEvent* ppMultiCallStatusTrigStop[2] = {};
COnceTrigger* ppMultiCallTrigger1[2] = {};
CBoolParameter* ppParamIsdnListCallMeasure[2] = {};
CBoolStatusEvent* ppListCallStatusTrigStart[2] = {};
CBoolStatusEvent* ppListCallStatusTrigStop[2] = {};
COnceTrigger* ppListCallTrigger1[2] = {};
CBoolParameter* ppByteCapParamMeasure[2] = {};
CBoolStatusEvent* ppByteCapStatusTrigStart[2] = {};
CBoolStatusEvent* ppByteCapStatusTrigStop[2] = {};
COnceTrigger* ppByteCapTrigger1[2] = {};
CBoolParameter* ppJitterMeasParamMeasure[2] = {};
CBoolStatusEvent* ppJitterMeasStatusTrigStart[2] = {};
CBoolStatusEvent* ppJitterMeasStatusTrigStop[2] = {};
COnceSequenceTrigger* ppJitterMeasTrigger1[2] = {};
CBoolParameter* ppWanderMeasParamRunTimeValid[2] = {};
CBoolParameter* ppWanderMeasParamMeasure[2] = {};
CEnumParameter* ppWanderMeasTriggerMode[2] = {};
CUint32Parameter* ppWanderMeasRunTime[2] = {};
CUint32Parameter* ppWanderMeasRunTimeNumber[2] = {};
CEnumParameter* ppWanderMeasRunTimeUnit[2] = {};
CBoolStatusEvent* ppWanderMeasStatusTrigStart[2] = {};
CBoolStatusEvent* ppWanderMeasStatusTrigStop[2] = {};
COnceTrigger* ppWanderMeasTrigger1[2] = {};
CAuto* ppAutoWanderMeasRunTimeValid[2] = {};
CBoolParameter* ppWexaEmulationParamMeasure[2] = {};
CBoolStatusEvent* ppWexaEmulationStatusTrigStart[2] = {};
CBoolStatusEvent* ppWexaEmulationStatusTrigStop[2] = {};
COnceTrigger* ppWexaEmulationTrigger1[2] = {};
CRule* ppSingleTestRule[2] = {};
CBoolParameter* ppParamAtmMeasure[2] = {};
CBoolStatusEvent* ppAtmMeasureTrigStart[2] = {};
CBoolStatusEvent* ppAtmMeasureTrigStop[2] = {};
COnceTrigger* ppAtmMeasureTrigger1[2] = {};

namespace {

const char* const kModeNames[] = {"CONT", "TIMED", "AUTO"};
const char* const kUnitNames[] = {
#include "engine/values/TimeUnits.def"
};
const CEnumConverter kModeConverter(kModeNames, 3);
// Takes just the first two names, so the wander test offers CONT and TIMED but not AUTO; the order
// of kModeNames matters for that.
const CEnumConverter kWanderModeConverter(kModeNames, 2);
const CEnumConverter kUnitConverter(kUnitNames);

// Lists of modes, each ended by -1: a run time goes with TIMED and AUTO, a start time with AUTO
// alone, and for the wander test a run time with TIMED.
const int32_t kRunTimeModes[] = {TRIGGER_MODE_TIMED, TRIGGER_MODE_AUTO, -1};
const int32_t kStartTimeModes[] = {TRIGGER_MODE_AUTO, -1};
const int32_t kWanderRunTimeModes[] = {TRIGGER_MODE_TIMED, -1};

const char kSingleTestMessage[] = "Only 1 test can run at a time";

// Refuses a transaction that would leave more than one of the tests set.
class CSingleTestRule : public CRule {
public:
    // The rule registers itself at its parameters and keeps their pointers, so none may be null
    // and all three must outlive it.
    CSingleTestRule(CBoolParameter* a, CBoolParameter* b, CBoolParameter* c)
        : CRule(kSingleTestMessage), m_tests{a, b, c}
    {
        for (CBoolParameter* test : m_tests)
            test->Register(this);
    }
    ~CSingleTestRule() override
    {
        for (CBoolParameter* test : m_tests)
            test->Unregister(this);
    }
    // Counts with the values the transaction would leave. If the first test is set and a
    // transaction sets the second, the sum is 2 and it is refused; one that clears the first and
    // sets the second gives 1 and passes.
    bool Vote(uint8_t group) override
    {
        int set = 0;
        for (CBoolParameter* test : m_tests)
            set += test->ReadNew(group) ? 1 : 0;
        return set <= 1;
    }

private:
    CBoolParameter* m_tests[3];
};

// The converters are const objects, so a write through the returned pointer would be undefined
// behaviour.
CEnumConverter* Converter(const CEnumConverter& converter)
{
    // The parameters take a mutable pointer and only read through it.
    return const_cast<CEnumConverter*>(&converter);
}

// A test's run parameter (unless made already) and its start and stop events.
void MakeRunEvents(CParamManager* params, CStatusEventQueue* queue, uint8_t bit, CBoolParameter** run,
                   CBoolStatusEvent** start, CBoolStatusEvent** stop, int i, bool makeRun = true)
{
    // With makeRun false the caller must have filled run[i] already, since both events are built
    // on it.
    if (makeRun)
        run[i] = new CBoolParameter(params, nullptr, nullptr, false);
    start[i] = new CBoolStatusEvent(queue, bit, run[i], true, 0);
    stop[i] = new CBoolStatusEvent(queue, bit, run[i], false, 0);
}

COnceTrigger* MakeOnce(const STestTimingLinks& l, CStatusEventQueue* queue, uint8_t bit, CBoolParameter** run,
                       CBoolStatusEvent** start, CBoolStatusEvent** stop, int i, CEventLog* log = nullptr)
{
    // Fills run[i] first, as the trigger takes it on the next line. The trigger manager of the
    // instance must exist by then. A once trigger is not given the events, only the run parameter.
    MakeRunEvents(l.pParamManager, queue, bit, run, start, stop, i);
    return new COnceTrigger(ppTriggerManager[i], l.pResultManager, l.pSampleManager, run[i], log);
}

// Takes the slot's address so that the slot can be nulled as well; an empty slot or a second call
// then does nothing.
template <typename T>
void Delete(T** slot)
{
    delete *slot;
    *slot = nullptr;
}

// The trigger and both events were given the run parameter, so it goes last. The trigger's type is
// left open because the main and jitter tests have other trigger classes than COnceTrigger.
template <typename TTrigger>
void DeleteOnce(TTrigger** trigger, CBoolStatusEvent** start, CBoolStatusEvent** stop, CBoolParameter** run, int i)
{
    Delete(&trigger[i]);
    Delete(&stop[i]);
    Delete(&start[i]);
    Delete(&run[i]);
}

// Overwrites the slots of instance i, which must be empty. The order of the lines matters, since
// constructors take pointers from the slots and would get null from one not filled yet.
void BuildInstance(int i, const STestTimingLinks& l)
{
    CParamManager* params = l.pParamManager;
    CStatusEventQueue* main = l.pStatusEventQueue;

    ppTriggerManager[i] = new CTriggerManager();

    ppParamRunTimeValid[i] = new CBoolParameter(params, nullptr, nullptr, false);
    ppParamStartTimeValid[i] = new CBoolParameter(params, nullptr, nullptr, false);
    ppParamMeasure[i] = new CBoolParameter(params, nullptr, nullptr, false);
    ppTriggerMode[i] = new CEnumParameter(params, 3, "TRIG:MODE", nullptr, Converter(kModeConverter), 0);
    // The trigger further down is given this run time alone. The number and the unit are
    // parameters of their own, and nothing here converts them into it.
    ppRunTime[i] = new CUint32Parameter(params, nullptr, ppParamRunTimeValid[i], 10, UINT32_MAX, 0);
    ppRunTimeNumber[i] = new CUint32Parameter(params, "TRIG:STOP:TIME", ppParamRunTimeValid[i], 10, 60, 1);
    ppRunTimeUnit[i] =
        new CEnumParameter(params, 4, "TRIG:STOP:UNIT", ppParamRunTimeValid[i], Converter(kUnitConverter), 0);
    ppStartTime[i] = new CUint32Parameter(params, "TRIG:START:TIME", ppParamStartTimeValid[i], 0, UINT32_MAX, 0);

    MakeRunEvents(params, main, 0, ppParamMeasure, ppStatusTrigStart, ppStatusTrigStop, i, false);
    // The main test's trigger is the only one here that gets the start and stop events, the mode
    // and the times.
    ppTrigger1[i] = new CComplexSequenceTrigger(ppTriggerManager[i], l.pResultManager, l.pSampleManager,
                                                ppStatusTrigStart[i], ppStatusTrigStop[i], ppParamMeasure[i],
                                                ppTriggerMode[i], ppRunTime[i], ppStartTime[i], l.pEventLog);
    // Built after the mode and the flags, which they take. In mode AUTO both flags apply, in TIMED
    // only that of the run time, in CONT neither.
    ppAutoRunTimeValid[i] = new CEnumListAuto(ppTriggerMode[i], kRunTimeModes, ppParamRunTimeValid[i]);
    ppAutoStartTimeValid[i] = new CEnumListAuto(ppTriggerMode[i], kStartTimeModes, ppParamStartTimeValid[i]);

    ppPulseTrigger1[i] = MakeOnce(l, main, 4, ppPulseParamMeasure, ppPulseStatusTrigStart, ppPulseStatusTrigStop, i);
    ppApsTrigger1[i] = MakeOnce(l, main, 5, ppApsParamMeasure, ppApsStatusTrigStart, ppApsStatusTrigStop, i);
    // Bits count per queue: bit 0 of the RTD queue is another bit than bit 0 of the main queue.
    ppRtdTrigger1[i] =
        MakeOnce(l, l.pRtdStatusEventQueue, 0, ppRtdParamMeasure, ppRtdStatusTrigStart, ppRtdStatusTrigStop, i);
    ppRtdCalTrigger1[i] = MakeOnce(l, l.pRtdStatusEventQueue, 1, ppRtdCalParamMeasure, ppRtdCalStatusTrigStart,
                                   ppRtdCalStatusTrigStop, i);
    ppSuppScanTrigger1[i] = MakeOnce(l, l.pIsdnStatusEventQueue, 0, ppParamIsdnSuppScanMeasure,
                                     ppSuppScanStatusTrigStart, ppSuppScanStatusTrigStop, i);
    ppMultiCallTrigger1[i] = MakeOnce(l, l.pIsdnStatusEventQueue, 1, ppParamIsdnMultiCallMeasure,
                                      ppMultiCallStatusTrigStart, ppMultiCallStatusTrigStop, i);
    ppListCallTrigger1[i] = MakeOnce(l, l.pIsdnStatusEventQueue, 2, ppParamIsdnListCallMeasure,
                                     ppListCallStatusTrigStart, ppListCallStatusTrigStop, i);
    ppByteCapTrigger1[i] = MakeOnce(l, main, 6, ppByteCapParamMeasure, ppByteCapStatusTrigStart,
                                    ppByteCapStatusTrigStop, i, l.pByteCapEventLog);

    // Put together by hand because MakeOnce can only build a COnceTrigger.
    MakeRunEvents(params, main, 8, ppJitterMeasParamMeasure, ppJitterMeasStatusTrigStart, ppJitterMeasStatusTrigStop,
                  i);
    ppJitterMeasTrigger1[i] = new COnceSequenceTrigger(ppTriggerManager[i], l.pResultManager, l.pSampleManager,
                                                       ppJitterMeasParamMeasure[i], nullptr);

    ppWanderMeasParamRunTimeValid[i] = new CBoolParameter(params, nullptr, nullptr, false);
    ppWanderMeasParamMeasure[i] = new CBoolParameter(params, nullptr, nullptr, false);
    ppWanderMeasTriggerMode[i] =
        new CEnumParameter(params, 2, "RX:PDH:WAN:TRIG:MODE", nullptr, Converter(kWanderModeConverter), 0);
    ppWanderMeasRunTime[i] = new CUint32Parameter(params, nullptr, ppWanderMeasParamRunTimeValid[i], 10, UINT32_MAX, 0);
    ppWanderMeasRunTimeNumber[i] =
        new CUint32Parameter(params, "RX:PDH:WAN:TRIG:STOP:TIME", ppWanderMeasParamRunTimeValid[i], 10, 60, 1);
    ppWanderMeasRunTimeUnit[i] = new CEnumParameter(params, 4, "RX:PDH:WAN:TRIG:STOP:UNIT",
                                                    ppWanderMeasParamRunTimeValid[i], Converter(kUnitConverter), 0);
    MakeRunEvents(params, main, 9, ppWanderMeasParamMeasure, ppWanderMeasStatusTrigStart, ppWanderMeasStatusTrigStop, i,
                  false);
    ppWanderMeasTrigger1[i] =
        new COnceTrigger(ppTriggerManager[i], l.pResultManager, l.pSampleManager, ppWanderMeasParamMeasure[i], nullptr);
    ppAutoWanderMeasRunTimeValid[i] =
        new CEnumListAuto(ppWanderMeasTriggerMode[i], kWanderRunTimeModes, ppWanderMeasParamRunTimeValid[i]);

    ppWexaEmulationTrigger1[i] = MakeOnce(l, l.pDs1EmulStatusEventQueue, 0, ppWexaEmulationParamMeasure,
                                          ppWexaEmulationStatusTrigStart, ppWexaEmulationStatusTrigStop, i);

    // Needs its three run parameters built, as the constructor registers at them. This rule does
    // not limit the tests outside these three.
    ppSingleTestRule[i] = new CSingleTestRule(ppParamMeasure[i], ppPulseParamMeasure[i], ppApsParamMeasure[i]);

    ppAtmMeasureTrigger1[i] = MakeOnce(l, main, 0, ppParamAtmMeasure, ppAtmMeasureTrigStart, ppAtmMeasureTrigStop, i);
}

// Works on any mix of full and empty slots, so it also serves an instance that was never built.
void DestroyInstance(int i)
{
    // These four were given the valid flags, so they go before the flags, which are deleted
    // further down.
    Delete(&ppRunTimeNumber[i]);
    Delete(&ppRunTimeUnit[i]);
    Delete(&ppWanderMeasRunTimeNumber[i]);
    Delete(&ppWanderMeasRunTimeUnit[i]);
    // Before any of the tests: the rule's destructor unregisters at the main, pulse and APS run
    // parameters, which must still exist.
    Delete(&ppSingleTestRule[i]);

    DeleteOnce(ppAtmMeasureTrigger1, ppAtmMeasureTrigStart, ppAtmMeasureTrigStop, ppParamAtmMeasure, i);
    DeleteOnce(ppWexaEmulationTrigger1, ppWexaEmulationStatusTrigStart, ppWexaEmulationStatusTrigStop,
               ppWexaEmulationParamMeasure, i);

    Delete(&ppAutoWanderMeasRunTimeValid[i]);
    DeleteOnce(ppWanderMeasTrigger1, ppWanderMeasStatusTrigStart, ppWanderMeasStatusTrigStop, ppWanderMeasParamMeasure,
               i);
    Delete(&ppWanderMeasRunTime[i]);
    Delete(&ppWanderMeasTriggerMode[i]);
    Delete(&ppWanderMeasParamRunTimeValid[i]);

    DeleteOnce(ppJitterMeasTrigger1, ppJitterMeasStatusTrigStart, ppJitterMeasStatusTrigStop, ppJitterMeasParamMeasure,
               i);
    DeleteOnce(ppByteCapTrigger1, ppByteCapStatusTrigStart, ppByteCapStatusTrigStop, ppByteCapParamMeasure, i);
    DeleteOnce(ppListCallTrigger1, ppListCallStatusTrigStart, ppListCallStatusTrigStop, ppParamIsdnListCallMeasure, i);
    DeleteOnce(ppMultiCallTrigger1, ppMultiCallStatusTrigStart, ppMultiCallStatusTrigStop, ppParamIsdnMultiCallMeasure,
               i);
    DeleteOnce(ppSuppScanTrigger1, ppSuppScanStatusTrigStart, ppSuppScanStatusTrigStop, ppParamIsdnSuppScanMeasure, i);
    DeleteOnce(ppRtdCalTrigger1, ppRtdCalStatusTrigStart, ppRtdCalStatusTrigStop, ppRtdCalParamMeasure, i);
    DeleteOnce(ppRtdTrigger1, ppRtdStatusTrigStart, ppRtdStatusTrigStop, ppRtdParamMeasure, i);
    DeleteOnce(ppApsTrigger1, ppApsStatusTrigStart, ppApsStatusTrigStop, ppApsParamMeasure, i);
    DeleteOnce(ppPulseTrigger1, ppPulseStatusTrigStart, ppPulseStatusTrigStop, ppPulseParamMeasure, i);

    Delete(&ppAutoStartTimeValid[i]);
    Delete(&ppAutoRunTimeValid[i]);
    DeleteOnce(ppTrigger1, ppStatusTrigStart, ppStatusTrigStop, ppParamMeasure, i);
    Delete(&ppStartTime[i]);
    Delete(&ppRunTime[i]);
    Delete(&ppTriggerMode[i]);
    Delete(&ppParamStartTimeValid[i]);
    Delete(&ppParamRunTimeValid[i]);

    // Last, since the triggers were built with its pointer.
    Delete(&ppTriggerManager[i]);
}

}  // namespace

// links needs an entry for each instance built: count entries, or two if count is higher. The
// structures are read during the call only, but the objects they point to must stay.
void AppTriggerManagerCtor(int count, const STestTimingLinks* links)
{
    if (links == nullptr)
        return;
    for (int i = 0; i < count && i < 2; ++i)
        BuildInstance(i, links[i]);
}

// Copies the global slots as they are now, so the parameter managers, event queues, result
// managers, logs and sample managers must be built before. Both entries are filled even for a
// count of 1; the second is then not used.
void AppTriggerManagerCtor(int count)
{
    STestTimingLinks links[2] = {};
    for (int i = 0; i < 2; ++i) {
        links[i].pParamManager = ppParameterManager[i];
        links[i].pStatusEventQueue = ppStatusEventQueue[i];
        links[i].pRtdStatusEventQueue = ppRtdStatusEventQueue[i];
        links[i].pIsdnStatusEventQueue = ppIsdnStatusEventQueue[i];
        links[i].pDs1EmulStatusEventQueue = ppDs1EmulStatusEventQueue[i];
        links[i].pResultManager = ppResultManager[i];
        links[i].pSampleManager = ppSampleManager[i];
        links[i].pEventLog = ppEventLog[i];
        links[i].pByteCapEventLog = ppByteCapEventLog[i];
    }
    AppTriggerManagerCtor(count, links);
}

void AppTriggerManagerDtor()
{
    for (int i = 0; i < 2; ++i)
        DestroyInstance(i);
}

namespace {

// The stop status event of every test.
CBoolStatusEvent** const kTestStops[] = {
    ppStatusTrigStop,        ppPulseStatusTrigStop,      ppApsStatusTrigStop,        ppRtdStatusTrigStop,
    ppRtdCalStatusTrigStop,  ppSuppScanStatusTrigStop,   ppMultiCallStatusTrigStop,  ppListCallStatusTrigStop,
    ppByteCapStatusTrigStop, ppJitterMeasStatusTrigStop, ppWanderMeasStatusTrigStop, ppWexaEmulationStatusTrigStop,
    ppAtmMeasureTrigStop,
};

}  // namespace

void AppTriggerStopTests(int instance)
{
    if (instance < 0 || instance >= 2)
        return;
    // The sequences first: once the tests' stops are queued the queue is
    // busy, and a stopped sequence's stop would be fired too.
    if (ppSequenceManager[instance] != nullptr)
        ppSequenceManager[instance]->StopSequences();
    // The table holds the slot arrays and not the events, so it finds whatever is built at the
    // moment of the call. The stop is fired for an idle test too; an instance that was never built
    // has null slots and nothing fires.
    for (CBoolStatusEvent** stop : kTestStops) {
        if (stop[instance] != nullptr)
            stop[instance]->FireEvent();
    }
}

bool AppTriggerTestsStopped(int instance)
{
    if (instance < 0 || instance >= 2)
        return true;
    for (CBoolStatusEvent** stop : kTestStops) {
        const CBoolStatusEvent* event = stop[instance];
        // Asks about the latest firing, so a stop fired again in the meantime has to be carried
        // out as well. One pending stop is enough for false.
        if (event != nullptr && !event->IsCarriedOut(event->getFired()))
            return false;
    }
    return ppSequenceManager[instance] == nullptr || ppSequenceManager[instance]->SequencesStopped();
}
