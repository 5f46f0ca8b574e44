/*
 * Derives the settings of a signal's structure that follow from other settings. An auto registers
 * for its inputs; Calculate takes them with ReadNew, takes its own target with Read where the
 * present value matters, and finishes with one WriteCalc for the group. A present value that is
 * still possible is mostly kept, and an impossible one replaced. Results feed further autos, as
 * from container type to bulk, high rate and low rate. The CTx classes add a flag that overrides
 * the normal rule with a source parameter or a fixed false.
 */
#include "engine/blocks/generic/GenRxAutos.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"

CPortTypeAuto::CPortTypeAuto(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType)
    : CAuto(portType), m_pLine(line), m_pSdhRate(sdhRate), m_pPortType(portType), m_registration(this, {line, sdhRate})
{
}

void CPortTypeAuto::Calculate(uint8_t group)
{
    // Starting from the present port keeps the choice wherever the line does not settle it: at
    // STM-1 outside the jitter test mode either port stays, while STM-4 forces PORT_OPT.
    int32_t port = m_pPortType->Read(group);
    switch (m_pLine->ReadNew(group)) {
    case LINE_OTN: port = PORT_OPT; break;
    case LINE_PDH: port = PORT_EL; break;
    case LINE_SDH: {
        // An electrical STM-0 or STM-1 is possible; the faster rates are optical.
        const int32_t rate = m_pSdhRate->ReadNew(group);
        if (g_nTestMode == kJitterTestMode || (rate != SDH_STM0 && rate != SDH_STM1))
            port = PORT_OPT;
        break;
    }
    default: break;
    }
    m_pPortType->WriteCalc(port, group);
}

CPdhAuto::CPdhAuto(CEnumParameter* line, CBoolParameter* bulk, CEnumParameter* otnMapping, CBoolParameter* containsPdh)
    : CAuto(containsPdh), m_pLine(line), m_pBulk(bulk), m_pOtnMapping(otnMapping), m_pContainsPdh(containsPdh),
      m_registration(this, {line, bulk, otnMapping})
{
}

// Bulk counts on SDH and OTN lines alone. A PDH line, like a line value outside the cases, gives
// true even with bulk set.
void CPdhAuto::Calculate(uint8_t group)
{
    const bool bulk = m_pBulk->ReadNew(group);
    bool pdh = true;
    switch (m_pLine->ReadNew(group)) {
    case LINE_SDH: pdh = !bulk; break;
    case LINE_OTN: pdh = m_pOtnMapping->ReadNew(group) != OTN_MAP_PRBS && !bulk; break;
    default: break;
    }
    m_pContainsPdh->WriteCalc(pdh, group);
}

CSdhContainsAuto::CSdhContainsAuto(CEnumParameter* line, CEnumParameter* otnMapping, CBoolParameter* containsSdh)
    : CAuto(containsSdh), m_pLine(line), m_pOtnMapping(otnMapping), m_pContainsSdh(containsSdh),
      m_registration(this, {line, otnMapping})
{
}

void CSdhContainsAuto::Calculate(uint8_t group)
{
    const int32_t line = m_pLine->ReadNew(group);
    // The mapping matters on an OTN line alone; on an SDH line the answer is true whatever the
    // mapping holds.
    const int32_t mapping = m_pOtnMapping->ReadNew(group);
    const bool sdh = line == LINE_SDH || (line == LINE_OTN && (mapping == OTN_MAP_SYNC || mapping == OTN_MAP_ASYNC));
    m_pContainsSdh->WriteCalc(sdh, group);
}

CAuIntAuto::CAuIntAuto(CBoolParameter* containsSdh, CBoolParameter* sonetMode, CEnumParameter* auType,
                       CEnumParameter* vcType, CEnumParameter* auTypeInt)
    : CAuto(auTypeInt), m_pContainsSdh(containsSdh), m_pSonetMode(sonetMode), m_pAuType(auType), m_pVcType(vcType),
      m_pAuTypeInt(auTypeInt), m_registration(this, {containsSdh, sonetMode, vcType, auType})
{
}

void CAuIntAuto::Calculate(uint8_t group)
{
    // Without SDH the last internal type stays. In SONET mode the chosen AU type is ignored and
    // the container decides: VC_VC3 gives AU_TYPE_AU3, VC_VC4_4C gives AU_TYPE_AU4.
    int32_t au = m_pAuTypeInt->Read(group);
    if (m_pContainsSdh->ReadNew(group)) {
        if (m_pSonetMode->ReadNew(group)) {
            // SONET: STS-3c and above ride in an AU-4, the rest in AU-3s.
            const int32_t vc = m_pVcType->ReadNew(group);
            au = (vc == VC_VC4 || vc == VC_VC4_4C || vc == VC_VC4_16C) ? AU_TYPE_AU4 : AU_TYPE_AU3;
        } else {
            au = m_pAuType->ReadNew(group);
        }
    }
    m_pAuTypeInt->WriteCalc(au, group);
}

