#include "engine/blocks/generic/LineCodeExecutables.h"

#include "engine/core/Parameter.h"
#include "engine/core/Thread.h"
#include "engine/hw/Driver.h"

namespace {

// The settling time of the 45M and STM-0 line interfaces.
constexpr unsigned long kSettleMs = 100;

const int16_t k8mValues[] = {0, 1};
const int16_t k34mValues[] = {0, 1};
const int16_t k45mValues[] = {2, 3};
const int16_t kStm0Values[] = {2};
const int16_t kStm0TxValues[] = {1};
const int16_t kPdhTxValues[] = {1, 0};
const int16_t k1m5Values[] = {2, 0};

template <size_t N>
constexpr int32_t Count(const int16_t (&)[N])
{
    return static_cast<int32_t>(N);
}

}  // namespace

CLineCodeExecutable::CLineCodeExecutable(const char* name, CBoolParameter* line, CEnumParameter* code,
                                         CUint8Driver* driver, const int16_t* values, int32_t count,
                                         unsigned long repeatMs)
    : m_pLine(line), m_pCode(code), m_pDriver(driver), m_pValues(values), m_nCount(count), m_nRepeatMs(repeatMs),
      m_registration(this, {line, code})
{
    setName(name);
}

bool CLineCodeExecutable::Execute()
{
    const bool line = m_pLine->Read(0);
    const int32_t code = m_pCode != nullptr ? m_pCode->Read(0) : 0;
    if (m_nRepeatMs != 0 &&
        m_applied.Unchanged(line ? std::vector<double>{1, static_cast<double>(code)} : std::vector<double>{}))
        return true;
    if (!line)
        return true;
    if (code < 0 || code >= m_nCount || m_pValues[code] < 0)
        return true;
    const uint8_t value = static_cast<uint8_t>(m_pValues[code]);
    m_pDriver->Set(value);
    if (m_nRepeatMs != 0) {
        // The first write must reach the line interface before the wait.
        m_pDriver->SendNow();
        CThread::Sleep(m_nRepeatMs);
        m_pDriver->Set(value);
    }
    return true;
}

C8mPdhLineCodeExecutable::C8mPdhLineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver)
    : CLineCodeExecutable("C8mPdhLineCodeExecutable", line, code, driver, k8mValues, Count(k8mValues), 0)
{
}

C34mPdhLineCodeExecutable::C34mPdhLineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver)
    : CLineCodeExecutable("C34mPdhLineCodeExecutable", line, code, driver, k34mValues, Count(k34mValues), 0)
{
}

C45mPdhLineCodeExecutable::C45mPdhLineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver)
    : CLineCodeExecutable("C45mPdhLineCodeExecutable", line, code, driver, k45mValues, Count(k45mValues), kSettleMs)
{
}

CStm0PdhLineCodeExecutable::CStm0PdhLineCodeExecutable(CBoolParameter* line, CUint8Driver* driver)
    : CLineCodeExecutable("CStm0PdhLineCodeExecutable", line, nullptr, driver, kStm0Values, Count(kStm0Values),
                          kSettleMs)
{
}

CStm0PdhTxLineCodeExecutable::CStm0PdhTxLineCodeExecutable(CBoolParameter* line, CUint8Driver* driver)
    : CLineCodeExecutable("CStm0PdhTxLineCodeExecutable", line, nullptr, driver, kStm0TxValues, Count(kStm0TxValues), 0)
{
}

CPdhTxLineCodeExecutable::CPdhTxLineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver)
    : CLineCodeExecutable("CPdhTxLineCodeExecutable", line, code, driver, kPdhTxValues, Count(kPdhTxValues), 0)
{
}

C1m5LineCodeExecutable::C1m5LineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver)
    : CLineCodeExecutable("C1m5LineCodeExecutable", line, code, driver, k1m5Values, Count(k1m5Values), 0)
{
}
