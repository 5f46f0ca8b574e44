#include "engine/blocks/ecarrier/E1ChannelAuto.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/core/Parameter.h"

CE1ChannelAuto::CE1ChannelAuto(CEnumParameter* framing, CUint8Parameter* channel)
    : CAuto(channel), m_pFraming(framing), m_registration(this, {framing})
{
}

void CE1ChannelAuto::Calculate(uint8_t group)
{
    auto* channel = static_cast<CUint8Parameter*>(m_pOutput);
    uint8_t value = channel->Read(group);
    if (IsE1Pcm30(m_pFraming->ReadNew(group)) && value == kE1SignallingTimeslot)
        value = 1;
    channel->WriteCalc(value, group);
}
