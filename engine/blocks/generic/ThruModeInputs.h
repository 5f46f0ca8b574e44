// What the through mode's auto and rule both look at: whether the receiver
// is on SDH, and how many of drop and insert's four conditions (STM-16
// received, AU-3 in effect, VC-3 received, bulk received) hold. The auto
// resets drop and insert when none holds; the rule accepts it when all do.
#pragma once

#include <cstdint>
#include <vector>

class CBoolParameter;
class CEnumParameter;
class CParameter;

class CThruModeInputs {
public:
    CThruModeInputs(CEnumParameter* rxLine, CEnumParameter* rxSdhRate, CEnumParameter* auTypeInt,
                    CEnumParameter* rxVcType, CBoolParameter* rxBulk);

    // The five inputs, in constructor order: what a client registers on.
    std::vector<CParameter*> Parameters() const;

    // New values: the receiver's line is SDH.
    bool RxSdh(uint8_t group) const;
    // New values: how many of the four conditions hold (0 to 4).
    int DropConditions(uint8_t group) const;

private:
    CEnumParameter* m_pRxLine;
    CEnumParameter* m_pRxSdhRate;
    CEnumParameter* m_pAuTypeInt;
    CEnumParameter* m_pRxVcType;
    CBoolParameter* m_pRxBulk;
};