CAuAuto::CAuAuto(CBoolParameter* containsSdh, CEnumParameter* sdhRate, CEnumParameter* auType)
    : CAuto(auType), m_pContainsSdh(containsSdh), m_pSdhRate(sdhRate), m_pAuType(auType),
      m_registration(this, {containsSdh, sdhRate})
{
}

void CAuAuto::Calculate(uint8_t group)
{
    int32_t au = m_pAuType->Read(group);
    // STM-0 has no room for an AU-4, so the type is forced there; at the other rates the present
    // choice stands.
    if (m_pContainsSdh->ReadNew(group) && m_pSdhRate->ReadNew(group) == SDH_STM0)
        au = AU_TYPE_AU3;
    m_pAuType->WriteCalc(au, group);
}

CVcAuto::CVcAuto(CBoolParameter* containsSdh, CBoolParameter* sonetMode, CBoolParameter* quickBert,
                 CEnumParameter* auType, CEnumParameter* vcType, CEnumParameter* sdhRate)
    : CAuto(vcType), m_pContainsSdh(containsSdh), m_pSonetMode(sonetMode), m_pQuickBert(quickBert), m_pAuType(auType),
      m_pVcType(vcType), m_pSdhRate(sdhRate), m_registration(this, {containsSdh, sonetMode, quickBert, auType, sdhRate})
{
}

void CVcAuto::Calculate(uint8_t group)
{
    // Contains-SDH only triggers the step; its value is not looked at.
    const bool sonet = m_pSonetMode->ReadNew(group);
    const bool quickBert = m_pQuickBert->ReadNew(group);
    // SONET passes whatever the AU type says, because in that mode CAuIntAuto takes the internal
    // AU type from the container and not from this parameter.
    const bool au4OrSonet = m_pAuType->ReadNew(group) == AU_TYPE_AU4 || sonet;
    const int32_t rate = m_pSdhRate->ReadNew(group);
    int32_t vc = m_pVcType->Read(group);
    // A container the rate or AU type cannot carry steps down until one fits.
    for (bool again = true; again;) {
        // Another pass is asked for just after a step down from one of the VC4 sizes, and steps
        // never lead back up, so the loop ends after four passes at most. VC_VC4_16C at STM-4 with
        // AU-4 becomes VC_VC4_4C and stays. At STM-1 with AU-3 and no SONET it goes through
        // VC_VC4_4C and VC_VC4 to VC_VC3.
        again = false;
        switch (vc) {
        case VC_TU11_VC11:
            // With AU-4 this container is accepted in SONET mode alone. Quick BERT replaces it in
            // either mode, as it does the other containers below VC3.
            if (!sonet && m_pAuType->ReadNew(group) == AU_TYPE_AU4)
                vc = VC_VC3;
            if (quickBert)
                vc = VC_VC3;
            break;
        // This value is not kept by the rule: it turns into VC_VC3 for quick BERT and into
        // VC_TU11_VC11 otherwise.
        case VC_TU12_VC11: vc = quickBert ? VC_VC3 : VC_TU11_VC11; break;
        case VC_VC12:
            if (quickBert)
                vc = VC_VC3;
            break;
        case VC_VC4:
            if (!((rate == SDH_STM1 || rate == SDH_STM4 || rate == SDH_STM16) && au4OrSonet)) {
                vc = VC_VC3;
                again = true;
            }
            break;
        case VC_VC4_4C:
            if (!((rate == SDH_STM4 || rate == SDH_STM16) && au4OrSonet)) {
                vc = VC_VC4;
                again = true;
            }
            break;
        case VC_VC4_16C:
            if (!(rate == SDH_STM16 && au4OrSonet)) {
                vc = VC_VC4_4C;
                again = true;
            }
            break;
        default: break;  // VC3 and values outside the table stay
        }
    }
    m_pVcType->WriteCalc(vc, group);
}

CHiRateAuto::CHiRateAuto(CBoolParameter* containsSdh, CBoolParameter* bulk, CEnumParameter* vcType,
                         CBoolParameter* pdhLine, CEnumParameter* hiRate)
    : CAuto(hiRate), m_pContainsSdh(containsSdh), m_pBulk(bulk), m_pVcType(vcType), m_pPdhLine(pdhLine),
      m_pHiRate(hiRate), m_registration(this, {containsSdh, bulk, vcType, pdhLine})
{
}

