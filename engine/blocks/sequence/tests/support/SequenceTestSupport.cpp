#include "engine/blocks/sequence/tests/support/SequenceTestSupport.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace seqtest {

CSequenceEngine::CSequenceEngine(int instances)
    : CHPathRxEngine(instances,
                     {BLOCK_OF(GenTx),   BLOCK_OF(OtnRx),   BLOCK_OF(OtnTx),  BLOCK_OF(SohTx),  BLOCK_OF(HPathTx),
                      BLOCK_OF(LPathRx), BLOCK_OF(LPathTx), BLOCK_OF(E4Rx),   BLOCK_OF(E4Tx),   BLOCK_OF(E3Rx),
                      BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx),    BLOCK_OF(E2Tx),   BLOCK_OF(E1Rx),   BLOCK_OF(E1Tx),
                      BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx),   BLOCK_OF(Ds2Rx),  BLOCK_OF(Ds2Tx),  BLOCK_OF(Ds1Rx),
                      BLOCK_OF(Ds1Tx),   BLOCK_OF(BertRx),  BLOCK_OF(BertTx), BLOCK_OF(PerfRx), BLOCK_OF(G821Rx),
                      BLOCK_OF(G826Rx),  BLOCK_OF(Sequence)})
{
    CWorkerSequence::SetSettlingTime(0);
}

CSequenceEngine::~CSequenceEngine()
{
    CWorkerSequence::SetSettlingTime(1000);
}

bool CSequenceEngine::E1Line(bool jitter)
{
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(HI_2M, 0);
        ppParamRxPdhLoRate[0]->Write(LO_2M, 0);
        ppParamTxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamTxPdhHiRate[0]->Write(HI_2M, 0);
        ppParamTxPdhLoRate[0]->Write(LO_2M, 0);
        ppParamJitterNormalMode[0]->Write(jitter, 0);
    });
}

std::string CSequenceEngine::Refused(const std::function<void()>& writes)
{
    if (Write(writes))
        return "(accepted)";
    const std::vector<std::string> messages = Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

void CSequenceEngine::Fire(CBoolStatusEvent** events)
{
    events[0]->FireEvent();
    for (int n = 0; n < 4; ++n)
        ppStatusEventQueue[0]->processEvents();
}

void CSequenceEngine::Step(int count)
{
    for (int n = 0; n < count; ++n) {
        Pass();
        for (CWorkerSequence* scan : Scans())
            scan->WaitForWorker();
        for (int e = 0; e < 4; ++e)
            ppStatusEventQueue[0]->processEvents();
    }
}

std::vector<CWorkerSequence*> CSequenceEngine::Scans() const
{
    return {ppMtj1M5Sequence[0], ppMtj2MSequence[0], ppMtj34MSequence[0], ppMtj45MSequence[0], ppMtjSdhSequence[0],
            ppJtf1M5Sequence[0], ppJtf2MSequence[0], ppJtf34MSequence[0], ppJtf45MSequence[0], ppJtfSdhSequence[0]};
}

uint32_t CSequenceEngine::Status() const
{
    return ppStatusEventQueue[0]->getStatus();
}

}  // namespace seqtest
