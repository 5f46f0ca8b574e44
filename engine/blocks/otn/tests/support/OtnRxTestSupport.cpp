#include "engine/blocks/otn/tests/support/OtnRxTestSupport.h"

#include <cstdio>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/tests/support/RcmdLine.h"

namespace otnrxtest {

COtnRxEngine::COtnRxEngine(int instances, int testMode, bool withModule)
    : CBlockEngine(instances, testMode, withModule, {BLOCK_OF(OtnRx)})
{
}

Replies COtnRxEngine::Line(const std::string& line)
{
    return RcmdLine(line);
}

std::string COtnRxEngine::Control(const std::string& line)
{
    std::string answer = Server().Control(line);
    if (!answer.empty() && answer.back() == '\n')
        answer.pop_back();
    return answer;
}

bool COtnRxEngine::SelectOtu1()
{
    constexpr int32_t kOtn = blocktest::values::OTN;
    if (!Transaction({{ppParamRxLine, kOtn}}))
        return false;
    Pass();
    return true;
}

std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace otnrxtest
