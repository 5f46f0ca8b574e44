// What a transaction costs the module once the path transmitters are built:
// a load or a reset runs every executable, and those on values they applied
// already (the four pointer sequencers, the optics, the SDH clock) write
// nothing to the sequencers and wait for nothing, as does a TU pointer
// setting while no TU generator runs; a real change of a generator still
// lets the old program run its 200 ms before the sequencer is reset.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/PointerExec.h"
#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;

// The registers only the pointer executables write, of instance 0: the
// data, address (with the reset bit) and write strobe of the AU, TU-12 and
// TU-11 sequencers, and the TU-3's data and strobe (its address register
// also holds the SS bits and the alarms).
bool SequencerRegister(uint16_t address)
{
    for (uint16_t first : {0x600, 0x610, 0x620}) {
        if (address >= first && address <= first + 6)
            return true;
    }
    return (address >= 0x800 && address <= 0x803) || address == 0x806;
}

struct SCost {
    int sequencerWrites;
    double wallMs;        // of the whole step
    double longestGapMs;  // between two operations the stand-in decoded
};

class PointerWaits : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.Generic().RealWaits();
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal();
    }

    SCost CostOf(const std::function<bool()>& step)
    {
        usbsim::CUsbServer& server = engine.Generic().Server();
        const uint64_t mark = engine.Generic().Mark();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(step()) << engine.Generic().Refusal();
        engine.Generic().Traffic(mark);  // everything queued has reached the stand-in
        SCost cost{0, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), 0.0};
        uint64_t previous = 0;
        for (const usbsim::CLogEntry& e : server.Log().Entries(mark)) {
            if (e.op == usbsim::ELogOp::Write && SequencerRegister(e.address))
                ++cost.sequencerWrites;
            if (previous != 0 && (e.micros - previous) / 1000.0 > cost.longestGapMs)
                cost.longestGapMs = (e.micros - previous) / 1000.0;
            previous = e.micros;
        }
        return cost;
    }

    // The configuration in force, loaded again: reset, then every value
    // written back, in one transaction.
    static bool LoadAgain()
    {
        std::stringstream text;
        return ppParameterManager[0]->Save(text, 0) && ppParameterManager[0]->Load(text, 0, true);
    }

    static bool Reset()
    {
        ppParameterManager[0]->Reset(0);
        return true;
    }

    lpathtxtest::CLPathTxEngine engine;
};

TEST_F(PointerWaits, OnlyARealChangeOfAGeneratorWritesItsSequencerAndWaits)
{
    const double settleMs = static_cast<double>(CPointerExec::kSettleMs);
    const auto write = [this](const std::function<void()>& writes) {
        return [this, writes] { return engine.Write(writes); };
    };
    const struct {
        const char* name;
        std::function<bool()> step;
        bool written;  // a sequencer's registers (its program, its reset)
        bool waits;    // the old program runs on first
    } steps[] = {
        {"a TU pointer setting, no TU generator on",
         write([] { ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_DEC, 0); }), false, false},
        {"the AU generator on", write([] { ppParamTxSdhAuPtrGen[0]->Write(true, 0); }), true, true},
        {"its interval changed", write([] { ppParamTxSdhAuPtrInterval[0]->Write(300, 0); }), true, true},
        {"a reset, which switches it off", &Reset, true, true},
        {"a reset at the defaults", &Reset, false, false},
        {"the defaults loaded again", &LoadAgain, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        const SCost cost = CostOf(s.step);
        EXPECT_EQ(cost.sequencerWrites > 0, s.written) << cost.sequencerWrites;
        if (s.waits) {
            EXPECT_GE(cost.wallMs, settleMs) << "the old program ran on";
        } else {
            EXPECT_LT(cost.longestGapMs, settleMs / 4) << "nothing waited";
            EXPECT_LT(cost.wallMs, settleMs) << "nothing waited";
        }
    }
}

}  // namespace
