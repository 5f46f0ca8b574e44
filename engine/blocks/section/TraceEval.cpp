/*
 * Turns a captured trace multiframe so that its text starts at result byte 0. Execute follows the
 * enabling parameter and the length flag, so the form that does not match the trace length is not
 * wanted. Evaluate then either invalidates the results, when an alarm of the inhibit list is on,
 * or finds the frame start and copies from there, wrapping at the end of the sample.
 */
#include "engine/blocks/section/TraceEval.h"

#include "engine/blocks/section/Crc7.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Evaluation.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

namespace {

constexpr uint32_t kShort = 16;
constexpr uint32_t kLong = 64;
constexpr uint8_t kCr = 13;
constexpr uint8_t kLf = 10;

}  // namespace

CContTrace16Eval::CContTrace16Eval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                   CUint8ArrayResult* result, CAbstractUint8ArraySample* sample, uint32_t length,
                                   CBoolParameter* enable, CBoolParameter* lengthFlag)
    : CContUint8ArrayEval(manager, inhibitList, result, sample, length, enable), m_pLengthFlag(lengthFlag),
      m_registration(this, {lengthFlag})
{
    setName("CContTrace16Eval");
}

bool CContTrace16Eval::Execute()
{
    const bool on = m_pEnable == nullptr || m_pEnable->Read(0);
    FollowWanted(on && (m_pLengthFlag == nullptr || m_pLengthFlag->Read(0)));
    return true;
}

void CContTrace16Eval::Evaluate()
{
    if (IsInhibited(m_ppInhibitList)) {
        InvalidateResults();
        return;
    }
    // Without a marker start stays 16, which the modulo turns into 0, so the capture is copied
    // unturned. A marker at 11 gives start 12: bytes 12 to 15 come first, then 0 to 10.
    uint32_t start = kShort;
    for (uint32_t p = 0; p < kShort; ++p) {
        if (m_pSample->Read(p) & CCrc7Calc::kFrameMarker) {
            start = p + 1;
            break;
        }
    }
    for (uint32_t j = 0; j < kShort - 1; ++j)
        m_pResult->Write(j, m_pSample->Read((start + j) % kShort), 0);
}

CContTrace64Eval::CContTrace64Eval(CEvaluationManager* manager, CAlarmResult* const* inhibitList,
                                   CUint8ArrayResult* result, CAbstractUint8ArraySample* sample, uint32_t length,
                                   CBoolParameter* enable, CBoolParameter* lengthFlag)
    : CContUint8ArrayEval(manager, inhibitList, result, sample, length, enable), m_pLengthFlag(lengthFlag),
      m_registration(this, {lengthFlag})
{
    setName("CContTrace64Eval");
}

bool CContTrace64Eval::Execute()
{
    const bool on = m_pEnable == nullptr || m_pEnable->Read(0);
    // Unlike in the 16-byte form, lengthFlag must not be null here.
    FollowWanted(on && m_pLengthFlag->Read(0));
    return true;
}

void CContTrace64Eval::Evaluate()
{
    if (IsInhibited(m_ppInhibitList)) {
        InvalidateResults();
        return;
    }
    uint32_t start = kLong - 1;
    // CR at 10 and LF at 11 give start 12, so the pair lands in result bytes 62 and 63.
    for (uint32_t p = 0; p + 1 < kLong; ++p) {
        if (m_pSample->Read(p) == kCr && m_pSample->Read(p + 1) == kLf) {
            start = p + 2;
            break;
        }
    }
    for (uint32_t j = 0; j < kLong; ++j)
        m_pResult->Write(j, m_pSample->Read((start + j) % kLong), 0);
}
