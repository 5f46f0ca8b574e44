// What the through mode's auto and rule both look at: whether the receiver
// is on SDH, and how many of drop and insert's four conditions (STM-16
// received, AU-3 in effect, VC-3 received, bulk received) hold. The auto
// resets drop and insert when none holds; the rule accepts it when all do.
#pragma once

#include <cstdint>

#include "engine/blocks/generic/GenRxHelpers.h"

class CBoolParameter;
class CEnumParameter;

class CThruModeInputs {
public:
    CThruModeInputs(CEnumParameter* rxLine, CEnumParameter* rxSdhRate, CEnumParameter* auTypeInt,
                    CEnumParameter* rxVcType, CBoolParameter* rxBulk);

    // Registers the client on the five inputs, in constructor order, and undoes it.
    template <typename TClient>
    void RegisterOn(TClient* client) const
    {
        ::RegisterOn(client, m_pRxLine, m_pRxSdhRate, m_pAuTypeInt, m_pRxVcType, m_pRxBulk);
    }
    template <typename TClient>
    void UnregisterFrom(TClient* client) const
    {
        ::UnregisterFrom(client, m_pRxLine, m_pRxSdhRate, m_pAuTypeInt, m_pRxVcType, m_pRxBulk);
    }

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
