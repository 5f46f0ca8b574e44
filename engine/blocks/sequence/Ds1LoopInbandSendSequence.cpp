#include "engine/blocks/sequence/Ds1LoopInbandSendSequence.h"

namespace {

// Ticks of 100 ms in a second of the user's time.
constexpr uint32_t kTicksPerSecond = 10;

}  // namespace

CDs1LoopInbandSendSequence::CDs1LoopInbandSendSequence(
    CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CUint32Parameter* userWord,
    CUint8Parameter* userBits, CUint8Parameter* userTime, CEnumParameter* txRate, CEnumParameter* txPatt,
    CUint32Parameter* txDword, CUint8Parameter* txBits, CBoolParameter* txInvert, CBoolParameter* quick,
    CEnumResult* state, CBoolParameter* enable, CBoolParameter* longLoop)
    : CDs1LoopSendSequence(manager, stopEvent, run,
                           SLoopSettings::Transmit(txRate, txPatt, txDword, txBits, txInvert, quick), state, enable),
      m_pUserWord(userWord), m_pUserBits(userBits), m_pUserTime(userTime), m_pLongLoop(longLoop),
      m_registration(this, {longLoop})
{
    setName("CDs1LoopInbandSendSequence");
}

CDs1LoopInbandSendSequence::~CDs1LoopInbandSendSequence()
{
    JoinWorker();
}

uint32_t CDs1LoopInbandSendSequence::Reversed(uint32_t word, uint8_t bits)
{
    const uint8_t n = bits < 32 ? bits : 32;
    uint32_t reversed = 0;
    for (uint8_t i = 0; i < n; ++i)
        if ((word >> i) & 1u)
            reversed |= 1u << (n - 1 - i);
    return reversed;
}

bool CDs1LoopInbandSendSequence::Execute()
{
    // One value stored once: the tick never sees a start that is at once withdrawn.
    const bool longLoop = m_pLongLoop != nullptr && m_pLongLoop->Read(0);
    m_bRequested.store(!longLoop && Enabled() && m_pRun != nullptr && m_pRun->Read(0));
    return true;
}

uint32_t CDs1LoopInbandSendSequence::SendTicks() const
{
    return kTicksPerSecond * m_pUserTime->Read(0);
}

void CDs1LoopInbandSendSequence::WriteSent()
{
    const uint8_t bits = m_pUserBits->Read(0);
    WritePreconfiguration(Reversed(m_pUserWord->Read(0), bits), bits);
}
