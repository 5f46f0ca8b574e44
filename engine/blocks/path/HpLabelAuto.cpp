/*
 * Looks up the C2 label to expect for a received structure and stores it as a calculated value.
 * The five structure inputs trigger the calculation, while the label is only its output. Calculate
 * starts from the label's present value and lets LabelOf replace it, so the same write at the end
 * serves both a new label and an unchanged one.
 */
#include "engine/blocks/path/HpLabelAuto.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

namespace {

enum EPayload { kAnyPayload, kBulkPayload, kMappedPayload };

// One structure with its two labels. The AU type has to match exactly; only the payload column has
// a wildcard.
struct SHpLabel {
    int32_t auType;
    int32_t firstVcType;
    int32_t lastVcType;
    EPayload payload;
    uint8_t sdh;
    uint8_t sonet;
};

const SHpLabel kHpLabels[] = {
#define HP_LABEL(Au, First, Last, Bulk, Sdh, Sonet) {Au, First, Last, Bulk, Sdh, Sonet},
#include "engine/blocks/path/HpLabels.def"
};

}  // namespace

CHpLabelAuto::CHpLabelAuto(CBoolParameter* sonet, CBoolParameter* contains, CBoolParameter* bulk,
                           CEnumParameter* auType, CEnumParameter* vcType, CUint8Parameter* label)
    : CAuto(label), m_pSonet(sonet), m_pContains(contains), m_pBulk(bulk), m_pAuType(auType), m_pVcType(vcType),
      m_registration(this, {sonet, contains, bulk, auType, vcType})
{
}

bool CHpLabelAuto::LabelOf(bool sonet, bool bulk, int32_t auType, int32_t vcType, uint8_t* label)
{
    // The first matching row wins, so the order of HpLabels.def matters where rows overlap.
    for (const SHpLabel& row : kHpLabels) {
        if (row.auType != auType || vcType < row.firstVcType || vcType > row.lastVcType)
            continue;
        if ((row.payload == kBulkPayload && !bulk) || (row.payload == kMappedPayload && bulk))
            continue;
        *label = sonet ? row.sonet : row.sdh;
        return true;
    }
    return false;
}

void CHpLabelAuto::Calculate(uint8_t group)
{
    auto* label = static_cast<CUint8Parameter*>(m_pOutput);
    uint8_t value = label->Read(group);
    // With the flag clear, or with no matching row, value still holds the label read above and is
    // written back unchanged.
    if (m_pContains->ReadNew(group))
        LabelOf(m_pSonet->ReadNew(group), m_pBulk->ReadNew(group), m_pAuType->ReadNew(group), m_pVcType->ReadNew(group),
                &value);
    label->WriteCalc(value, group);
}
