#include "engine/blocks/coupler/tests/support/CouplerTestSupport.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"

namespace couplertest {

CCouplerEngine::CCouplerEngine(int instances)
    : CHPathRxEngine(instances,
                     {BLOCK_OF(GenTx),   BLOCK_OF(OtnRx),    BLOCK_OF(OtnTx),  BLOCK_OF(SohTx),  BLOCK_OF(HPathTx),
                      BLOCK_OF(LPathRx), BLOCK_OF(LPathTx),  BLOCK_OF(E4Rx),   BLOCK_OF(E4Tx),   BLOCK_OF(E3Rx),
                      BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx),     BLOCK_OF(E2Tx),   BLOCK_OF(E1Rx),   BLOCK_OF(E1Tx),
                      BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx),    BLOCK_OF(Ds2Rx),  BLOCK_OF(Ds2Tx),  BLOCK_OF(Ds1Rx),
                      BLOCK_OF(Ds1Tx),   BLOCK_OF(BertRx),   BLOCK_OF(BertTx), BLOCK_OF(PerfRx), BLOCK_OF(G821Rx),
                      BLOCK_OF(G826Rx),  BLOCK_OF(Sequence), BLOCK_OF(Coupler)})
{
}

CCouplerEngine::CCouplerEngine(SWithoutSomeTransmitters)
    : CHPathRxEngine(1, {BLOCK_OF(GenTx),   BLOCK_OF(OtnRx),  BLOCK_OF(OtnTx), BLOCK_OF(SohTx), BLOCK_OF(HPathTx),
                         BLOCK_OF(LPathRx), BLOCK_OF(E4Rx),   BLOCK_OF(E4Tx),  BLOCK_OF(E3Rx),  BLOCK_OF(E3Tx),
                         BLOCK_OF(E2Rx),    BLOCK_OF(E2Tx),   BLOCK_OF(E1Rx),  BLOCK_OF(E1Tx),  BLOCK_OF(Ds3Rx),
                         BLOCK_OF(Ds3Tx),   BLOCK_OF(Ds2Rx),  BLOCK_OF(Ds2Tx), BLOCK_OF(Ds1Rx), BLOCK_OF(Ds1Tx),
                         BLOCK_OF(BertRx),  BLOCK_OF(Coupler)})
{
}

bool CCouplerEngine::ReceiveE1(int32_t framing)
{
    return Write([framing] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(blocktest::values::HI_2M, 0);
        ppParamRxPdhLoRate[0]->Write(blocktest::values::LO_2M, 0);
        ppParamRx2MFraming[0]->Write(framing, 0);
    });
}

}  // namespace couplertest
