/*
 * Turns the stored trace characters into the byte pattern that the received J1 is compared with,
 * and hands it to the sample. The registration names both traces and the length setting as inputs.
 * Execute builds the pattern in a local buffer through the static MakePattern, which keeps no
 * state, and returns what SetExpected returns.
 */
#include "engine/blocks/path/HPathTimExec.h"

#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/section/Crc7.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Sample.h"

namespace {

constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kLf = 0x0A;

}  // namespace

CHPathTimExec::CHPathTimExec(CBoolArrayCompareSample* sample, CUint8ArrayParameter* trace64,
                             CUint8ArrayParameter* trace16, CEnumParameter* length)
    : m_pSample(sample), m_pTrace64(trace64), m_pTrace16(trace16), m_pLength(length),
      m_registration(this, {trace64, trace16, length})
{
    setName("CHPathTimExec");
}

uint8_t CHPathTimExec::MakePattern(const CUint8ArrayParameter* trace64, const CUint8ArrayParameter* trace16,
                                   int32_t length, uint8_t* pattern)
{
    // Any length setting other than HP_LEN_16BYTES takes the long form, so pattern must have room
    // for kLongBytes whatever the setting is.
    if (length == HP_LEN_16BYTES) {
        CCrc7Calc::MakeFrame(trace16, pattern);
        return CCrc7Calc::kFrameBytes;
    }
    // 62 characters fill places 0 to 61, which leaves 62 for CR and 63 for LF.
    trace64->Read(pattern, kLongBytes - 2, 0);
    pattern[kLongBytes - 2] = kCr;
    pattern[kLongBytes - 1] = kLf;
    return kLongBytes;
}

bool CHPathTimExec::Execute()
{
    uint8_t pattern[kLongBytes];
    const uint8_t length = MakePattern(m_pTrace64, m_pTrace16, m_pLength->Read(0), pattern);
    return m_pSample->SetExpected(pattern, length);
}
