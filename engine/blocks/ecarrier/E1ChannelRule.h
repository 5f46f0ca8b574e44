// Refuses VF channel 16 under the new framing PCM30 or PCM30C, which carry
// their signalling there. Shared by the E1 receive and transmit halves.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CEnumParameter;
class CUint8Parameter;

class CE1ChannelRule : public CRule {
public:
    CE1ChannelRule(CEnumParameter* framing, CUint8Parameter* channel);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pFraming;
    CUint8Parameter* m_pChannel;
    CRegistration m_registration;
};
