// The received trace as the pages and the remote interface show it: the
// capture of one multiframe, turned to start at the multiframe start and
// copied into a byte-array result every tick. Neither checks the CRC-7 nor
// waits for a stable trace; a mismatch is the mismatch samples' to decide.
#pragma once

#include "engine/core/Registration.h"
#include "engine/measure/ArrayEval.h"

// The 16-byte form: the frame-start byte (top bit set) is dropped and the 15
// characters after it are written to result bytes 0 to 14.
class CContTrace16Eval : public CContUint8ArrayEval {
public:
    // lengthFlag may be null: then the enabling parameter alone decides.
    CContTrace16Eval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint8ArrayResult* result,
                     CAbstractUint8ArraySample* sample, uint32_t length, CBoolParameter* enable,
                     CBoolParameter* lengthFlag);

    bool Execute() override;
    void Evaluate() override;

private:
    CBoolParameter* m_pLengthFlag;
    CRegistration m_registration;
};

// The 64-byte form: 62 characters ended by CR LF, written from the byte after
// the pair, so CR LF come last.
class CContTrace64Eval : public CContUint8ArrayEval {
public:
    CContTrace64Eval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint8ArrayResult* result,
                     CAbstractUint8ArraySample* sample, uint32_t length, CBoolParameter* enable,
                     CBoolParameter* lengthFlag);

    bool Execute() override;
    void Evaluate() override;

private:
    CBoolParameter* m_pLengthFlag;
    CRegistration m_registration;
};
