#pragma once
// One loop-code sequence on objects of its own: a parameter manager with
// its error logger, the transmit and receive pattern settings, the quick
// test, the HDSL long-loop selectors and the armed flag, a command bool,
// the results the sequences read and write, a status-event queue run on
// the test's thread, a sequence manager and a measurement client (ticks
// counted by the rig, a second every tenth). The far end is the test's:
// it sets the loss result and the error count between ticks. Tick() is one
// pass: the client, the sequence step, then it waits for a worker the step
// started and runs the queued status events, so every run takes the same
// ticks. A refusal rule can be put on any setting.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/sequence/LoopSettings.h"
#include "engine/blocks/sequence/tests/support/ScanRig.h"
#include "engine/core/Auto.h"
#include "engine/core/Rule.h"

class CLoopSequenceBase;

namespace seqtest {

// Refuses the next count changes of the parameters it is put on.
class CRefusal : public CRule {
public:
    CRefusal() : CRule("refused by the test") {}
    void Refuse(int count) { m_nRemaining.store(count); }
    bool Vote(uint8_t) override
    {
        const int remaining = m_nRemaining.load();
        if (remaining <= 0)
            return true;
        m_nRemaining.store(remaining - 1);
        return false;
    }

private:
    std::atomic<int> m_nRemaining{0};
};

// Notes, in order, the names of the watched parameters as writes change
// them (one note per parameter and transaction at most, as each is seen
// once a change is registered).
class CWriteOrder {
public:
    explicit CWriteOrder(CParameter* dummy) : m_pDummy(dummy) {}
    ~CWriteOrder();
    CWriteOrder(const CWriteOrder&) = delete;
    CWriteOrder& operator=(const CWriteOrder&) = delete;
    void Watch(CParameter* parameter);
    std::vector<std::string> names;

private:
    class CNote : public CAuto {
    public:
        CNote(CParameter* dummy, CParameter* watched, std::vector<std::string>* names)
            : CAuto(dummy), m_pWatched(watched), m_pNames(names)
        {
        }
        void Calculate(uint8_t) override { m_pNames->push_back(m_pWatched->getName()); }
        CParameter* m_pWatched;
        std::vector<std::string>* m_pNames;
    };
    CParameter* m_pDummy;
    std::vector<std::unique_ptr<CNote>> m_notes;
};

class CLoopRig : public CRigBench {
public:
    CLoopRig();
    ~CLoopRig() = default;

    void Use(CLoopSequenceBase* sequence) { m_pSequence = sequence; }
    void Start() { Fire(startEvent); }
    void Stop() { Fire(stopEvent); }
    void Tick(int count = 1);
    // Ticks until the sequence has stopped and its run parameter is false;
    // the ticks it took, or -1 past the limit.
    int RunToEnd(int limit = 2000);
    // The settings apart from the test's own defaults, as the sequences
    // must leave them.
    void Customise();
    // Every pattern setting with its name and current value, "NAME=value".
    std::vector<std::string> Settings() const;
    // Every pattern setting, bound.
    SLoopSettings All();

    CEnumParameter txRate{&params, 8, "TX:RATE:LO", nullptr, nullptr, 2};
    CEnumParameter txPatt{&params, 29, "TX:PRBS:PATT", nullptr, nullptr, 4};
    CUint32Parameter txWord{&params, "TX:PRBS:DWORD", nullptr, 0, 0xFFFFFFFFu, 0};
    CUint8Parameter txBits{&params, "TX:PRBS:DWORD:BITS", nullptr, 3, 32, 3};
    CBoolParameter txInvert{&params, "TX:PRBS:INVERT", nullptr, false};
    CEnumParameter rxRate{&params, 8, "RX:RATE:LO", nullptr, nullptr, 2};
    CEnumParameter rxPatt{&params, 29, "RX:PRBS:PATT", nullptr, nullptr, 4};
    CUint32Parameter rxWord{&params, "RX:PRBS:DWORD", nullptr, 0, 0xFFFFFFFFu, 0};
    CUint8Parameter rxBits{&params, "RX:PRBS:DWORD:BITS", nullptr, 3, 32, 3};
    CBoolParameter rxInvert{&params, "RX:PRBS:INVERT", nullptr, false};
    CBoolParameter rxOos{&params, "RX:PRBS:OOS", nullptr, true};
    CBoolParameter quick{&params, "QUICK", nullptr, false};
    CEnumParameter end{&params, 2, "END", nullptr, nullptr, 0};
    CEnumParameter wiring{&params, 2, "WIRES", nullptr, nullptr, 0};
    CEnumParameter unit{&params, 5, "UNIT", nullptr, nullptr, 0};
    CBoolParameter armed{&params, "ARMED", nullptr, false};
    CBoolParameter command{&params, "COMMAND", nullptr, false};
    CBoolParameter unused{&params, nullptr, nullptr, false};

    CBoolStatusEvent startEvent{&queue, 0, &run, true, 0};
    CBoolStatusEvent stopEvent{&queue, 0, &run, false, 0};
    // Bit 0 of the queue: set by the start event, cleared only by a stop
    // event (a request withdrawn by a transaction leaves it set).
    bool StatusBit() { return (queue.getStatus() & 1u) != 0; }
    // Withdraws the request by a transaction of the test's, no event.
    bool Withdraw();

    CBoolResult lss{&results, "LSS:CUR", false};
    CUint64Result bitCount{&results, "BIT:CNT", true};
    CEnumResult state{&results, "STATE", nullptr, true};
    CUint32Result answer{&results, "COUNT", true};

    CDeviceClient client;

private:
    CLoopSequenceBase* m_pSequence = nullptr;
};

}  // namespace seqtest
