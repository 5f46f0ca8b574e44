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
    : CLoopSequenceBase(manager, stopEvent, run, nullptr,
                        SLoopSettings::Transmit(txRate, txPatt, txDword, txBits, txInvert, quick), nullptr, state,
                        enable, STEP_STOPPED),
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

void CDs1LoopInbandSendSequence::SequenceStart()
{
    m_nStep = STEP_INIT;
    m_nTicks = 0;
    RestartState(DS1_LOOP_STATE_RUNNING);
    SaveSettings();
    CLoopSequenceBase::SequenceStart();
}

void CDs1LoopInbandSendSequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_INIT: StartStep(STEP_CONFIGURING); break;
    case STEP_CONFIGURING:
        if (WorkerRunning() || EndIfRefused(DS1_LOOP_STATE_ERROR))
            break;
        m_nTicks = 0;
        m_nStep = STEP_RUNNING;
        break;
    case STEP_RUNNING:
        ++m_nTicks;
        if (m_nTicks >= kTicksPerSecond * m_pUserTime->Read(0))
            EndWith(DS1_LOOP_STATE_SUCCEEDED);
        break;
    case STEP_STOPPED: FireStopWhenIdle(); break;
    default: break;
    }
}

void CDs1LoopInbandSendSequence::onWithdrawn()
{
    if (State() == DS1_LOOP_STATE_RUNNING)
        ShowState(DS1_LOOP_STATE_SUCCEEDED);
    CLoopSequenceBase::onWithdrawn();
}

void CDs1LoopInbandSendSequence::WriteStep(uint8_t)
{
    if (m_nStep == STEP_CONFIGURING) {
        const uint8_t bits = m_pUserBits->Read(0);
        WritePreconfiguration(Reversed(m_pUserWord->Read(0), bits), bits);
    } else {
        WriteSaved();
    }
}

void CDs1LoopInbandSendSequence::onTransactionEnd(bool)
{
    ShowState(State());
}
