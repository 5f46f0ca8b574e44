#include "engine/blocks/generic/StructureExecutables.h"

#include <mutex>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

namespace {

constexpr uint8_t kNoPdh = 0;
constexpr uint8_t kNoSdh = 7;
constexpr uint8_t kNotBulk = 0;

uint8_t PdhMode(int32_t hiRate, int32_t loRate, bool alarm)
{
    switch (hiRate) {
    case HI_2M: return 2;
    case HI_34M:
        if (loRate == LO_34M || alarm)
            return 4;
        return loRate == LO_8M ? 8 : 7;
    case HI_140M: return 10;
    case HI_1M5: return 1;
    case HI_45M: return loRate == LO_45M ? 5 : 9;
    case HI_8M: return loRate == LO_8M ? 3 : 6;
    default: return kNoPdh;
    }
}

uint8_t BulkMode(int32_t vcType)
{
    switch (vcType) {
    case VC_TU11_VC11:
    case VC_TU12_VC11: return 1;
    case VC_VC12: return 2;
    case VC_VC3: return 3;
    case VC_VC4: return 4;
    case VC_VC4_4C: return 5;
    case VC_VC4_16C: return 6;
    default: return kNoSdh;
    }
}

}  // namespace

CPdhModeExecutable::CPdhModeExecutable(CBoolParameter* containsPdh, CEnumParameter* hiRate, CEnumParameter* loRate,
                                       CUint8Driver* driver)
    : m_pContainsPdh(containsPdh), m_pHiRate(hiRate), m_pLoRate(loRate), m_pDriver(driver),
      m_registration(this, {containsPdh, hiRate, loRate})
{
    setName("CPdhModeExecutable");
}

bool CPdhModeExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const bool alarm = AnyIndicatorOn();
    m_pDriver->Set(m_pContainsPdh->Read(0) ? PdhMode(m_pHiRate->Read(0), m_pLoRate->Read(0), alarm) : kNoPdh);
    return true;
}

CBulkExecutable::CBulkExecutable(CBoolParameter* containsSdh, CBoolParameter* bulk, CEnumParameter* vcType,
                                 CUint8Driver* driver)
    : m_pContainsSdh(containsSdh), m_pBulk(bulk), m_pVcType(vcType), m_pDriver(driver),
      m_registration(this, {containsSdh, bulk, vcType})
{
    setName("CBulkExecutable");
}

bool CBulkExecutable::Execute()
{
    uint8_t mode = kNoSdh;
    if (m_pContainsSdh->Read(0))
        mode = m_pBulk->Read(0) ? BulkMode(m_pVcType->Read(0)) : kNotBulk;
    m_pDriver->Set(mode);
    return true;
}
