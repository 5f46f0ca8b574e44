// The section receiver's own executables: the expected J0 trace handed to
// the mismatch detectors, the 75-ohm termination of the STM-1 and STM-0
// electrical inputs, the SDH jitter receiver's high-pass filters, and the
// settings whose change invalidates the results.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/blocks/section/SohSamples.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CParameter;
class CResultsExecutable;
class CResultsInvalidator;
class CTermDriver;
class CUint32Driver;
class CUint8ArrayParameter;
class CUint8Parameter;

// The expected J0: the one byte, or the 16-byte frame of the 15 stored
// characters (CCrc7Calc::MakeFrame).
template <typename TSample>
class CRsTimExecOf : public CExecutable {
public:
    CRsTimExecOf(TSample* sample, CUint8ArrayParameter* trace16, CUint8Parameter* trace1, CEnumParameter* length);
    bool Execute() override;

private:
    TSample* m_pSample;
    CUint8ArrayParameter* m_pTrace16;
    CUint8Parameter* m_pTrace1;
    CEnumParameter* m_pLength;
    CRegistration m_registration;
};

class CRsTimExec : public CRsTimExecOf<CStm1RsTimSample> {
public:
    CRsTimExec(CStm1RsTimSample* sample, CUint8ArrayParameter* trace16, CUint8Parameter* trace1,
               CEnumParameter* length);
};

class CRsTimStm16Exec : public CRsTimExecOf<CStm16RsTimSample> {
public:
    CRsTimStm16Exec(CStm16RsTimSample* sample, CUint8ArrayParameter* trace16, CUint8Parameter* trace1,
                    CEnumParameter* length);
};

// Asks for the unbalanced termination as one user of the shared input.
class CTermUserExecutable : public CExecutable {
public:
    bool Execute() override;

protected:
    CTermUserExecutable(CBoolParameter* selected, CTermDriver* driver, int32_t user);

private:
    CBoolParameter* m_pSelected;
    CTermDriver* m_pDriver;
    int32_t m_nUser;
    CRegistration m_registration;
};

class CStm1eTermExecutable : public CTermUserExecutable {
public:
    CStm1eTermExecutable(CBoolParameter* stm1e, CTermDriver* driver);
};

class CStm0TermExecutable : public CTermUserExecutable {
public:
    CStm0TermExecutable(CBoolParameter* stm0e, CTermDriver* driver);
};

// The SDH jitter receiver's filter words, written while the line is SDH.
class CSdhJitFilterExecutable : public CExecutable {
public:
    static const uint32_t kHp1 = 0x1FFDF;
    static const uint32_t kHp2 = 0x1EF86;

    CSdhJitFilterExecutable(CBoolParameter* sdhLine, CUint32Driver* hp1, CUint32Driver* hp2);
    bool Execute() override;

private:
    CBoolParameter* m_pSdhLine;
    CUint32Driver* m_pHp1;
    CUint32Driver* m_pHp2;
    CRegistration m_registration;
};

// One results invalidator per parameter, made in the order given and deleted
// in the reverse one.
class CSohRxInvalidators {
public:
    CSohRxInvalidators(CResultsExecutable* exe, std::initializer_list<CParameter*> parameters);
    ~CSohRxInvalidators();
    CSohRxInvalidators(const CSohRxInvalidators&) = delete;
    CSohRxInvalidators& operator=(const CSohRxInvalidators&) = delete;

private:
    std::vector<CResultsInvalidator*> m_invalidators;
};
