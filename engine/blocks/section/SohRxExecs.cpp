#include "engine/blocks/section/SohRxExecs.h"

#include "engine/blocks/generic/TermDriver.h"
#include "engine/blocks/section/Crc7.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"
#include "engine/measure/ResultsExecutable.h"

// ---- Expected J0

template <typename TSample>
CRsTimExecOf<TSample>::CRsTimExecOf(TSample* sample, CUint8ArrayParameter* trace16, CUint8Parameter* trace1,
                                    CEnumParameter* length)
    : m_pSample(sample), m_pTrace16(trace16), m_pTrace1(trace1), m_pLength(length),
      m_registration(this, {trace16, trace1, length})
{
}

template <typename TSample>
bool CRsTimExecOf<TSample>::Execute()
{
    if (m_pLength->Read(0) == RS_LEN_1BYTE) {
        const uint8_t byte = m_pTrace1->Read(0);
        m_pSample->SetExpected(&byte, 1);
        return true;
    }
    uint8_t frame[CCrc7Calc::kFrameBytes];
    CCrc7Calc::MakeFrame(m_pTrace16, frame);
    m_pSample->SetExpected(frame, CCrc7Calc::kFrameBytes);
    return true;
}

template class CRsTimExecOf<CStm1RsTimSample>;
template class CRsTimExecOf<CStm16RsTimSample>;

CRsTimExec::CRsTimExec(CStm1RsTimSample* sample, CUint8ArrayParameter* trace16, CUint8Parameter* trace1,
                       CEnumParameter* length)
    : CRsTimExecOf(sample, trace16, trace1, length)
{
    setName("CRsTimExec");
}

CRsTimStm16Exec::CRsTimStm16Exec(CStm16RsTimSample* sample, CUint8ArrayParameter* trace16, CUint8Parameter* trace1,
                                 CEnumParameter* length)
    : CRsTimExecOf(sample, trace16, trace1, length)
{
    setName("CRsTimStm16Exec");
}

// ---- Terminations

CTermUserExecutable::CTermUserExecutable(CBoolParameter* selected, CTermDriver* driver, int32_t user)
    : m_pSelected(selected), m_pDriver(driver), m_nUser(user), m_registration(this, {selected})
{
}

bool CTermUserExecutable::Execute()
{
    m_pDriver->Set(static_cast<eTerm>(m_nUser), m_pSelected->Read(0));
    return true;
}

CStm1eTermExecutable::CStm1eTermExecutable(CBoolParameter* stm1e, CTermDriver* driver)
    : CTermUserExecutable(stm1e, driver, TERM_STM1E)
{
    setName("CStm1eTermExecutable");
}

CStm0TermExecutable::CStm0TermExecutable(CBoolParameter* stm0e, CTermDriver* driver)
    : CTermUserExecutable(stm0e, driver, TERM_STM0)
{
    setName("CStm0TermExecutable");
}

// ---- Jitter filters

CSdhJitFilterExecutable::CSdhJitFilterExecutable(CBoolParameter* sdhLine, CUint32Driver* hp1, CUint32Driver* hp2)
    : m_pSdhLine(sdhLine), m_pHp1(hp1), m_pHp2(hp2), m_registration(this, {sdhLine})
{
    setName("CSdhJitFilterExecutable");
}

bool CSdhJitFilterExecutable::Execute()
{
    if (m_pSdhLine->Read(0)) {
        m_pHp1->Set(kHp1);
        m_pHp2->Set(kHp2);
    }
    return true;
}

// ---- Results invalidators

CSohRxInvalidators::CSohRxInvalidators(CResultsExecutable* exe, std::initializer_list<CParameter*> parameters)
{
    for (CParameter* p : parameters)
        m_invalidators.push_back(new CResultsInvalidator(exe, p));
}

CSohRxInvalidators::~CSohRxInvalidators()
{
    for (auto r = m_invalidators.rbegin(); r != m_invalidators.rend(); ++r)
        delete *r;
}
