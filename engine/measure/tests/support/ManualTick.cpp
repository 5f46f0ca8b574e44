/*
 * Runs tick passes by hand against a server whose own tick is frozen. The constructor builds a
 * chain from USB client to tick, handing each object pointers to earlier ones. Each pass then
 * moves the server first and runs the tick on the calling thread.
 */
#include "engine/measure/tests/support/ManualTick.h"

namespace measuretest {

namespace {

usbsim::CUsbServerOptions frozenOptions()
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;  // the tick moves only with Pass()
    return options;
}

}  // namespace

CManualTick::CManualTick()
    : m_pServer(new usbsim::CUsbServer(frozenOptions())), m_bStarted(m_pServer->Start()), m_pTriggersUsed(&m_triggers),
      m_pSequencesUsed(&m_sequences), m_nPasses(0)
{
    // Without a server the client stays unconnected and every read yields 0.
    m_pUsb.reset(new CUsbArea("", m_bStarted ? m_pServer->Port() : 0));
    m_pTx.reset(new CPelkeDirectArea(m_pUsb.get(), kTxBase, kAreaSize, "DTX", "TTTTTT"));
    m_pRx.reset(new CPelkeDirectArea(m_pUsb.get(), kRxBase, kAreaSize, "DRX", "RRRRRR"));
    m_pTickPort.reset(new CROPort8(m_pTx.get(), 0));
    m_pSamples.reset(new CSampleManager(m_pUsb.get(), m_pTickPort.get()));
    m_pTick.reset(new CTick(nullptr, m_pSamples.get(), m_pTriggersUsed, m_pSequencesUsed, &m_evaluations, &m_alarms));
}

CManualTick::~CManualTick()
{
    // Reverse order of construction, so nothing outlives what it was given a pointer to; the
    // server stops after its client is gone.
    m_pTick.reset();
    m_pSamples.reset();
    m_pTickPort.reset();
    m_pRx.reset();
    m_pTx.reset();
    m_pUsb.reset();
    m_pServer->Stop();
}

// Null selects the built-in manager. The tick receives its managers at construction, so a switch
// needs a new one; the pass count carries on.
void CManualTick::UseManagers(CTriggerManager* triggers, CSequenceManager* sequences)
{
    m_pTriggersUsed = triggers != nullptr ? triggers : &m_triggers;
    m_pSequencesUsed = sequences != nullptr ? sequences : &m_sequences;
    m_pTick.reset(new CTick(nullptr, m_pSamples.get(), m_pTriggersUsed, m_pSequencesUsed, &m_evaluations, &m_alarms));
}

bool CManualTick::IsReady() const
{
    return m_bStarted && m_pUsb->IsConnected();
}

void CManualTick::Pass(uint32_t ticks)
{
    // Pass(0) runs the tick on an unmoved server; Pass(3) moves it three ticks but counts one
    // pass.
    if (ticks != 0)
        m_pServer->Step(ticks);
    m_pTick->Pass();
    m_nPasses++;
}

void CManualTick::Passes(uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        Pass(1);
}

}  // namespace measuretest
