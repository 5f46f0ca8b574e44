#include "engine/blocks/rtd/tests/support/RtdTestSupport.h"

#include <cmath>
#include <limits>

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/rtd/RtdRxResults.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"

namespace rtdtest {

namespace {

constexpr uint16_t kLevel = hpathrxtest::kRx + 0x018;
constexpr uint16_t kPatternStatus = hpathrxtest::kRx + 0xD07;  // bit 1 LSS
constexpr uint16_t kByteStatus = hpathrxtest::kRx + 0xB00;     // bit 1 LSS

float Value(CFloatResult* const* result)
{
    return result[0]->IsValid(0) ? result[0]->Read(0) : std::numeric_limits<float>::quiet_NaN();
}

int Enum(CEnumResult* const* result)
{
    return result[0]->IsValid(0) ? result[0]->Read(0) : -1;
}

}  // namespace

CRtdEngine::CRtdEngine(int instances)
    : CHPathRxEngine(instances,
                     {BLOCK_OF(GenTx),   BLOCK_OF(OtnRx),   BLOCK_OF(OtnTx),  BLOCK_OF(SohTx), BLOCK_OF(HPathTx),
                      BLOCK_OF(LPathRx), BLOCK_OF(LPathTx), BLOCK_OF(E4Rx),   BLOCK_OF(E4Tx),  BLOCK_OF(E3Rx),
                      BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx),    BLOCK_OF(E2Tx),   BLOCK_OF(E1Rx),  BLOCK_OF(E1Tx),
                      BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx),   BLOCK_OF(Ds2Rx),  BLOCK_OF(Ds2Tx), BLOCK_OF(Ds1Rx),
                      BLOCK_OF(Ds1Tx),   BLOCK_OF(BertRx),  BLOCK_OF(BertTx), BLOCK_OF(InjTx), BLOCK_OF(RtdRx)})
{
}

bool CRtdEngine::ReceivePdh(int32_t high, int32_t low)
{
    const bool ok = Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(high, 0);
        ppParamRxPdhLoRate[0]->Write(low, 0);
    });
    // A signal, so that no loss of it hides the pattern.
    Control("poke " + std::to_string(kLevel) + " 0xE8 0x03");
    Pass(2);
    return ok;
}

bool CRtdEngine::ReceiveSdh(int32_t vcType, bool bulk, int32_t rate, int32_t high, int32_t low)
{
    const bool stm0 = rate == blocktest::values::STM0;
    // VC-11 in TU-11 or TU-12 and STM-0 come in an AU-3.
    const bool au3 = stm0 || vcType == VC_TU11_VC11 || vcType == VC_TU12_VC11;
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::SDH, 0);
        ppParamRxPortType[0]->Write(stm0 ? blocktest::values::EL : blocktest::values::OPT, 0);
        ppParamRxSdhRate[0]->Write(rate, 0);
        ppParamRxSdhAuType[0]->Write(au3 ? blocktest::values::AU3 : blocktest::values::AU4, 0);
        ppParamRxSdhVcType[0]->Write(vcType, 0);
        ppParamRxSdhBulk[0]->Write(bulk, 0);
        if (!bulk) {
            ppParamRxPdhHiRate[0]->Write(high, 0);
            ppParamRxPdhLoRate[0]->Write(low, 0);
        }
    });
}

std::string CRtdEngine::Refused(const std::function<void()>& writes)
{
    if (Write(writes))
        return "(accepted)";
    const std::vector<std::string> messages = Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

bool CRtdEngine::Start(bool calibration)
{
    (calibration ? ppRtdCalStatusTrigStart : ppRtdStatusTrigStart)[0]->FireEvent();
    Generic().RunEvents();
    return Running(calibration);
}

bool CRtdEngine::Stop(bool calibration)
{
    (calibration ? ppRtdCalStatusTrigStop : ppRtdStatusTrigStop)[0]->FireEvent();
    Generic().RunEvents();
    return Running(calibration);
}

bool CRtdEngine::Running(bool calibration) const
{
    return (calibration ? ppRtdCalParamMeasure : ppRtdParamMeasure)[0]->Read(0);
}

int CRtdEngine::PassUntil(const std::function<bool()>& condition, int limit)
{
    for (int n = 0; n <= limit; ++n) {
        if (condition())
            return n;
        if (n < limit)
            Pass();
    }
    return -1;
}

uint32_t CRtdEngine::Markers()
{
    // What the engine sent has reached the stand-in.
    Generic().Mark();
    const std::string s = Control("errgen 0 1");
    const size_t at = s.find("starts=");
    return at == std::string::npos ? 0xFFFFFFFFu : static_cast<uint32_t>(std::stoul(s.substr(at + 7)));
}

void CRtdEngine::Lss(bool on)
{
    const std::string value = on ? " 0x02" : " 0x00";
    Control("poke " + std::to_string(kPatternStatus) + value);
    Control("poke " + std::to_string(kByteStatus) + value);
}

float Time()
{
    return Value(ppResultRtdTime);
}

float MaxTime()
{
    return Value(ppResultRtdMaxTime);
}

float MinTime()
{
    return Value(ppResultRtdMinTime);
}

float AveTime()
{
    return Value(ppResultRtdAveTime);
}

int State()
{
    return Enum(ppResultRtdState);
}

int CalState()
{
    return Enum(ppResultRtdCalState);
}

int64_t CalTime()
{
    return ppResultRtdCalTime[0]->IsValid(0) ? static_cast<int64_t>(ppResultRtdCalTime[0]->Read(0)) : -1;
}

}  // namespace rtdtest
