// The line-code executables: while their line is in use, each writes the
// register value of the selected code. The 8M, 34M, 45M and STM-0 receive
// classes write the receiver's 34M line-code register (0 HDB3, 1 AMI, 2 B3ZS,
// 3 AMI at 45M); the others the transmitter's zero-substitution enable or
// the receiver's PDH line-code register (0 AMI, 1 HDB3, 2 B8ZS). Codes the
// class has no value for write nothing.
#pragma once

#include <cstdint>

#include "engine/core/AppliedValues.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Driver;

class CLineCodeExecutable : public CExecutable {
public:
    bool Execute() override;

protected:
    // values[code] for each code (-1: nothing); code null: the line alone,
    // values[0]. repeatMs: the value is sent, and written once more after
    // that wait, which holds the transaction's thread; such an executable
    // writes and waits nothing on the line and code it applied last.
    CLineCodeExecutable(const char* name, CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver,
                        const int16_t* values, int32_t count, unsigned long repeatMs);

private:
    CBoolParameter* m_pLine;
    CEnumParameter* m_pCode;
    CUint8Driver* m_pDriver;
    const int16_t* m_pValues;
    int32_t m_nCount;
    unsigned long m_nRepeatMs;
    CAppliedValues m_applied;
    CRegistration m_registration;
};

// "HDB3" 0, "AMI" 1.
class C8mPdhLineCodeExecutable : public CLineCodeExecutable {
public:
    C8mPdhLineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver);
};

// "HDB3" 0, "AMI" 1.
class C34mPdhLineCodeExecutable : public CLineCodeExecutable {
public:
    C34mPdhLineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver);
};

// "B3ZS" 2, "AMI" 3, each written twice 100 ms apart.
class C45mPdhLineCodeExecutable : public CLineCodeExecutable {
public:
    C45mPdhLineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver);
};

// 2 while the STM-0 electrical input is in use, written twice 100 ms apart.
class CStm0PdhLineCodeExecutable : public CLineCodeExecutable {
public:
    CStm0PdhLineCodeExecutable(CBoolParameter* line, CUint8Driver* driver);
};

// 1 while STM-0 is transmitted.
class CStm0PdhTxLineCodeExecutable : public CLineCodeExecutable {
public:
    CStm0PdhTxLineCodeExecutable(CBoolParameter* line, CUint8Driver* driver);
};

// The zero-substitution code ("HDB3", "B3ZS" or "B8ZS", code 0) 1, "AMI" 0.
class CPdhTxLineCodeExecutable : public CLineCodeExecutable {
public:
    CPdhTxLineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver);
};

// "B8ZS" 2, "AMI" 0.
class C1m5LineCodeExecutable : public CLineCodeExecutable {
public:
    C1m5LineCodeExecutable(CBoolParameter* line, CEnumParameter* code, CUint8Driver* driver);
};
