// The VF channel follows the framing: PCM30 reserves timeslot 16 for its
// signalling, so a committed channel 16 moves to channel 1 when the new
// framing is PCM30 or PCM30C; otherwise the committed channel stays. Shared
// by the E1 receive and transmit halves.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CEnumParameter;
class CUint8Parameter;

class CE1ChannelAuto : public CAuto {
public:
    CE1ChannelAuto(CEnumParameter* framing, CUint8Parameter* channel);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pFraming;
    CRegistration m_registration;
};
