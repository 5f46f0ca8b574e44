// Cost of one transaction that changes the transmit structure: instance 0's
// optical SDH line switched between STM-1 and STM-4 (a VC-4 on an AU-4),
// one commit per iteration with every block's autos, rules and executables,
// against the USB server stand-in (in-process, clock frozen). Argument 0:
// every block but injection; 1: with injection, whose layer, type, rate and
// internal-number autos and structure rules run in each such transaction.
//   cpu time   processor time of one transaction
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/blocks/BlockBench.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

std::vector<SBlock> Blocks(bool injection)
{
    std::vector<SBlock> blocks = AllBlocks();
    if (!injection)
        blocks.erase(
            std::remove_if(blocks.begin(), blocks.end(), [](const SBlock& b) { return b.block == EBlock::InjTx; }),
            blocks.end());
    return blocks;
}

bool Transmit(int32_t rate)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamTxSdhRate[0]->Write(rate, 0);
    return transaction.Commit();
}

void BM_InjTxRateChange(benchmark::State& state)
{
    blockbench::CBlockBench bench("inj", Blocks(state.range(0) != 0));
    if (!bench.Ready(state))
        return;
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTxLine[0]->Write(LINE_SDH, 0);
        ppParamTxPortType[0]->Write(PORT_OPT, 0);
        ppParamTxSdhRate[0]->Write(SDH_STM1, 0);
        ppParamTxSdhAuType[0]->Write(AU_TYPE_AU4, 0);
        ppParamTxSdhVcType[0]->Write(VC_VC4, 0);
        if (!transaction.Commit()) {
            state.SkipWithError("the SDH line was refused");
            return;
        }
    }
    bool stm4 = false;
    for (auto _ : state) {
        stm4 = !stm4;
        if (!Transmit(stm4 ? SDH_STM4 : SDH_STM1)) {
            state.SkipWithError("the rate change was refused");
            return;
        }
    }
}

BENCHMARK(BM_InjTxRateChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
