#include "engine/blocks/ecarrier/E1FramingExecutable.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CE1FramingExecutable::CE1FramingExecutable(CEnumParameter* framing, CUint8Driver* crc, CUint8Driver* mfas)
    : m_pFraming(framing), m_pCrc(crc), m_pMfas(mfas), m_registration(this, {framing})
{
    setName("CE1FramingExecutable");
}

bool CE1FramingExecutable::Execute()
{
    const int32_t framing = m_pFraming->Read(0);
    m_pCrc->Set(framing == E1_PCM31C || framing == E1_PCM30C);
    uint8_t mfas = 0;
    if (framing == E1_PCM30)
        mfas = 3;
    else if (framing == E1_PCM30C)
        mfas = 1;
    m_pMfas->Set(mfas);
    return true;
}
