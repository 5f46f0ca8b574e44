// The codes the receive and transmit hardware take for the chosen line,
// rate, interface and mapping: the SDH framer's rate code, the VC mapping,
// the STS-1 bulk mode, and the STM-4/STM-16 channel selectors. The section
// receive and transmit blocks build them over their own parameters.
#pragma once

#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CEnumParameter;
class CPort8;
class CUint8Driver;
class CUint8Parameter;

// 0 while an alarm indicator is on (an injected LOS); else by line, rate and
// port: PDH 0; SDH STM-0 1 electrical, 2 optical; STM-1 3 electrical, 4
// optical; STM-4 5; STM-16 6; OTN 6.
class CSdhRateExecutable : public CExecWithAlarmsExecutable {
public:
    CSdhRateExecutable(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType, CUint8Driver* driver);
    bool Execute() override;

    static uint8_t RateCode(int32_t line, int32_t sdhRate, int32_t portType);

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pPortType;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

enum eMappingType : int32_t {
    MAPPING_VC12 = 0,
    MAPPING_VC12_BULK = 1,
    MAPPING_VC3 = 2,
    MAPPING_VC3_BULK = 3,
    MAPPING_VC4 = 4,
    MAPPING_VC4_BULK = 5,
};

class CAbstractSdhMapDriver {
public:
    virtual ~CAbstractSdhMapDriver() = default;
    virtual void SetMapping(eMappingType mapping) = 0;
};

// VC-12 0, VC-3 1, VC-4 3, VC-4 bulk 2; other values write nothing.
class CSdhMapDriver : public CAbstractSdhMapDriver {
public:
    explicit CSdhMapDriver(CPort8* port) : m_pPort(port) {}
    void SetMapping(eMappingType mapping) override;

private:
    CPort8* m_pPort;
};

// VC-12, VC-3 and VC-4, with or without bulk; the other containers leave the
// hardware's mapping as it is.
class CSdhMapExecutable : public CExecutable {
public:
    CSdhMapExecutable(CEnumParameter* vcType, CBoolParameter* bulk, CAbstractSdhMapDriver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pBulk;
    CAbstractSdhMapDriver* m_pDriver;
    CRegistration m_registration;
};

// 1 while SONET naming, "STS1:COMP", an STS-1 container and bulk are all in force.
class CSts1BulkExecutable : public CExecutable {
public:
    CSts1BulkExecutable(CBoolParameter* sonet, CBoolParameter* compatibility, CEnumParameter* vcType,
                        CBoolParameter* bulk, CUint8Driver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pSonet;
    CBoolParameter* m_pCompatibility;
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pBulk;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

// The STM-4 and STM-16 channel registers from the hardware channel numbers
// (counted from 1); the STM-16 register is offset by 1 on the receive side
// and by 3 on the transmit side (receive: kChanReceive or kChanTransmit).
constexpr bool kChanReceive = true;
constexpr bool kChanTransmit = false;

class CSdhChanExec : public CExecutable {
public:
    CSdhChanExec(CUint8Driver* stm4Driver, CUint8Driver* stm16Driver, CEnumParameter* sdhRate, CEnumParameter* vcType,
                 CUint8Parameter* stm4Chan, CUint8Parameter* stm16Chan, CUint8Parameter* vc4cChan, bool receive);
    bool Execute() override;

private:
    CUint8Driver* m_pStm4Driver;
    CUint8Driver* m_pStm16Driver;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pVcType;
    CUint8Parameter* m_pStm4Chan;
    CUint8Parameter* m_pStm16Chan;
    CUint8Parameter* m_pVc4cChan;
    bool m_bReceive;
    CRegistration m_registration;
};
