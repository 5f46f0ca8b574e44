#pragma once
// The DS1 loop sequences on objects of their own: a parameter manager with
// its error logger, the pattern settings the sequences replace (each with a
// recorder that logs every write in a transaction, in order, as
// "KEY=value"), the DS1 transmitter's loop settings and command bools, the
// loss and state results, a status-event queue whose events run on the
// test's thread (the sequences fire endEvent, which counts its runs) and a
// sequence manager. Tick() is one pass: the sequence
// step, then it waits for the workers the step started and runs the queued
// status events, so that every run takes the same ticks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/sequence/tests/support/RigBench.h"
#include "engine/measure/Result.h"

class CAuto;
class CLoopSequenceBase;

namespace seqtest {

class CDs1LoopRig : public CRigBench {
public:
    CDs1LoopRig();
    ~CDs1LoopRig();

    // The sequences Tick waits for.
    void Use(CLoopSequenceBase* sequence) { m_sequences.push_back(sequence); }
    // The request's start or stop event, run at once.
    void Start() { Fire(startEvent); }
    void Stop() { Fire(stopEvent); }
    void Tick(int count = 1);
    // Ticks until pred holds, at most limit; the ticks taken, or -1.
    int TickUntil(const std::function<bool()>& pred, int limit = 2000);
    // The writes recorded since the last call.
    std::vector<std::string> TakeWrites();
    // How often the sequences' own stop event ran.
    int EndEvents() const { return endEvent.count; }

    CBoolParameter longLoop{&params, nullptr, nullptr, false};

    CEnumParameter txRate{&params, 8, "TX:RATE:LO", nullptr, nullptr, 2};
    CEnumParameter txPatt{&params, 29, "TX:PRBS:PATT", nullptr, nullptr, 5};
    CUint32Parameter txDword{&params, "TX:PRBS:DWORD", nullptr, 0xA5, 0xFFFFFFFFu, 0};
    CUint8Parameter txBits{&params, "TX:PRBS:DWORD:BITS", nullptr, 12, 32, 3};
    CBoolParameter txInvert{&params, "TX:PRBS:INVERT", nullptr, true};
    CEnumParameter rxRate{&params, 8, "RX:RATE:LO", nullptr, nullptr, 2};
    CEnumParameter rxPatt{&params, 29, "RX:PRBS:PATT", nullptr, nullptr, 5};
    CUint32Parameter rxDword{&params, "RX:PRBS:DWORD", nullptr, 0x5A, 0xFFFFFFFFu, 0};
    CUint8Parameter rxBits{&params, "RX:PRBS:DWORD:BITS", nullptr, 11, 32, 3};
    CBoolParameter rxInvert{&params, "RX:PRBS:INVERT", nullptr, true};
    CBoolParameter rxOos{&params, "RX:PRBS:OOS", nullptr, false};
    CBoolParameter quick{&params, "QUICK", nullptr, true};

    CEnumParameter modeIn{&params, 3, "TX:PDH:1M5:LOOP:MODE:IN", nullptr, nullptr, 0};
    CEnumParameter modeHdsl{&params, 8, "TX:PDH:1M5:LOOP:MODE:HDSL", nullptr, nullptr, 0};
    CBoolParameter fdlUp{&params, "FDL:UP", nullptr, false};
    CBoolParameter fdlDown{&params, "FDL:DOWN", nullptr, false};
    CUint32Parameter userWord{&params, "TX:PDH:1M5:LOOP:USER:DWORD", nullptr, 0, 0xFFFFFFFFu, 0};
    CUint8Parameter userBits{&params, "TX:PDH:1M5:LOOP:USER:BITS", nullptr, 3, 16, 3};
    CUint8Parameter userTime{&params, "TX:PDH:1M5:LOOP:USER:TIME", nullptr, 7, 60, 1};

    CBoolStatusEvent startEvent{&queue, 1, &run, true, 0};
    CBoolStatusEvent stopEvent{&queue, 1, &run, false, 0};
    // The stop event a sequence fires at its end, counted.
    class CEndEvent : public CBoolStatusEvent {
    public:
        using CBoolStatusEvent::CBoolStatusEvent;
        void Execute() override;
        int count = 0;
    };
    CEndEvent endEvent{&queue, 1, &run, false, 0};

    CBoolResult loss{&results, "LSS:CUR", false};
    CEnumResult state{&results, "DS1:LOOP:STATE", nullptr, true};

private:
    std::vector<CLoopSequenceBase*> m_sequences;
    std::vector<std::string> m_writes;
    std::vector<std::unique_ptr<CAuto>> m_recorders;
    CBoolParameter m_recorded{&params, nullptr, nullptr, false};
};

}  // namespace seqtest
