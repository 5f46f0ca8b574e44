// OtnTxRulesCtor and OtnTxRulesDtor (OtnTxRules.def): the external
// reference's combination and the system 1 pps clock, per instance.
#include "engine/blocks/otn/OtnTxRules.h"

#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"
#include "engine/core/Rules.h"

COtnExtClkRule::COtnExtClkRule(CEnumParameter* port, CEnumParameter* ext)
    : CRule("Invalid ext clock combination"), m_pPort(port), m_pExt(ext), m_registration(this, {port, ext})
{
}

bool COtnExtClkRule::Vote(uint8_t group)
{
    const int32_t type = m_pExt->ReadNew(group);
    switch (m_pPort->ReadNew(group)) {
    case CLK_PORT_UNBAL: return type == CLK_EXT_2M_DATA;
    case CLK_PORT_BAL: return type == CLK_EXT_1M5_DATA || type == CLK_EXT_2M_DATA;
    default: return true;
    }
}

namespace {

const int32_t paramExcludeSystem1ppsClkSrc[] = {CLK_SRC_SYS_1PPS, -1};

// The system 1 pps clock only on a platform with a GPS or atomic clock; the
// fact is read at each vote.
class CSystem1ppsClkSrcRule : public CInvalidEnumRule {
public:
    explicit CSystem1ppsClkSrcRule(CEnumParameter* clkSrc)
        : CInvalidEnumRule("Clock source requires GPS or Atomic Clock", clkSrc, paramExcludeSystem1ppsClkSrc)
    {
    }
    bool Vote(uint8_t group) override { return g_PlatformConfig.m_hasSys1pps || CInvalidEnumRule::Vote(group); }
};

}  // namespace

#define SLOT_TABLE "engine/blocks/otn/OtnTxRules.def"
#define SLOT_BUILD OtnTxRulesCtor
#define SLOT_TEAR_DOWN OtnTxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
