#pragma once
// The engine as it is built for a block's tests: the engine's managers
// (AppManagerCtor, over the register map), the generic receiver that every
// block stands on and the blocks a test names, in the engine's block order
// (Blocks.def), with or without a USB server stand-in: without one the link
// stays down, writes go nowhere and every read yields 0. Writes go through
// the instance's write transaction like a remote line's; passes run by hand
// on the test's thread (no engine thread runs).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/BlockList.h"
#include "engine/hw/HardwareWait.h"
#include "engine/measure/AlarmEval.h"
#include "engine/remote/tests/support/RcmdTempDir.h"
#include "platform/usb-server/UsbServer.h"

class CBoolParameter;
class CEnumParameter;
class CParameter;

namespace blocktest {

// Value numbers as the generic receiver's settings name them.
namespace values {
enum { PDH = 0, SDH = 1, OTN = 2 };
enum { EL = 0, OPT = 1 };
enum { STM1 = 0, STM4 = 1, STM16 = 2, STM0 = 3 };
enum { AU3 = 0, AU4 = 1 };
enum { TU11_VC11 = 0, TU12_VC11 = 1, VC12 = 2, VC3 = 3, VC4 = 4, VC4_4C = 5, VC4_16C = 6 };
enum { HI_2M = 0, HI_34M = 1, HI_140M = 2, HI_1M5 = 3, HI_45M = 4, HI_8M = 5 };
enum { LO_56K = 0, LO_64K = 1, LO_2M = 2, LO_34M = 3, LO_140M = 4, LO_1M5 = 5, LO_45M = 6, LO_8M = 7 };
enum { PRBS = 0, SYNC = 1, ASYNC = 2 };
}  // namespace values

// One direct write of a transaction: to slot 0 of a per-instance array
// (looked up when the transaction runs: tables of writes are made before the
// block is), or to a parameter the test made.
struct SWrite {
    SWrite(CEnumParameter** slots, int32_t value) : enumSlots(slots), value(value) {}
    SWrite(CBoolParameter** slots, bool value) : boolSlots(slots), value(value ? 1 : 0) {}
    SWrite(CEnumParameter* parameter, int32_t value) : enumParameter(parameter), value(value) {}
    SWrite(CBoolParameter* parameter, bool value) : boolParameter(parameter), value(value ? 1 : 0) {}
    CEnumParameter** enumSlots = nullptr;
    CBoolParameter** boolSlots = nullptr;
    CEnumParameter* enumParameter = nullptr;
    CBoolParameter* boolParameter = nullptr;
    int32_t value;
};

// A value expected of slot 0 of a per-instance array, by name for the trace.
struct SExpect {
    SExpect(const char* name, CEnumParameter** slots, int32_t value)
        : name(name), enumSlots(slots), boolSlots(nullptr), value(value)
    {
    }
    SExpect(const char* name, CBoolParameter** slots, bool value)
        : name(name), enumSlots(nullptr), boolSlots(slots), value(value ? 1 : 0)
    {
    }
    const char* name;
    CEnumParameter** enumSlots;
    CBoolParameter** boolSlots;
    int32_t value;
};
#define SLOT_EXPECT(Array, Value) ::blocktest::SExpect(#Array, Array, Value)

// Every value and direct-write mark of one manager's parameters.
struct SSnapshot {
    std::vector<int64_t> current;
    std::vector<int64_t> pending;
    std::vector<bool> direct;
    bool operator==(const SSnapshot& other) const
    {
        return current == other.current && pending == other.pending && direct == other.direct;
    }
};

class CBlockEngine {
public:
    // testMode: g_nTestMode while the blocks are built and used. withModule:
    // a stand-in with its clock frozen, on a free loopback port, and every
    // instance's parameters reset as the bring-up resets them (so every
    // executable has written its setting). The module directory is a
    // private temporary one. blocks: built with the generic receiver (once,
    // whether named or not; BLOCK_OF(GenTx) ...), in the engine's order
    // whatever the order given, and torn down in the reverse one.
    explicit CBlockEngine(int instances = 1, int testMode = 0, bool withModule = false,
                          std::vector<SBlock> blocks = {});
    ~CBlockEngine();
    CBlockEngine(const CBlockEngine&) = delete;
    CBlockEngine& operator=(const CBlockEngine&) = delete;

