/*
 * Extends the transmit test engine to 2 Mbit/s, writing the framing in a second transaction only
 * after the line has been accepted.
 */
#include "engine/blocks/ecarrier/tests/support/E1TxTestSupport.h"

#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/core/Parameter.h"

namespace e1txtest {

CE1TxEngine::CE1TxEngine(int instances) : CETxEngine(instances, {BLOCK_OF(E1Rx), BLOCK_OF(E1Tx)}) {}

bool CE1TxEngine::TransmitE1(int32_t framing, int32_t low)
{
    return TransmitPdh(blocktest::values::HI_2M, low) && Write([framing] { ppParamTx2MFraming[0]->Write(framing, 0); });
}

}  // namespace e1txtest