void CHiRateAuto::Calculate(uint8_t group)
{
    int32_t hi = m_pHiRate->Read(group);
    // The container dictates the high rate just while it carries PDH, so bulk payload leaves the
    // rate as it was, apart from the PDH line check below.
    if (m_pContainsSdh->ReadNew(group) && !m_pBulk->ReadNew(group)) {
        switch (m_pVcType->ReadNew(group)) {
        case VC_TU11_VC11:
        case VC_TU12_VC11: hi = HI_1M5; break;
        case VC_VC12: hi = HI_2M; break;
        case VC_VC3:
            // A VC3 can hold either rate, so a present 34M or 45M survives and anything else, such
            // as HI_2M, becomes HI_34M.
            if (hi != HI_34M && hi != HI_45M)
                hi = HI_34M;
            break;
        case VC_VC4: hi = HI_140M; break;
        default: break;  // the concatenated containers carry no PDH
        }
    } else if (m_pPdhLine->ReadNew(group) && hi == HI_140M) {
        hi = HI_2M;
    }
    m_pHiRate->WriteCalc(hi, group);
}

CBulkAuto::CBulkAuto(CBoolParameter* containsSdh, CBoolParameter* quickBert, CEnumParameter* vcType,
                     CBoolParameter* bulk)
    : CAuto(bulk), m_pContainsSdh(containsSdh), m_pQuickBert(quickBert), m_pVcType(vcType), m_pBulk(bulk),
      m_registration(this, {containsSdh, vcType, quickBert})
{
}

void CBulkAuto::Calculate(uint8_t group)
{
    bool bulk = false;
    if (m_pContainsSdh->ReadNew(group)) {
        const int32_t vc = m_pVcType->ReadNew(group);
        // The present value is part of the condition, so bulk holds itself: after quick BERT ends
        // or a concatenated container is left, it stays true. Within this rule it is the loss of
        // SDH that clears it.
        bulk = m_pBulk->Read(group) || m_pQuickBert->ReadNew(group) || vc == VC_VC4_4C || vc == VC_VC4_16C;
    }
    m_pBulk->WriteCalc(bulk, group);
}

CSonetAuto::CSonetAuto(CEnumParameter* operatingMode, CBoolParameter* sonetMode)
    : CAuto(sonetMode), m_pOperatingMode(operatingMode), m_pSonetMode(sonetMode), m_registration(this, {operatingMode})
{
}

void CSonetAuto::Calculate(uint8_t group)
{
    // A special operating mode switches SONET on, and going back to WEXA_NORMAL does not switch it
    // off, because the present value is kept.
    const bool sonet = m_pOperatingMode->ReadNew(group) != WEXA_NORMAL || m_pSonetMode->Read(group);
    m_pSonetMode->WriteCalc(sonet, group);
}

CSdhRateAuto::CSdhRateAuto(CEnumParameter* line, CEnumParameter* otnRate, CEnumParameter* sdhRate)
    : CAuto(sdhRate), m_pLine(line), m_pOtnRate(otnRate), m_pSdhRate(sdhRate), m_registration(this, {line, otnRate})
{
}

void CSdhRateAuto::Calculate(uint8_t group)
{
    int32_t rate = m_pSdhRate->Read(group);
    // The jitter test mode comes first and holds STM-1 even on an OTN line. Outside it, OTU1 fixes
    // STM-16, the SDH rate that fits its payload; otherwise the present rate stays.
    if (g_nTestMode == kJitterTestMode)
        rate = SDH_STM1;
    else if (m_pLine->ReadNew(group) == LINE_OTN && m_pOtnRate->ReadNew(group) == OTN_RATE_OTU1)
        rate = SDH_STM16;
    m_pSdhRate->WriteCalc(rate, group);
}

CLoRateAuto::CLoRateAuto(CEnumParameter* hiRate, CBoolParameter* quickTest, CEnumParameter* loRate)
    : CAuto(loRate), m_pHiRate(hiRate), m_pQuickTest(quickTest), m_pLoRate(loRate),
      m_registration(this, {hiRate, quickTest})
{
}

