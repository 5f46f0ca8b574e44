// The per-instance result managers, results collectors and event logs.
#pragma once

class CResultManager;
class CResultsCollector;
class CEventLog;

extern CResultManager* ppResultManager[2];
extern CResultsCollector* ppResultCollector[2];
extern CEventLog* ppEventLog[2];              // the measurement's events
extern CEventLog* ppByteCapEventLog[2];       // byte-capture events
extern CEventLog* ppOpticalPowerEventLog[2];  // optical power events

// For each instance below count (at most 2), in this order: the result manager,
// its collector, the event log, the byte-capture log, the optical-power log.
void AppResultManagerCtor(int count);
// For both slots, where present: optical-power log, byte-capture log, event
// log, collector, manager; the slots are emptied.
void AppResultManagerDtor();
