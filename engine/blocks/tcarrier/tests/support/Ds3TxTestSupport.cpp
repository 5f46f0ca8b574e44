#include "engine/blocks/tcarrier/tests/support/Ds3TxTestSupport.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"

namespace ds3txtest {

CDs3TxEngine::CDs3TxEngine(int instances)
    : CETxEngine(instances, {BLOCK_OF(Ds3Rx), BLOCK_OF(Ds3Tx), BLOCK_OF(Ds2Rx), BLOCK_OF(Ds2Tx)})
{
}

bool CDs3TxEngine::Ds3Line(int32_t framing)
{
    using namespace blocktest::values;
    return TransmitPdh(HI_45M, LO_45M) && Write([framing] { ppParamTx45MFraming[0]->Write(framing, 0); });
}

bool CDs3TxEngine::SignalPresent()
{
    return Poke(kRxLevel, 1000, 2);
}

uint16_t CDs3TxEngine::Written16(uint16_t address)
{
    Generic().Traffic(Generic().Mark());
    std::vector<uint8_t> bytes;
    Generic().Server().Module().GetWritten(address, 2, &bytes);
    return bytes.size() == 2 ? static_cast<uint16_t>(bytes[0] | bytes[1] << 8) : 0;
}

std::string CDs3TxEngine::Feac()
{
    Generic().Traffic(Generic().Mark());
    const std::string status = Control("feac 0");
    return status.rfind("ok ", 0) == 0 ? status.substr(3) : status;
}

}  // namespace ds3txtest
