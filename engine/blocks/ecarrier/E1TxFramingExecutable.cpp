#include "engine/blocks/ecarrier/E1TxFramingExecutable.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CE1TxFramingExecutable::CE1TxFramingExecutable(CEnumParameter* framing, CUint8Driver* crc, CUint8Driver* mfas)
    : m_pFraming(framing), m_pCrc(crc), m_pMfas(mfas), m_registration(this, {framing})
{
}

bool CE1TxFramingExecutable::Execute()
{
    const int32_t framing = m_pFraming->Read(0);
    m_pCrc->Set(framing == E1_PCM31C || framing == E1_PCM30C);
    m_pMfas->Set(IsE1Pcm30(framing));
    return true;
}