// Each high rate accepts certain low rates; a present one among them is kept, and another is
// replaced by the low rate of the same speed as the high rate. With LO_8M, a change from HI_34M to
// HI_2M gives LO_2M, and going back to HI_34M keeps LO_2M, since the earlier choice is not
// remembered.
void CLoRateAuto::Calculate(uint8_t group)
{
    const int32_t lo = m_pLoRate->Read(group);
    // One 56 or 64 kbit/s channel of a T-carrier signal, except in the quick test.
    const bool channel = !m_pQuickTest->ReadNew(group) && (lo == LO_56K || lo == LO_64K);
    // Stays in force for a high rate outside the cases. The quick test bars single channels under
    // 1.5M and 45M alone: LO_64K turns into LO_1M5 under HI_1M5 but is kept under HI_2M.
    int32_t next = LO_2M;
    switch (m_pHiRate->ReadNew(group)) {
    case HI_2M: next = (lo == LO_64K || lo == LO_2M) ? lo : LO_2M; break;
    case HI_34M: next = (lo == LO_64K || lo == LO_2M || lo == LO_34M || lo == LO_8M) ? lo : LO_34M; break;
    case HI_140M: next = LO_140M; break;
    case HI_1M5: next = (lo == LO_1M5 || channel) ? lo : LO_1M5; break;
    case HI_45M: next = (lo == LO_1M5 || lo == LO_45M || channel) ? lo : LO_45M; break;
    case HI_8M: next = (lo == LO_64K || lo == LO_2M || lo == LO_8M) ? lo : LO_8M; break;
    default: break;
    }
    m_pLoRate->WriteCalc(next, group);
}

CBalancedAuto::CBalancedAuto(CBoolParameter* pdhLine, CEnumParameter* hiRate, CBoolParameter* balanced)
    : CAuto(balanced), m_pPdhLine(pdhLine), m_pHiRate(hiRate), m_pBalanced(balanced),
      m_registration(this, {pdhLine, hiRate})
{
}

void CBalancedAuto::Calculate(uint8_t group)
{
    // Without a PDH line the input counts as unbalanced. The choice at 2M does not outlive another
    // rate: balanced at HI_2M, then HI_34M, then HI_2M again ends unbalanced.
    bool balanced = false;
    if (m_pPdhLine->ReadNew(group)) {
        switch (m_pHiRate->ReadNew(group)) {
        case HI_1M5: balanced = true; break;
        case HI_34M:
        case HI_140M:
        case HI_45M:
        case HI_8M: balanced = false; break;
        default: balanced = m_pBalanced->Read(group); break;  // 2M takes either
        }
    }
    m_pBalanced->WriteCalc(balanced, group);
}

CJitterAuto::CJitterAuto(CEnumParameter* operatingMode, CBoolParameter* normal, CBoolParameter* ds1,
                         CBoolParameter* ds3, CBoolParameter* sonet, CBoolParameter* jitter)
    : CAuto(jitter), m_pOperatingMode(operatingMode), m_pModes{normal, ds1, ds3, sonet}, m_pJitter(jitter),
      m_registration(this, {operatingMode, normal, ds1, ds3, sonet})
{
}

void CJitterAuto::Calculate(uint8_t group)
{
    const int32_t mode = m_pOperatingMode->ReadNew(group);
    // The mode is the index into m_pModes, so the constructor's order of normal, ds1, ds3 and
    // sonet must follow the numbering of the WEXA values. The range test stands first so that a
    // mode outside it reads no element and gives false.
    const bool jitter = mode >= WEXA_NORMAL && mode <= WEXA_SONET && m_pModes[mode]->ReadNew(group);
    m_pJitter->WriteCalc(jitter, group);
}

CRunTimeAuto::CRunTimeAuto(CEnumParameter* unit, CUint32Parameter* number, CUint32Parameter* runTime)
    : CAuto(runTime), m_pUnit(unit), m_pNumber(number), m_pRunTime(runTime), m_registration(this, {unit, number})
{
}

void CRunTimeAuto::Calculate(uint8_t group)
{
    static const uint32_t kSeconds[] = {1, 60, 3600, 86400};
    const int32_t unit = m_pUnit->ReadNew(group);
    // The unit is an index into seconds, minutes, hours and days: unit 2 with number 3 gives 3 x
    // 3600 = 10800 seconds. A unit outside the table counts as seconds.
    const uint32_t factor = unit >= 0 && unit < 4 ? kSeconds[unit] : 1;
    m_pRunTime->WriteCalc(m_pNumber->ReadNew(group) * factor, group);
}

// The base class registers its own inputs and this class adds the flag and the source, so a change
// in either set leads to the override below.
CTxVcAuto::CTxVcAuto(CBoolParameter* containsSdh, CBoolParameter* sonetMode, CBoolParameter* quickBert,
                     CEnumParameter* auType, CEnumParameter* vcType, CEnumParameter* sdhRate, CBoolParameter* flag,
                     CEnumParameter* source)
    : CVcAuto(containsSdh, sonetMode, quickBert, auType, vcType, sdhRate), m_pFlag(flag), m_pSource(source),
      m_registration(this, {flag, source})
{
}

