#include "engine/blocks/path/LPathTimExec.h"

#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTimExec.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Sample.h"

CLPathTimExec::CLPathTimExec(CBoolArrayCompareSample* sample, CUint8ArrayParameter* trace64,
                             CUint8ArrayParameter* trace16, CEnumParameter* length)
    : m_pSample(sample), m_pTrace64(trace64), m_pTrace16(trace16), m_pLength(length),
      m_registration(this, {trace64, trace16, length})
{
    setName("CLPathTimExec");
}

bool CLPathTimExec::Execute()
{
    uint8_t pattern[CHPathTimExec::kLongBytes];
    const int32_t length = m_pLength->Read(0) == LP_LEN_16BYTES ? HP_LEN_16BYTES : HP_LEN_64BYTES;
    const uint8_t bytes = CHPathTimExec::MakePattern(m_pTrace64, m_pTrace16, length, pattern);
    return m_pSample->SetExpected(pattern, bytes);
}
