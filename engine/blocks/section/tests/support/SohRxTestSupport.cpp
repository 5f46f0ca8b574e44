#include "engine/blocks/section/tests/support/SohRxTestSupport.h"

#include <utility>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"

namespace sohrxtest {

namespace {

// Both instances on their own port sets.
constexpr int kDualTestMode = 2;

std::vector<SBlock> WithSohRx(std::vector<SBlock> blocks)
{
    blocks.push_back(BLOCK_OF(SohRx));
    return blocks;
}

}  // namespace

CSohRxEngine::CSohRxEngine(int instances, std::vector<SBlock> blocks)
    : m_engine(instances, instances > 1 ? kDualTestMode : 0, true, WithSohRx(std::move(blocks)))
{
}

std::string CSohRxEngine::Control(const std::string& line)
{
    std::string answer = m_engine.Server().Control(line);
    if (!answer.empty() && answer.back() == '\n')
        answer.pop_back();
    const size_t cut = answer.rfind('\n');
    return cut == std::string::npos ? answer : answer.substr(cut + 1);
}

bool CSohRxEngine::Write(const std::function<void()>& writes)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    writes();
    return transaction.Commit();
}

bool CSohRxEngine::Receive(int32_t rate, int32_t port)
{
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::SDH, 0);
        ppParamRxSdhRate[0]->Write(rate, 0);
        ppParamRxPortType[0]->Write(port, 0);
    });
}

namespace {

void Fire(CBoolStatusEvent** event, blocktest::CBlockEngine& engine)
{
    event[0]->FireEvent();
    engine.RunEvents();
}

}  // namespace

void CSohRxEngine::StartMeasurement()
{
    Fire(ppStatusTrigStart, m_engine);
}

void CSohRxEngine::StopMeasurement()
{
    Fire(ppStatusTrigStop, m_engine);
}

void CSohRxEngine::StartByteCapture()
{
    Fire(ppByteCapStatusTrigStart, m_engine);
}

void CSohRxEngine::StopByteCapture()
{
    Fire(ppByteCapStatusTrigStop, m_engine);
}

}  // namespace sohrxtest
