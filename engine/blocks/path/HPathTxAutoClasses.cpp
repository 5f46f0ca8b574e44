/*
 * Derives two transmit settings from the signal structure: the C2 byte, by a table search, and the
 * SS bits, by a plain choice on the SONET flag. Each Calculate reads its inputs with ReadNew and
 * stores its result in the output parameter with WriteCalc. The output is not among the registered
 * inputs.
 */
#include "engine/blocks/path/HPathTxAutoClasses.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/core/Parameter.h"

namespace {

// Wildcard for the AU type, bulk and SONET columns; the VC type is matched by its range instead.
constexpr int32_t kAny = -1;

struct SHpTxLabel {
    int32_t firstVcType;
    int32_t lastVcType;
    int32_t auType;
    int32_t bulk;
    int32_t sonet;
    uint8_t c2;
};

const SHpTxLabel kHpTxLabels[] = {
#define HPTX_LABEL(First, Last, Au, Bulk, Sonet, C2) {First, Last, Au, Bulk, Sonet, C2},
#include "engine/blocks/path/HPathTxLabels.def"
#undef HPTX_LABEL
};

bool Matches(int32_t column, int32_t value)
{
    return column == kAny || column == value;
}

}  // namespace

CHpPohAuto::CHpPohAuto(CBoolParameter* sonet, CBoolParameter* bulk, CEnumParameter* vcType, CEnumParameter* auType,
                       CUint8ArrayParameter* poh)
    : CAuto(poh), m_pSonet(sonet), m_pBulk(bulk), m_pVcType(vcType), m_pAuType(auType),
      m_registration(this, {sonet, bulk, vcType, auType})
{
}

bool CHpPohAuto::LabelOf(bool sonet, bool bulk, int32_t vcType, int32_t auType, uint8_t* label)
{
    // The first matching row wins, so a row with wildcards must stand after the more specific rows
    // it overlaps. Both ends of the VC type range are included.
    for (const SHpTxLabel& row : kHpTxLabels) {
        if (vcType < row.firstVcType || vcType > row.lastVcType || !Matches(row.auType, auType) ||
            !Matches(row.bulk, bulk ? 1 : 0) || !Matches(row.sonet, sonet ? 1 : 0))
            continue;
        *label = row.c2;
        return true;
    }
    return false;
}

void CHpPohAuto::Calculate(uint8_t group)
{
    auto* poh = static_cast<CUint8ArrayParameter*>(m_pOutput);
    // Starting from the present C2 means that a structure without a row writes the same value
    // back, because LabelOf leaves its output alone when it returns false.
    uint8_t c2 = poh->ReadNew(HP_POH_C2, group);
    LabelOf(m_pSonet->ReadNew(group), m_pBulk->ReadNew(group), m_pVcType->ReadNew(group), m_pAuType->ReadNew(group),
            &c2);
    poh->WriteCalc(HP_POH_C2, c2, group);
}

CSsBitsAuto::CSsBitsAuto(CBoolParameter* sonet, CEnumParameter* ssBits)
    : CAuto(ssBits), m_pSonet(sonet), m_registration(this, {sonet})
{
}

void CSsBitsAuto::Calculate(uint8_t group)
{
    static_cast<CEnumParameter*>(m_pOutput)->WriteCalc(m_pSonet->ReadNew(group) ? kSonetSsBits : kSdhSsBits, group);
}