void CTxVcAuto::Calculate(uint8_t group)
{
    // With the flag set the source's container is copied as it stands, and none of the base rule's
    // stepping down is applied to it.
    if (m_pFlag->ReadNew(group))
        m_pVcType->WriteCalc(m_pSource->ReadNew(group), group);
    else
        CVcAuto::Calculate(group);
}

CTxAuAuto::CTxAuAuto(CBoolParameter* containsSdh, CEnumParameter* sdhRate, CEnumParameter* auType, CBoolParameter* flag,
                     CEnumParameter* source)
    : CAuAuto(containsSdh, sdhRate, auType), m_pFlag(flag), m_pSource(source), m_registration(this, {flag, source})
{
}

void CTxAuAuto::Calculate(uint8_t group)
{
    // The copy also replaces the base rule's forcing of AU-3 at STM-0; the source's type is
    // written whatever the rate.
    if (m_pFlag->ReadNew(group))
        m_pAuType->WriteCalc(m_pSource->ReadNew(group), group);
    else
        CAuAuto::Calculate(group);
}

CTxBulkAuto::CTxBulkAuto(CBoolParameter* containsSdh, CBoolParameter* quickBert, CEnumParameter* vcType,
                         CBoolParameter* bulk, CBoolParameter* flag, CBoolParameter* source)
    : CBulkAuto(containsSdh, quickBert, vcType, bulk), m_pFlag(flag), m_pSource(source),
      m_registration(this, {flag, source})
{
}

void CTxBulkAuto::Calculate(uint8_t group)
{
    // The copy can clear bulk while SDH is present, which the base rule does not do because it
    // holds a value that is already true.
    if (m_pFlag->ReadNew(group))
        m_pBulk->WriteCalc(m_pSource->ReadNew(group), group);
    else
        CBulkAuto::Calculate(group);
}

CTxSdhRateAuto::CTxSdhRateAuto(CEnumParameter* line, CEnumParameter* otnRate, CEnumParameter* source,
                               CBoolParameter* flag, CEnumParameter* sdhRate)
    : CAuto(sdhRate), m_pLine(line), m_pOtnRate(otnRate), m_pSource(source), m_pFlag(flag), m_pSdhRate(sdhRate),
      m_registration(this, {line, otnRate, source, flag})
{
}

void CTxSdhRateAuto::Calculate(uint8_t group)
{
    // Derives directly from CAuto and not from the receiver's rate auto, so the jitter test mode
    // fixes nothing here. The flag is tested first: the source's rate wins even on an OTN line
    // with OTU1, and without both the present rate stays.
    int32_t rate = m_pSdhRate->Read(group);
    if (m_pFlag->ReadNew(group))
        rate = m_pSource->ReadNew(group);
    else if (m_pLine->ReadNew(group) == LINE_OTN && m_pOtnRate->ReadNew(group) == OTN_RATE_OTU1)
        rate = SDH_STM16;
    m_pSdhRate->WriteCalc(rate, group);
}

CTxPdhAuto::CTxPdhAuto(CBoolParameter* flag, CEnumParameter* line, CBoolParameter* bulk, CEnumParameter* otnMapping,
                       CBoolParameter* containsPdh)
    : CPdhAuto(line, bulk, otnMapping, containsPdh), m_pFlag(flag), m_registration(this, {flag})
{
}

void CTxPdhAuto::Calculate(uint8_t group)
{
    // There is no source to copy here: the flag means no PDH at all, even on a PDH line, where the
    // base rule would write true.
    if (m_pFlag->ReadNew(group))
        m_pContainsPdh->WriteCalc(false, group);
    else
        CPdhAuto::Calculate(group);
}

CTxSdhContainsAuto::CTxSdhContainsAuto(CBoolParameter* flag, CEnumParameter* line, CEnumParameter* otnMapping,
                                       CBoolParameter* containsSdh)
    : CSdhContainsAuto(line, otnMapping, containsSdh), m_pFlag(flag), m_registration(this, {flag})
{
}

void CTxSdhContainsAuto::Calculate(uint8_t group)
{
    // An auto that takes this result as its contains-SDH input then follows its path for no SDH;
    // CBulkAuto, for one, writes false.
    if (m_pFlag->ReadNew(group))
        m_pContainsSdh->WriteCalc(false, group);
    else
        CSdhContainsAuto::Calculate(group);
}
