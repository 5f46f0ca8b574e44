/*
 * The auto rewrites the committed pattern in two stages, first against the line and quick mode,
 * then against the edition's mode. The rule repeats only the mode stage on the newly written
 * pattern. SonetHasDs1 is shared, so both answer the SONET question alike for the same arguments.
 */
#include "engine/blocks/bert/PattType.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

namespace {

bool IsOneOf(int32_t p, std::initializer_list<int32_t> values)
{
    for (int32_t v : values)
        if (p == v)
            return true;
    return false;
}

// The SONET mode carries a DS1: on the line, or inside a DS3 that is not the payload itself.
bool SonetHasDs1(bool inPdh, int32_t hiRate, int32_t loRate)
{
    // HI_45M with LO_1M5 counts as carrying a DS1, HI_45M with LO_45M does not, and any other high
    // rate fails.
    return inPdh && (hiRate == HI_1M5 || (hiRate == HI_45M && loRate != LO_45M));
}

}  // namespace

CPattTypeAuto::CPattTypeAuto(CBoolParameter* inPdh, CEnumParameter* hiRate, CEnumParameter* loRate,
                             CEnumParameter* mode, CBoolParameter* quick, CEnumParameter* pattern)
    : CAuto(pattern), m_pInPdh(inPdh), m_pHiRate(hiRate), m_pLoRate(loRate), m_pMode(mode), m_pQuick(quick),
      m_registration(this, {inPdh, hiRate, loRate, mode, quick})
{
}

void CPattTypeAuto::Calculate(uint8_t g)
{
    auto* pattern = static_cast<CEnumParameter*>(m_pOutput);
    int32_t p = pattern->Read(g);
    const bool inPdh = m_pInPdh->ReadNew(g);
    const int32_t hiRate = m_pHiRate->ReadNew(g);
    // A value outside the pattern table skips every check and is written back unchanged.
    if (p >= 0 && p < kBertPatterns) {
        bool checkMode = true;
        // These patterns face both stages. One already turned into PRBS15 still passes through the
        // mode check, which can only choose PRBS15 again.
        if (IsOneOf(p, {PATT_QRSS, PATT_DALY, PATT_DWORD, PATT_NET55, PATT_OCT55})) {
            if (!inPdh || hiRate == HI_140M)
                p = PATT_PRBS15;
        } else if (!IsOneOf(p, {PATT_3IN24, PATT_1IN8, PATT_2IN8})) {
            // Only the stored words depend on quick mode; they and the remaining patterns then
            // skip the mode check. 3IN24, 1IN8 and 2IN8 miss this branch and get the mode check
            // alone.
            if (p >= PATT_DWORD32_1 && p <= PATT_DWORD32_10 && m_pQuick->ReadNew(g))
                p = PATT_PRBS15;
            checkMode = false;
        }
        if (checkMode) {
            const int32_t mode = m_pMode->ReadNew(g);
            const int32_t loRate = m_pLoRate->ReadNew(g);
            if (mode == WEXA_DS3 && loRate == LO_45M)
                p = PATT_PRBS15;
            else if (mode == WEXA_SONET && !SonetHasDs1(inPdh, hiRate, loRate))
                p = PATT_PRBS15;
        }
    }
    pattern->WriteCalc(p, g);
}

CWexaPattTypeRule::CWexaPattTypeRule(CBoolParameter* bulk, CEnumParameter* hiRate, CEnumParameter* loRate,
                                     CEnumParameter* mode, CEnumParameter* pattern)
    : CRule("Pattern only valid in DS1"), m_pBulk(bulk), m_pHiRate(hiRate), m_pLoRate(loRate), m_pMode(mode),
      m_pPattern(pattern), m_registration(this, {bulk, hiRate, loRate, mode, pattern})
{
}

bool CWexaPattTypeRule::Vote(uint8_t g)
{
    const int32_t p = m_pPattern->ReadNew(g);
    if (!IsOneOf(p, {PATT_3IN24, PATT_QRSS, PATT_DALY, PATT_1IN8, PATT_2IN8, PATT_NET55, PATT_OCT55}))
        return true;
    const int32_t loRate = m_pLoRate->ReadNew(g);
    switch (m_pMode->ReadNew(g)) {
    case WEXA_DS3: return loRate != LO_45M;
    // The rule has no inPdh parameter and passes the opposite of bulk in its place.
    case WEXA_SONET: return SonetHasDs1(!m_pBulk->ReadNew(g), m_pHiRate->ReadNew(g), loRate);
    }
    return true;
}
