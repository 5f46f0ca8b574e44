#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/blocks/ecarrier/tests/support/PdhEngineSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"

namespace erxtest {

CERxEngine::CERxEngine(int instances) : CERxEngine(instances, {}) {}

CERxEngine::CERxEngine(int instances, std::vector<SBlock> later)
    : CHPathRxEngine(instances, [&later] {
          // Built inside the initializer because the base class needs the whole list before this
          // constructor's body runs.
          std::vector<SBlock> blocks = {BLOCK_OF(LPathRx), BLOCK_OF(E4Rx), BLOCK_OF(E3Rx), BLOCK_OF(E2Rx)};
          blocks.insert(blocks.end(), later.begin(), later.end());
          return blocks;
      }())
{
}

bool CERxEngine::ReceivePdh(int32_t high, int32_t low)
{
    return pdhtest::ReceivePdh(*this, high, low);
}

bool CERxEngine::ReceiveIn140M()
{
    using namespace blocktest::values;
    // The low rate is written only if the STM-1 structure was accepted first.
    return Receive({STM1, AU4, VC4}) && Write([] { ppParamRxPdhLoRate[0]->Write(LO_140M, 0); });
}

bool CERxEngine::Carry34MIn140M(bool with8M)
{
    return ReceiveIn140M() && Write([with8M] {
               ppParamRxContains34m[0]->Write(true, 0);
               ppParamRx34mMuxed[0]->Write(true, 0);
               ppParamRxContains8m[0]->Write(with8M, 0);
               ppParamRx8mMuxed[0]->Write(with8M, 0);
           });
}

bool CERxEngine::Controls(std::initializer_list<std::string> lines)
{
    bool ok = true;
    // Each command runs before ok is tested, so one failure does not keep the later lines from
    // being sent.
    for (const std::string& line : lines)
        ok = Control(line) == "ok" && ok;
    return ok;
}

bool CERxEngine::Poke(uint16_t address, uint32_t value, int bytes)
{
    return pdhtest::Poke(*this, address, value, bytes);
}

std::string CERxEngine::Refused(const std::function<void()>& writes)
{
    return pdhtest::Refused(*this, writes);
}

std::vector<int> CERxEngine::WritesAt(uint64_t mark, uint16_t address)
{
    return pdhtest::WrittenBytes(*this, mark, address);
}

bool CERxEngine::SignalPresent()
{
    // 1000 is 0x03E8, so each level gets 0xE8 at its address and 0x03 at the next.
    return Poke(kPdhLevel, 1000, 2) && Poke(k34MLevel, 1000, 2);
}

namespace {

void Fire(CBoolStatusEvent** event, blocktest::CBlockEngine& engine)
{
    event[0]->FireEvent();
    engine.RunEvents();
}

}  // namespace

void CERxEngine::StartJitter()
{
    Fire(ppJitterMeasStatusTrigStart, Generic());
}

void CERxEngine::StopJitter()
{
    Fire(ppJitterMeasStatusTrigStop, Generic());
}

void CERxEngine::StartPulse()
{
    Fire(ppPulseStatusTrigStart, Generic());
}

bool CERxEngine::MeasurePulse(int input, const std::vector<uint16_t>& points, CEnumResult** verdict)
{
    // Input 1 with points 5 and 7 gives "pulse 0 1 points 0 5 7".
    std::string load = "pulse 0 " + std::to_string(input) + " points 0";
    for (uint16_t v : points)
        load += " " + std::to_string(v);
    if (Control(load) != "ok")
        return false;
    StartPulse();
    for (int pass = 0; pass < 200 && !verdict[0]->IsValid(0); ++pass)
        Pass();
    // True says only that the capture was loaded; after 200 passes the verdict may still be
    // invalid.
    return true;
}

void CERxEngine::RecordWander()
{
    Fire(ppWanderMeasStatusTrigStart, Generic());
    ::testing::internal::CaptureStdout();
    // GoogleTest allows one stdout capture at a time, so the calling test must not hold its own
    // here.
    Pass(12);
    ::testing::internal::GetCapturedStdout();
}

std::string CERxEngine::WanderType(const std::string& name)
{
    std::ifstream in(Generic().ModuleDirectory() + "/mtie-results/" + name + "/type");
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace erxtest
