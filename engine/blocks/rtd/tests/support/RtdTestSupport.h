#pragma once
// Every signal block, the pattern test, the injection and the delay block
// built as the engine builds them, over the stand-in with its clock frozen.
// Each pass ticks the stand-in once, so a marker set to come back after one
// tick is back on the next pass. Transactions, starts and stops run on
// instance 0.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

namespace rtdtest {

class CRtdEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CRtdEngine(int instances = 1);

    // A PDH line of the rates, with a signal and the pattern analyser on.
    bool ReceivePdh(int32_t high, int32_t low);
    // An SDH line (STM-1 unless given; in an AU-3 at STM-0 and for VC-11),
    // the container bulk or not, the payload's rates where not bulk.
    bool ReceiveSdh(int32_t vcType, bool bulk, int32_t rate = 0, int32_t high = 0, int32_t low = 2);
    // The refusal's first message, or "(accepted)".
    std::string Refused(const std::function<void()>& writes);

    // Fires the instance's delay (calibration) start or stop event, runs it
    // and the pass the trigger waits for; whether it then runs.
    bool Start(bool calibration = false);
    bool Stop(bool calibration = false);
    // Runs the events the measurement queued (its own stop).
    void RunEvents() { Generic().RunEvents(); }
    bool Running(bool calibration = false) const;
    // Passes until the condition holds, at most limit; the passes run, or
    // -1 when it never held.
    int PassUntil(const std::function<bool()>& condition, int limit);

    // The stand-in's counter pair: "first COUNT [TICKS]", "first none".
    std::string Counter(const std::string& what) { return Control("rtd 0 " + what); }
    // Markers sent: burst starts of the first error generator.
    uint32_t Markers();
    // Sets or clears the analyser's LSS in the stand-in.
    void Lss(bool on);
};

// A result's value; NaN (float) or -1 while it has none.
float Time();
float MaxTime();
float MinTime();
float AveTime();
int State();
int CalState();
int64_t CalTime();

}  // namespace rtdtest
