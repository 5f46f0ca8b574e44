/*
 * Simulates a measurement client and ticks a scan sequence against it. The client records the
 * settings applied at each start and the ticks counted until the matching stop, while the
 * callbacks let a test react to both. Tick waits for the scan's worker before running events;
 * TickNoWait leaves it running.
 */
#include "engine/blocks/sequence/tests/support/ScanRig.h"

#include <cstdlib>

#include "engine/blocks/sequence/WorkerSequence.h"

namespace seqtest {

void CDeviceClient::SequenceStart()
{
    started = true;
    m_nElapsed = 0;
    // An unbound parameter is recorded as 0, 0.0 or false.
    const SApplied applied{pFrequency != nullptr ? pFrequency->Read(0) : 0,
                           pAmplitude != nullptr ? pAmplitude->Read(0) : 0.0f, pJitter != nullptr && pJitter->Read(0)};
    steps.push_back(applied);
    if (onStart)
        onStart(applied);
}

void CDeviceClient::SequenceStop()
{
    // A stop without a start adds no entry to ticks.
    if (!started)
        return;
    started = false;
    ticks.push_back(m_nElapsed);
}

void CDeviceClient::Tick()
{
    if (!started)
        return;
    // Counted before the callback, so the first tick after a start passes 1.
    ++m_nElapsed;
    if (onTick)
        onTick(m_nElapsed);
}

CScanRig::CScanRig()
{
    // The settling time is set on the class, not on one scan, so it outlasts this rig unless the
    // destructor sets it to 1000.
    CWorkerSequence::SetSettlingTime(0);
    client.pFrequency = &frequency;
    client.pAmplitude = &amplitude;
    client.pJitter = &jitter;
}

CScanRig::~CScanRig()
{
    CWorkerSequence::SetSettlingTime(1000);
}

void CScanRig::Tick(int count)
{
    for (int n = 0; n < count; ++n) {
        client.Tick();
        sequences.Sequence();
        if (m_pScan != nullptr)
            m_pScan->WaitForWorker();
        RunEvents();
    }
}

void CScanRig::TickNoWait()
{
    client.Tick();
    sequences.Sequence();
    RunEvents();
}

bool CScanRig::RunToEnd(int limit)
{
    for (int n = 0; n < limit; ++n) {
        if (m_pScan != nullptr && !m_pScan->IsRunning() && !run.Read(0))
            return true;
        Tick();
    }
    return false;
}

std::vector<std::string> CScanRig::Messages()
{
    std::vector<std::string> out;
    while (logger.GetErrorCount() != 0) {
        char* text = logger.GetError();
        out.push_back(text != nullptr ? text : "");
        // The text is the caller's to free, hence the copy into out first.
        std::free(text);
    }
    return out;
}

}  // namespace seqtest
