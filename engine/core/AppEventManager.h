// The per-instance status-event queues: the instance's head queue with its
// thread, and the sub-queues whose status words summarise into one bit of it.
#pragma once

class CStatusEventQueueHead;
class CStatusEventQueueSub;

extern CStatusEventQueueHead* ppStatusEventQueue[2];
extern CStatusEventQueueSub* ppPtrStatusEventQueue[2];      // pointer sequences, head bit 11
extern CStatusEventQueueSub* ppDs1EmulStatusEventQueue[2];  // DS1 loop emulation, head bit 12
extern CStatusEventQueueSub* ppIsdnStatusEventQueue[2];     // ISDN tests, head bit 13
extern CStatusEventQueueSub* ppRtdStatusEventQueue[2];      // round-trip delay, head bit 7

// For each instance below count (at most 2): the head queue, then the pointer,
// DS1-emulation, ISDN and round-trip-delay sub-queues on it. No thread starts.
void AppEventManagerCtor(int count);
// For both slots, where present: the four sub-queues, then the head queue
// (which stops its thread first); the slots are emptied.
void AppEventManagerDtor();
