#include "engine/blocks/ecarrier/E1ChannelRule.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/core/Parameter.h"

CE1ChannelRule::CE1ChannelRule(CEnumParameter* framing, CUint8Parameter* channel)
    : CRule("Invalid E1 channel for the selected framing"), m_pFraming(framing), m_pChannel(channel),
      m_registration(this, {framing, channel})
{
}

bool CE1ChannelRule::Vote(uint8_t group)
{
    return !(IsE1Pcm30(m_pFraming->ReadNew(group)) && m_pChannel->ReadNew(group) == kE1SignallingTimeslot);
}
