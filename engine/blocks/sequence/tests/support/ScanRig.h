#pragma once
// One scan on objects of its own: a parameter manager with its error logger,
// the run, enable, jitter and handshake parameters, the transmitter's
// frequency and amplitude (its maximum a parameter), the results the scans
// read and write, a status-event queue whose events run on the test's thread
// and a sequence manager. The device under test is a model behind a
// sequence client: it sees what the transmitter committed when a step's
// measurement starts and fills the results the scan reads, tick by tick.
// Tick() is one pass: the model, the sequence step, then it waits for a
// worker the step started and runs the queued status events, so that every
// run takes the same ticks. The settling time is 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/sequence/tests/support/RigBench.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sequence.h"

class CWorkerSequence;

namespace seqtest {

// What the transmitter had committed when a step's measurement started.
struct SApplied {
    uint32_t frequency;
    float amplitude;
    bool jitter;
};

// The measurement a scan drives, with the device behind it.
class CDeviceClient : public CSequenceClient {
public:
    void SequenceStart() override;
    void SequenceStop() override;
    uint32_t getClientElapsedTime() override { return m_nElapsed; }
    bool isClientSecondBoundary() override { return m_nElapsed != 0 && m_nElapsed % 10 == 0; }

    // Called at a measurement's start with what was applied, and on each of
    // its ticks with the tick's number from 1.
    std::function<void(const SApplied&)> onStart;
    std::function<void(uint32_t)> onTick;

    // The model's pass: counts a running measurement's tick.
    void Tick();

    bool started = false;
    // Every measurement's applied settings and its ticks when it stopped.
    std::vector<SApplied> steps;
    std::vector<uint32_t> ticks;

    CUint32Parameter* pFrequency = nullptr;
    CFloatParameter* pAmplitude = nullptr;
    CBoolParameter* pJitter = nullptr;

private:
    uint32_t m_nElapsed = 0;
};

class CScanRig : public CRigBench {
public:
    CScanRig();
    ~CScanRig();

    // The scan under test, for Tick to wait for its worker.
    void Use(CWorkerSequence* scan) { m_pScan = scan; }
    // The start event (as the start command), run at once.
    void Start() { Fire(startEvent); }
    // The stop event (as the stop command), run at once.
    void Stop() { Fire(stopEvent); }
    void Tick(int count = 1);
    // One pass that leaves a worker it started running.
    void TickNoWait();
    // Ticks until the scan has stopped and its run parameter is false; false
    // when that takes more than limit ticks.
    bool RunToEnd(int limit = 200000);
    std::vector<std::string> Messages();

    CBoolParameter jitter{&params, "TX:JIT", nullptr, false};
    CBoolParameter calibrate{&params, nullptr, nullptr, false};
    CBoolParameter dut{&params, nullptr, nullptr, false};
    CUint32Parameter frequency{&params, "TX:FREQ", nullptr, 900, 1300000, 1};
    CFloatParameter maxAmp{&params, nullptr, nullptr, 10.0f, 3.4028235e38f, -3.4028235e38f};
    CFloatLimitedParameter amplitude{&params, "TX:AMP", nullptr, 1.0f, &maxAmp, nullptr};

    CBoolStatusEvent startEvent{&queue, 16, &run, true, 0};
    CBoolStatusEvent stopEvent{&queue, 16, &run, false, 0};

    CBoolResult los{&results, "LOS:CUR", false};
    CBoolResult bitCur{&results, "BIT:CUR", false};
    CUint64Result bitCount{&results, "BIT:CNT", true};
    CFloatResult jitterMeas{&results, "JIT:MEAS:CUR", false};
    CEnumResult state{&results, "STATE", nullptr, true};
    CUint32Result resultNumber{&results, "RES:NUM", true};
    CFloatArrayResult value{&results, "VAL", 8, true};

    CDeviceClient client;

private:
    CWorkerSequence* m_pScan = nullptr;
};

}  // namespace seqtest
