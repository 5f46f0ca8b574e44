/*
 * Drives an APS engine from a test through the same parameters, events and results the program
 * uses. The receive and configure helpers gather their writes into one transaction each. The start
 * and stop helpers fire a trigger, run the queued events and then report the measurement's state.
 * The result readers turn an invalid result into -1, so a test can compare one number instead of
 * asking for validity first.
 */
#include "engine/blocks/aps/tests/support/ApsTestSupport.h"

#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/aps/ApsRxResults.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"

namespace apstest {

namespace {

// The wider signed type keeps -1 apart from every 32-bit value: a result of 4294967295 stays
// positive.
int64_t Value(CUint32Result* const* result)
{
    return result[0]->IsValid(0) ? static_cast<int64_t>(result[0]->Read(0)) : -1;
}

}  // namespace

// Adds its blocks to the ones the base class builds. Sensor memories are started for at most two
// sets, so with three instances only sets 0 and 1 run.
CApsEngine::CApsEngine(int instances)
    : CHPathRxEngine(instances,
                     {BLOCK_OF(GenTx),   BLOCK_OF(OtnRx),   BLOCK_OF(OtnTx),  BLOCK_OF(SohTx),  BLOCK_OF(HPathTx),
                      BLOCK_OF(LPathRx), BLOCK_OF(LPathTx), BLOCK_OF(E4Rx),   BLOCK_OF(E4Tx),   BLOCK_OF(E3Rx),
                      BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx),    BLOCK_OF(E2Tx),   BLOCK_OF(E1Rx),   BLOCK_OF(E1Tx),
                      BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx),   BLOCK_OF(Ds2Rx),  BLOCK_OF(Ds2Tx),  BLOCK_OF(Ds1Rx),
                      BLOCK_OF(Ds1Tx),   BLOCK_OF(BertRx),  BLOCK_OF(BertTx), BLOCK_OF(PerfRx), BLOCK_OF(G821Rx),
                      BLOCK_OF(G826Rx),  BLOCK_OF(ApsRx)})
{
    // The sensor memories run from the start, as the module's do.
    for (int set = 0; set < instances && set < 2; ++set)
        Control("apsmem " + std::to_string(set));
}

bool CApsEngine::ReceiveStm1()
{
    return Receive({blocktest::values::STM1, blocktest::values::AU4, blocktest::values::VC4});
}

bool CApsEngine::ReceiveE1(bool framed)
{
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(HI_2M, 0);
        ppParamRxPdhLoRate[0]->Write(LO_2M, 0);
        ppParamRx2MFraming[0]->Write(framed ? 1 : 0, 0);  // PCM31, or unframed
    });
}

// The writes are really carried out, and accepted ones stay in force for the following steps of a
// test.
std::string CApsEngine::Refused(const std::function<void()>& writes)
{
    if (Write(writes))
        return "(accepted)";
    // Reached only after a refusal; one that left no message still reads differently from an
    // acceptance.
    const std::vector<std::string> messages = Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

bool CApsEngine::Configure(int32_t sensor, uint32_t t1, uint32_t t2, bool repeat)
{
    return Write([&] {
        ppParamRxApsSensor[0]->Write(sensor, 0);
        ppParamRxApsT1[0]->Write(t1, 0);
        ppParamRxApsT2[0]->Write(t2, 0);
        ppParamRxApsRepeat[0]->Write(repeat, 0);
    });
}

bool CApsEngine::StartAps()
{
    ppApsStatusTrigStart[0]->FireEvent();
    // The events must run before the state is read, or Running() would report the state before the
    // start.
    Generic().RunEvents();
    return Running();
}

// Returns whether the measurement still runs, so a successful stop gives false, the reverse of
// StartAps().
bool CApsEngine::StopAps()
{
    ppApsStatusTrigStop[0]->FireEvent();
    Generic().RunEvents();
    return Running();
}

void CApsEngine::RunEvents()
{
    Generic().RunEvents();
}

bool CApsEngine::Running() const
{
    return ppApsParamMeasure[0]->Read(0);
}

int CApsEngine::Result() const
{
    return ppResultApsResult[0]->IsValid(0) ? ppResultApsResult[0]->Read(0) : -1;
}

int64_t CApsEngine::Time() const
{
    return Value(ppResultApsTime);
}

int64_t CApsEngine::MaxTime() const
{
    return Value(ppResultApsMaxTime);
}

int64_t CApsEngine::MinTime() const
{
    return Value(ppResultApsMinTime);
}

}  // namespace apstest
