/*
 * Measures jitter transfer as a tick-driven scan whose parameter writes run on a worker. The first
 * measurement, with the generator off, gives m_fCalibration; it has to come before the points,
 * since Gain subtracts it from what each of them receives. A point is applied, then measured, and
 * its gain goes into m_pValue, where Fails compares it with the mask. Loss of signal or a missing
 * reading ends the scan early.
 */
#include "engine/blocks/sequence/JtfSequence.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/LineList.h"
#include "engine/measure/Result.h"

CJtfSequence::CJtfSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                           CSequenceClient* client, CUint32Parameter* frequency, CFloatParameter* amplitude,
                           CBoolParameter* jitter, CBoolParameter* calibrate, CBoolParameter* dut, CBoolResult* los,
                           CFloatResult* jitterMeas, CEnumResult* state, CUint32Result* resultNumber,
                           CFloatArrayResult* value, const CLineList* mask, const JtfScanTuple* points, int32_t count,
                           CBoolParameter* enable)
    : CScanSequence(
          manager, stopEvent, run, client, enable, state, resultNumber, value, mask, count,
          {JTF_RUNNING, JTF_PASSED, JTF_FAILED, JTF_ERROR, JTF_STOPPED, STEP_APPLYING, STEP_MEASURING, STEP_ENDING}),
      m_pFrequency(frequency), m_pAmplitude(amplitude), m_pJitter(jitter), m_pCalibrate(calibrate), m_pDut(dut),
      m_pLos(los), m_pJitterMeas(jitterMeas), m_pPoints(points)
{
    setName("CJtfSequence");
}

CJtfSequence::~CJtfSequence()
{
    JoinWorker();
}

float CJtfSequence::Gain(float received, float calibration, float applied)
{
    // Received 0.35, calibration 0.1 and applied 0.5 give a ratio of 0.5, about -6 dB; a net
    // jitter equal to the applied one gives 0 dB.
    const long double ratio = static_cast<long double>(received - calibration) / applied;
    return static_cast<float>(20.0L * std::log10(ratio));
}

void CJtfSequence::SequenceStart()
{
    m_nStep = STEP_START;
    Restart();
    CScanSequence::SequenceStart();
}

void CJtfSequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_START:
        // The step is set first because the worker selects its writes by it.
        m_nStep = STEP_CAL_SETUP;
        StartWorker();
        break;
    case STEP_CAL_SETUP:
        // The worker raises the handshake, so it must have finished before a cleared one can mean
        // that the operator confirmed; otherwise the earlier false would start the measurement at
        // once.
        if (!WorkerRunning() && !m_pCalibrate->Read(0)) {
            m_nTicks = 0;
            StartClient();
            m_nStep = STEP_CALIBRATING;
        }
        break;
    case STEP_CALIBRATING:
        ++m_nTicks;
        // Loss is judged before the time, so on tick 50 it still wins over a reading.
        if (m_pLos->Read(0)) {
            End(JTF_LOS);
        } else if (m_nTicks >= kMeasureTicks) {
            if (!m_pJitterMeas->IsValid(0)) {
                End(JTF_ERROR);
                break;
            }
            m_fCalibration = m_pJitterMeas->Read(0);
            std::printf("Cal jitter %f\n", m_fCalibration);
            StopClient();
            m_nStep = STEP_DUT_SETUP;
            StartWorker();
        }
        break;
    case STEP_DUT_SETUP:
        if (!WorkerRunning() && !m_pDut->Read(0)) {
            m_nStep = STEP_APPLYING;
            StartWorker();
        }
        break;
    case STEP_APPLYING:
        if (!WorkerRunning())
            Applied();
        break;
    case STEP_MEASURING:
        ++m_nTicks;
        if (m_pLos->Read(0)) {
            End(JTF_LOS);
        } else if (m_nTicks >= kMeasureTicks) {
            // The index is checked before it is used on the point table.
            if (!m_pJitterMeas->IsValid(0) || m_nIndex >= m_nCount) {
                End(JTF_ERROR);
                break;
            }
            const float received = m_pJitterMeas->Read(0);
            const JtfScanTuple& point = m_pPoints[m_nIndex];
            std::printf("Frequency %d RX Jitter %f TX Jitter %f\n", static_cast<int>(point.frequency), received,
                        point.amplitude);
            std::printf("Cal jitter %f\n", received - m_fCalibration);
            // Stored under the point's own index, by which Fails finds both the gain and its
            // frequency.
            m_pValue->Write(m_nIndex, Gain(received, m_fCalibration, point.amplitude), 0);
            StopClient();
            NextPoint();
        }
        break;
    case STEP_ENDING: FireStopWhenIdle(); break;
    default: break;
    }
}

bool CJtfSequence::Fails(uint32_t i) const
{
    // Strictly above: a gain equal to the mask passes.
    return m_pValue->Read(i, 0) > m_pMask->getY(static_cast<float>(m_pPoints[i].frequency));
}

void CJtfSequence::WriteStep(uint8_t group)
{
    switch (m_nStep) {
    case STEP_CAL_SETUP:
        m_pCalibrate->Write(true, group);
        m_pJitter->Write(false, group);
        break;
    case STEP_DUT_SETUP:
        m_pDut->Write(true, group);
        m_pJitter->Write(false, group);
        break;
    case STEP_APPLYING:
        // Past the last point there is nothing to apply, so the writes become the closing ones
        // below.
        if (m_nIndex < m_nCount) {
            m_pFrequency->Write(m_pPoints[m_nIndex].frequency, group);
            m_pAmplitude->Write(m_pPoints[m_nIndex].amplitude, group);
            m_pJitter->Write(true, group);
            break;
        }
        [[fallthrough]];
    default:
        // Both handshakes are cleared, so a scan that ends while waiting for the operator leaves
        // no request standing.
        m_pCalibrate->Write(false, group);
        m_pDut->Write(false, group);
        m_pJitter->Write(false, group);
        break;
    }
}
