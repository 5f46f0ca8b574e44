#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/blocks/generic/GenTx.h"

namespace lpathtxtest {

namespace {

using SAspect = std::pair<void (*)(int), void (*)()>;

// The generic transmitter's aspects in their order, but for its rules.
const std::vector<SAspect>& GenTxWithoutRules()
{
    static const std::vector<SAspect> aspects = [] {
        std::vector<SAspect> all = {
#define ASPECT(Aspect) {&Aspect##Ctor, &Aspect##Dtor},
#include "engine/blocks/generic/GenTxAspects.def"
        };
        all.erase(std::remove(all.begin(), all.end(), SAspect{&GenTxRulesCtor, &GenTxRulesDtor}), all.end());
        return all;
    }();
    return aspects;
}

void GenTxWithoutRulesCtor(int count)
{
    for (const SAspect& aspect : GenTxWithoutRules())
        aspect.first(count);
}

void GenTxWithoutRulesDtor()
{
    const std::vector<SAspect>& aspects = GenTxWithoutRules();
    for (auto aspect = aspects.rbegin(); aspect != aspects.rend(); ++aspect)
        aspect->second();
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