    // One transaction on instance 0: the writes in order, the vote, then
    // execute or recover. Whether the vote accepted.
    bool Transaction(std::initializer_list<SWrite> writes);
    bool Transaction(const std::vector<SWrite>& writes);
    // Transactions in turn, each followed by the tick pass's trigger step (a
    // test start or stop waits for it); false at the first refusal.
    bool Steps(const std::vector<std::vector<SWrite>>& steps);
    // The messages the refusals left, oldest first; the logger is emptied.
    std::vector<std::string> Messages();
    // The oldest message, for a failure's trace; "(none)" when none waits.
    std::string Refusal();
    SSnapshot Snapshot(int instance = 0) const;
    // The configuration text of instance 0.
    std::string Saved() const;
    // The lines of Saved() that the trigger manager's parameters do not make.
    std::vector<std::string> BlockLines() const;
    // The parameters a built block made for instance 0, in their order.
    std::vector<CParameter*> BlockParameters(EBlock block) const;
    // Their configuration lines, in the same order.
    std::vector<std::string> BlockParameterLines(EBlock block) const;

    // The module's waits (FlushBeforeWait) pass at once from the bring-up on:
    // with no module, or the stand-in's clock frozen, nothing changes while
    // the engine waits. From here on (and from StartThreads on) they sleep
    // again, for a test that measures them.
    void RealWaits();

    // With a module: the stand-in runs and the link is up.
    bool IsReady() const;
    usbsim::CUsbServer& Server() { return *m_pServer; }
    // The stand-in drops the module link and a read finds it gone: true when
    // the engine holds the link lost.
    bool LoseLink();
    const std::string& ModuleDirectory() const { return m_directory.path(); }
    // One stand-in tick, then one tick pass of every built instance.
    void Pass(int count = 1);
    // From now on the engine runs by itself, as after its bring-up: the
    // stand-in's clock runs, the module's waits sleep, and each instance's
    // status-event and tick threads (stopped again by the destructor).
    void StartThreads();
    // Runs the status events queued on instance 0, then one pass (a test
    // start or stop waits for it).
    void RunEvents();

    // The stand-in's log position once everything sent so far is in the log.
    uint64_t Mark();
    // The register traffic from the mark up to now, everything queued sent
    // first: "W 0010 B0" (address, byte written), "R 0040" (read), "end"
    // (of batch), "lock", "unlock", "delay", "serial 0030 1 00000001".
    std::vector<std::string> Traffic(uint64_t from);
    // Only the writes of Traffic, at these addresses.
    std::vector<std::string> Writes(uint64_t from, std::initializer_list<uint16_t> addresses);

private:
    HardwareWaitFn m_previousWait;
    std::unique_ptr<usbsim::CUsbServer> m_pServer;
    bool m_bStarted;
    bool m_bThreads = false;
    int m_nSavedTestMode;
    CRcmdTempDir m_directory;
    std::vector<std::string> m_engineLines;
    std::vector<SBlock> m_blocks;
    // Per built block: where its parameters of instance 0 begin and end.
    struct SParameterRange {
        EBlock block;
        size_t begin;
        size_t end;
    };
    std::vector<SParameterRange> m_parameterRanges;
};

// An alarm of another block (a loss of frame, say): active on the passes
// while on is set. Enabled for its whole life.
class CSwitchedAlarm : public CAlarmEval {
public:
    CSwitchedAlarm(CAlarmManager* manager, CAlarmResult* alarm);
    ~CSwitchedAlarm() override;
    bool Execute() override { return true; }
    void Evaluate() override;

    bool on = false;
};

// Checks each expectation on slot 0, with its name in the trace.
void ExpectValues(const std::vector<SExpect>& expected);

}  // namespace blocktest
