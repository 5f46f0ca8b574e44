#include "engine/blocks/path/LpLabelAuto.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

namespace {

constexpr int32_t kAnyVcType = -1;

struct SLpLabel {
    int32_t vcType;
    uint8_t mapped;
    uint8_t bulk;
};

const SLpLabel kLpLabels[] = {
#define LP_LABEL(VcType, Mapped, Bulk) {VcType, Mapped, Bulk},
#include "engine/blocks/path/LpLabels.def"
};

}  // namespace

CLpLabelAuto::CLpLabelAuto(CBoolParameter* lp, CBoolParameter* bulk, CEnumParameter* vcType, CUint8Parameter* label)
    : CAuto(label), m_pLp(lp), m_pBulk(bulk), m_pVcType(vcType), m_registration(this, {lp, bulk, vcType})
{
}

uint8_t CLpLabelAuto::LabelOf(int32_t vcType, bool bulk)
{
    for (const SLpLabel& row : kLpLabels) {
        if (row.vcType == vcType || row.vcType == kAnyVcType)
            return bulk ? row.bulk : row.mapped;
    }
    return 0;
}

void CLpLabelAuto::Calculate(uint8_t group)
{
    auto* label = static_cast<CUint8Parameter*>(m_pOutput);
    uint8_t value = label->Read(group);
    if (m_pLp->ReadNew(group))
        value = LabelOf(m_pVcType->ReadNew(group), m_pBulk->ReadNew(group));
    label->WriteCalc(value, group);
}

CLpLabelMaxAuto::CLpLabelMaxAuto(CBoolParameter* multiframe, CUint8Parameter* limit)
    : CAuto(limit), m_pMultiframe(multiframe), m_registration(this, {multiframe})
{
}

void CLpLabelMaxAuto::Calculate(uint8_t group)
{
    static_cast<CUint8Parameter*>(m_pOutput)->WriteCalc(m_pMultiframe->ReadNew(group) ? kV5LabelMax : kC2LabelMax,
                                                        group);
}
