#include "engine/blocks/path/LPathTxAutoClasses.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/core/Parameter.h"

namespace {

struct STuRange {
    int32_t vcType;
    uint32_t largest;
};

const STuRange kTuRanges[] = {
#define TU_RANGE(VcType, Largest) {VcType, Largest},
#include "engine/blocks/path/TuPointerRanges.def"
};

}  // namespace

CLpPohAuto::CLpPohAuto(CBoolParameter* sonet, CBoolParameter* bulk, CUint8ArrayParameter* poh)
    : CAuto(poh), m_pBulk(bulk), m_registration(this, {sonet, bulk})
{
}

void CLpPohAuto::Calculate(uint8_t group)
{
    static_cast<CUint8ArrayParameter*>(m_pOutput)->WriteCalc(LP_POH_V5, m_pBulk->ReadNew(group) ? kV5Bulk : kV5Async,
                                                             group);
}

CLpPohVc3Auto::CLpPohVc3Auto(CBoolParameter* sonet, CBoolParameter* bulk, CEnumParameter* vcType,
                             CUint8ArrayParameter* poh)
    : CAuto(poh), m_pSonet(sonet), m_pBulk(bulk), m_pVcType(vcType), m_registration(this, {sonet, bulk, vcType})
{
}

void CLpPohVc3Auto::Calculate(uint8_t group)
{
    uint8_t c2 = kC2Async;
    if (m_pVcType->ReadNew(group) == VC_VC3 && m_pBulk->ReadNew(group))
        c2 = m_pSonet->ReadNew(group) ? kC2SonetBulk : kC2Bulk;
    static_cast<CUint8ArrayParameter*>(m_pOutput)->WriteCalc(HP_POH_C2, c2, group);
}

CTuNoPtrsAuto::CTuNoPtrsAuto(CEnumParameter* vcType, CUint32Parameter* largest)
    : CAuto(largest), m_pVcType(vcType), m_registration(this, {vcType})
{
}

bool CTuNoPtrsAuto::LargestOf(int32_t vcType, uint32_t* largest)
{
    for (const STuRange& row : kTuRanges) {
        if (row.vcType != vcType)
            continue;
        *largest = row.largest;
        return true;
    }
    return false;
}

void CTuNoPtrsAuto::Calculate(uint8_t group)
{
    auto* largest = static_cast<CUint32Parameter*>(m_pOutput);
    uint32_t value = largest->Read(group);
    LargestOf(m_pVcType->ReadNew(group), &value);
    largest->WriteCalc(value, group);
}

CTuPtrAuto::CTuPtrAuto(CUint32Parameter* largest, CUint32Parameter* value)
    : CAuto(value), m_pLargest(largest), m_registration(this, {largest})
{
}

void CTuPtrAuto::Calculate(uint8_t group)
{
    auto* pointer = static_cast<CUint32Parameter*>(m_pOutput);
    uint32_t value = pointer->Read(group);
    if (m_pLargest->ReadNew(group) < value)
        value = 1;
    pointer->WriteCalc(value, group);
}
