#include "engine/blocks/sequence/Ds1LoopSendSequence.h"

CDs1LoopSendSequence::CDs1LoopSendSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                           const SLoopSettings& settings, CEnumResult* state, CBoolParameter* enable)
    : CLoopSequenceBase(manager, stopEvent, run, nullptr, settings, nullptr, state, enable, STEP_STOPPED)
{
}

CDs1LoopSendSequence::~CDs1LoopSendSequence()
{
    JoinWorker();
}

void CDs1LoopSendSequence::SequenceStart()
{
    // Not started yet: the next pass asks again while the request stands.
    if (RequestHeldByAnother())
        return;
    m_nStep = STEP_INIT;
    m_nTicks = 0;
    RestartState(DS1_LOOP_STATE_RUNNING);
    SaveSettings();
    CLoopSequenceBase::SequenceStart();
}

void CDs1LoopSendSequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_INIT: StartStep(STEP_CONFIGURING); break;
    case STEP_CONFIGURING:
        if (!WorkerRunning())
            AfterStep(STEP_RUNNING, DS1_LOOP_STATE_ERROR);
        break;
    case STEP_RUNNING:
        if (++m_nTicks >= SendTicks())
            EndWith(DS1_LOOP_STATE_SUCCEEDED);
        break;
    case STEP_STOPPED: FireStopWhenIdle(); break;
    default: break;
    }
}

void CDs1LoopSendSequence::onWithdrawn()
{
    if (State() == DS1_LOOP_STATE_RUNNING)
        ShowState(DS1_LOOP_STATE_SUCCEEDED);
    CLoopSequenceBase::onWithdrawn();
}

void CDs1LoopSendSequence::WriteStep(uint8_t)
{
    if (m_nStep == STEP_CONFIGURING)
        WriteSent();
    else
        WriteSaved();
}

void CDs1LoopSendSequence::onTransactionEnd(bool)
{
    ShowState(State());
}
