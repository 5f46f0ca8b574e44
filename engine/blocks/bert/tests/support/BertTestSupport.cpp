#include "engine/blocks/bert/tests/support/BertTestSupport.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"

namespace berttest {

namespace {

std::vector<SBlock> Blocks(bool injection)
{
    std::vector<SBlock> blocks = {
        BLOCK_OF(GenTx),   BLOCK_OF(OtnRx), BLOCK_OF(OtnTx), BLOCK_OF(SohTx),  BLOCK_OF(HPathTx), BLOCK_OF(LPathRx),
        BLOCK_OF(LPathTx), BLOCK_OF(E4Rx),  BLOCK_OF(E4Tx),  BLOCK_OF(E3Rx),   BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx),
        BLOCK_OF(E2Tx),    BLOCK_OF(E1Rx),  BLOCK_OF(E1Tx),  BLOCK_OF(Ds3Rx),  BLOCK_OF(Ds3Tx),   BLOCK_OF(Ds2Rx),
        BLOCK_OF(Ds2Tx),   BLOCK_OF(Ds1Rx), BLOCK_OF(Ds1Tx), BLOCK_OF(BertRx), BLOCK_OF(BertTx)};
    if (injection)
        blocks.push_back(BLOCK_OF(InjTx));
    return blocks;
}

}  // namespace

CBertEngine::CBertEngine(int instances, bool injection) : CHPathRxEngine(instances, Blocks(injection)) {}

bool CBertEngine::ReceivePdh(int32_t high, int32_t low)
{
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(high, 0);
        ppParamRxPdhLoRate[0]->Write(low, 0);
    });
}

bool CBertEngine::TransmitPdh(int32_t high, int32_t low)
{
    return Write([&] {
        ppParamTxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamTxPdhHiRate[0]->Write(high, 0);
        ppParamTxPdhLoRate[0]->Write(low, 0);
    });
}

bool CBertEngine::ReceiveSdh(int32_t vcType, bool bulk)
{
    return Receive({blocktest::values::STM1, blocktest::values::AU4, vcType, bulk});
}

bool CBertEngine::TransmitSdh(int32_t vcType, bool bulk)
{
    return Write([&] {
        ppParamTxLine[0]->Write(blocktest::values::SDH, 0);
        ppParamTxSdhRate[0]->Write(blocktest::values::STM1, 0);
        ppParamTxSdhVcType[0]->Write(vcType, 0);
        ppParamTxSdhBulk[0]->Write(bulk, 0);
    });
}

std::string CBertEngine::Refused(const std::function<void()>& writes)
{
    if (Write(writes))
        return "(accepted)";
    const std::vector<std::string> messages = Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

std::vector<int> CBertEngine::Bytes(uint64_t mark, uint16_t address)
{
    std::vector<int> bytes;
    for (const std::string& w : Generic().Writes(mark, {address}))
        bytes.push_back(static_cast<int>(std::stoul(w.substr(7), nullptr, 16)));
    return bytes;
}

}  // namespace berttest
