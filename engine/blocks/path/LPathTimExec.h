// The expected J2 (or low-order J1) of an LP-TIM sample: the frames of the
// high-order trace (CHPathTimExec::MakePattern). Each container's sample
// gets it whatever container is selected; it is handed over through the
// sample's SetExpected, which waits for the sample manager's pass.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolArrayCompareSample;
class CEnumParameter;
class CUint8ArrayParameter;

class CLPathTimExec : public CExecutable {
public:
    CLPathTimExec(CBoolArrayCompareSample* sample, CUint8ArrayParameter* trace64, CUint8ArrayParameter* trace16,
                  CEnumParameter* length);
    bool Execute() override;

private:
    CBoolArrayCompareSample* m_pSample;
    CUint8ArrayParameter* m_pTrace64;
    CUint8ArrayParameter* m_pTrace16;
    CEnumParameter* m_pLength;
    CRegistration m_registration;
};
