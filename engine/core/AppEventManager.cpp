/*
 * Builds and tears down, for up to two instances, a head status-event queue with four sub-queues
 * attached to it. The global slots start null and return to null on teardown, so tearing down an
 * instance that was never built does nothing.
 */
#include "engine/core/AppEventManager.h"

#include <cstdint>

#include "engine/core/StatusEvent.h"

CStatusEventQueueHead* ppStatusEventQueue[2] = {};
CStatusEventQueueSub* ppPtrStatusEventQueue[2] = {};
CStatusEventQueueSub* ppDs1EmulStatusEventQueue[2] = {};
CStatusEventQueueSub* ppIsdnStatusEventQueue[2] = {};
CStatusEventQueueSub* ppRtdStatusEventQueue[2] = {};

namespace {

const uint8_t kPtrBit = 11;
const uint8_t kDs1EmulBit = 12;
const uint8_t kIsdnBit = 13;
const uint8_t kRtdBit = 7;

template <typename T>
void Delete(T** slot)
{
    // Deleting null has no effect, so an unfilled slot passes through; clearing it keeps a second
    // teardown from deleting twice.
    delete *slot;
    *slot = nullptr;
}

}  // namespace

void AppEventManagerCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        // The head comes first because the sub-queue constructors take it. A count of 5 still
        // fills just slots 0 and 1; zero or less fills none.
        CStatusEventQueueHead* head = new CStatusEventQueueHead();
        ppStatusEventQueue[i] = head;
        ppPtrStatusEventQueue[i] = new CStatusEventQueueSub(head, kPtrBit);
        ppDs1EmulStatusEventQueue[i] = new CStatusEventQueueSub(head, kDs1EmulBit);
        ppIsdnStatusEventQueue[i] = new CStatusEventQueueSub(head, kIsdnBit);
        ppRtdStatusEventQueue[i] = new CStatusEventQueueSub(head, kRtdBit);
    }
}

void AppEventManagerDtor()
{
    for (int i = 0; i < 2; ++i) {
        // A sub-queue goes before its parent; the head stops its thread first,
        // so no event of a sub-queue runs while the sub-queue is deleted.
        if (ppStatusEventQueue[i] != nullptr)
            ppStatusEventQueue[i]->Stop(true);
        Delete(&ppRtdStatusEventQueue[i]);
        Delete(&ppIsdnStatusEventQueue[i]);
        Delete(&ppDs1EmulStatusEventQueue[i]);
        Delete(&ppPtrStatusEventQueue[i]);
        Delete(&ppStatusEventQueue[i]);
    }
}
