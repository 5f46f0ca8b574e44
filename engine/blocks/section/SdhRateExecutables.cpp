#include "engine/blocks/section/SdhRateExecutables.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"
#include "engine/hw/Port.h"

// ---- CSdhRateExecutable

CSdhRateExecutable::CSdhRateExecutable(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType,
                                       CUint8Driver* driver)
    : m_pLine(line), m_pSdhRate(sdhRate), m_pPortType(portType), m_pDriver(driver),
      m_registration(this, {line, sdhRate, portType})
{
    setName("CSdhRateExecutable");
}

uint8_t CSdhRateExecutable::RateCode(int32_t line, int32_t sdhRate, int32_t portType)
{
    const bool optical = portType == PORT_OPT;
    switch (line) {
    case LINE_OTN: return 6;
    case LINE_SDH:
        switch (sdhRate) {
        case SDH_STM0: return optical ? 2 : 1;
        case SDH_STM1: return optical ? 4 : 3;
        case SDH_STM4: return 5;
        case SDH_STM16: return 6;
        default: return 0;
        }
    default: return 0;
    }
}

bool CSdhRateExecutable::Execute()
{
    const uint8_t code = AnyIndicatorOn() ? 0 : RateCode(m_pLine->Read(0), m_pSdhRate->Read(0), m_pPortType->Read(0));
    m_pDriver->Set(code);
    return true;
}

// ---- Mapping

void CSdhMapDriver::SetMapping(eMappingType mapping)
{
    static const uint8_t kPortValue[] = {0, 0, 1, 1, 3, 2};
    if (mapping >= MAPPING_VC12 && mapping <= MAPPING_VC4_BULK)
        m_pPort->Write(kPortValue[mapping]);
}

CSdhMapExecutable::CSdhMapExecutable(CEnumParameter* vcType, CBoolParameter* bulk, CAbstractSdhMapDriver* driver)
    : m_pVcType(vcType), m_pBulk(bulk), m_pDriver(driver), m_registration(this, {vcType, bulk})
{
    setName("CSdhMapExecutable");
}

bool CSdhMapExecutable::Execute()
{
    const bool bulk = m_pBulk->Read(0);
    switch (m_pVcType->Read(0)) {
    case VC_VC12: m_pDriver->SetMapping(bulk ? MAPPING_VC12_BULK : MAPPING_VC12); break;
    case VC_VC3: m_pDriver->SetMapping(bulk ? MAPPING_VC3_BULK : MAPPING_VC3); break;
    case VC_VC4: m_pDriver->SetMapping(bulk ? MAPPING_VC4_BULK : MAPPING_VC4); break;
    default: break;
    }
    return true;
}

// ---- CSts1BulkExecutable

CSts1BulkExecutable::CSts1BulkExecutable(CBoolParameter* sonet, CBoolParameter* compatibility, CEnumParameter* vcType,
                                         CBoolParameter* bulk, CUint8Driver* driver)
    : m_pSonet(sonet), m_pCompatibility(compatibility), m_pVcType(vcType), m_pBulk(bulk), m_pDriver(driver),
      m_registration(this, {sonet, compatibility, vcType, bulk})
{
    setName("CSts1BulkExecutable");
}

bool CSts1BulkExecutable::Execute()
{
    const bool on = m_pSonet->Read(0) && m_pCompatibility->Read(0) && m_pVcType->Read(0) == VC_VC3 && m_pBulk->Read(0);
    m_pDriver->Set(on);
    return true;
}

// ---- CSdhChanExec

CSdhChanExec::CSdhChanExec(CUint8Driver* stm4Driver, CUint8Driver* stm16Driver, CEnumParameter* sdhRate,
                           CEnumParameter* vcType, CUint8Parameter* stm4Chan, CUint8Parameter* stm16Chan,
                           CUint8Parameter* vc4cChan, bool receive)
    : m_pStm4Driver(stm4Driver), m_pStm16Driver(stm16Driver), m_pSdhRate(sdhRate), m_pVcType(vcType),
      m_pStm4Chan(stm4Chan), m_pStm16Chan(stm16Chan), m_pVc4cChan(vc4cChan), m_bReceive(receive),
      m_registration(this, {sdhRate, vcType, stm4Chan, stm16Chan, vc4cChan})
{
    setName("CSdhChanExec");
}

bool CSdhChanExec::Execute()
{
    const int offset = m_bReceive ? 1 : 3;
    const int32_t vc = m_pVcType->Read(0);
    switch (m_pSdhRate->Read(0)) {
    case SDH_STM4: m_pStm4Driver->Set(static_cast<uint8_t>(vc == VC_VC4_4C ? 0 : m_pStm4Chan->Read(0) - 1)); break;
    case SDH_STM16:
        if (vc == VC_VC4_4C) {
            m_pStm16Driver->Set(static_cast<uint8_t>((m_pVc4cChan->Read(0) + offset - 1) % 4));
            m_pStm4Driver->Set(static_cast<uint8_t>(0));
        } else if (vc == VC_VC4_16C) {
            m_pStm16Driver->Set(static_cast<uint8_t>(offset));
            m_pStm4Driver->Set(static_cast<uint8_t>(0));
        } else {
            const int chan = m_pStm16Chan->Read(0) - 1;
            m_pStm4Driver->Set(static_cast<uint8_t>(chan % 4));
            m_pStm16Driver->Set(static_cast<uint8_t>((chan / 4 + offset) % 4));
        }
        break;
    default: break;  // STM-1 and STM-0 have no channel
    }
    return true;
}
