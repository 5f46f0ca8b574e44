// What the measurement clock's auto and rule both look at: whether receiver
// and transmitter carry the same line at the same rate, and what the clock
// groups say of the transmit blocks' clocks. The auto replaces exactly the
// values the rule refuses.
#pragma once

#include <cstdint>
#include <vector>

class CBoolParameter;
class CEnumParameter;
class CParameter;

class CTickSrcInputs {
public:
    CTickSrcInputs(CEnumParameter* rxLine, CEnumParameter* txLine, CEnumParameter* rxSdhRate, CEnumParameter* txSdhRate,
                   CEnumParameter* rxHiRate, CEnumParameter* txHiRate, CBoolParameter* clkSrcInt,
                   CBoolParameter* clkSrcOffPdh);

    // The eight inputs, in constructor order: what a client registers on.
    std::vector<CParameter*> Parameters() const;

    // New values: the two lines differ.
    bool LinesDiffer(uint8_t group) const;
    // New values, one line: PDH at two high rates, SDH at two SDH rates (OTN has none).
    bool RatesDiffer(uint8_t group) const;
    // Some transmit block uses its internal clock; some PDH or STM-0 one an offset clock.
    bool ClkSrcInt(uint8_t group) const;
    bool ClkSrcOffPdh(uint8_t group) const;

private:
    CEnumParameter* m_pRxLine;
    CEnumParameter* m_pTxLine;
    CEnumParameter* m_pRxSdhRate;
    CEnumParameter* m_pTxSdhRate;
    CEnumParameter* m_pRxHiRate;
    CEnumParameter* m_pTxHiRate;
    CBoolParameter* m_pClkSrcInt;
    CBoolParameter* m_pClkSrcOffPdh;
};
