#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/blocks/generic/GenTx.h"

namespace lpathtxtest {

namespace {

using SStep = std::pair<void (*)(int), void (*)()>;

// The generic transmitter's steps in their order, but for its rules.
const std::vector<SStep>& GenTxWithoutRules()
{
    static const std::vector<SStep> steps = [] {
        std::vector<SStep> all = {
#define BUILD_STEP(Step) {&Step##Ctor, &Step##Dtor},
#include "engine/blocks/generic/GenTxSteps.def"
        };
        all.erase(std::remove(all.begin(), all.end(), SStep{&GenTxRulesCtor, &GenTxRulesDtor}), all.end());
        return all;
    }();
    return steps;
}

void GenTxWithoutRulesCtor(int count)
{
    for (const SStep& step : GenTxWithoutRules())
        step.first(count);
}

void GenTxWithoutRulesDtor()
{
    const std::vector<SStep>& steps = GenTxWithoutRules();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        step->second();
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
