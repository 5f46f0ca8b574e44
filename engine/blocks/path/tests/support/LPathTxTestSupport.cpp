#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"

#include "engine/blocks/generic/GenTx.h"

namespace lpathtxtest {

namespace {

void GenTxWithoutRulesCtor(int count)
{
    GenTxDriversCtor(count);
    GenTxParamsCtor(count);
    GenTxAutosCtor(count);
    GenTxExecutablesCtor(count);
    GenTxRemoteCtor(count);
}

void GenTxWithoutRulesDtor()
{
    GenTxRemoteDtor();
    GenTxExecutablesDtor();
    GenTxAutosDtor();
    GenTxParamsDtor();
    GenTxDriversDtor();
}

std::vector<SBlock> Blocks(bool withTxRules)
{
    std::vector<SBlock> blocks{BLOCK_OF(LPathRx), BLOCK_OF(LPathTx)};
    if (!withTxRules)
        blocks.push_back(SBlock{EBlock::GenTx, &GenTxWithoutRulesCtor, &GenTxWithoutRulesDtor});
    return blocks;
}

}  // namespace

CLPathTxEngine::CLPathTxEngine(int instances, bool withTxRules) : CHPathTxEngine(instances, Blocks(withTxRules)) {}

}  // namespace lpathtxtest
