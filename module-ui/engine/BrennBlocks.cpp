#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohTx.h"
#include "module-ui/engine/BrennEngine.h"

// Each block's construction call goes here, in this order, for all instances
// at once: later blocks look up what earlier ones put into the pp arrays (the
// coupler refers to the generic and OTN parameters, G.829 precedes M.2100,
// injection follows the performance and protection blocks).
//
//   GenRx GenTx OtnRx OtnTx SohRx SohTx HPathRx HPathTx LPathRx LPathTx
//   E4Rx E4Tx E3Rx E3Tx E2Rx E2Tx E1Rx E1Tx Ds3Rx Ds3Tx Ds2Rx Ds2Tx Ds1Rx Ds1Tx
//   BertRx BertTx PerfRx G821Rx G826Rx G828Rx G829Rx M2100Rx M2101Rx
//   ApsRx TcmRx InjTx RtdRx Sequence Coupler
void CBrennEngine::BuildBlocks(int instances)
{
    GenRxCtor(instances);
    GenTxCtor(instances);
    OtnRxCtor(instances);
    OtnTxCtor(instances);
    SohRxCtor(instances);
    SohTxCtor(instances);
}

// The reverse order: a later block's autos and rules sit on an earlier
// block's parameters and must be gone before those are.
void CBrennEngine::TearDownBlocks()
{
    SohTxDtor();
    SohRxDtor();
    OtnTxDtor();
    OtnRxDtor();
    GenTxDtor();
    GenRxDtor();
}
