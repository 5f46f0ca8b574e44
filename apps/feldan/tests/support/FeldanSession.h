// A test with one feldan process over a temporary module directory that
// holds its calibration folder: started on request with serial SN1 and its
// remote port connected, and told to quit at the end unless it has ended.
#pragma once

#include "apps/feldan/tests/support/FeldanProcess.h"
#include "engine/hw/UsbArea.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace feldantest {

// The reply to a command taken.
const std::vector<std::string> kOk{"OK"};

// Whatever feldan waited on (a hung module link, a file), a quit ends it
// within this: the link's own bound once, with room for a loaded machine.
const auto kQuitBound = std::chrono::milliseconds(CUsbArea::kLinkTimeoutMs) + std::chrono::seconds(9);

class FeldanSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.Path().empty());
        ASSERT_EQ(mkdir((temp.Path() + "/dac.conf").c_str(), 0755), 0);
        feldan.reset(new CFeldan(temp.Path()));
    }

    void TearDown() override
    {
        // What feldan said, for a failure that happens only now and then.
        if (HasFailure())
            std::printf("feldan's output, last part:\n%s\nits errors, last part:\n%s\n", Tail(feldan->Output()).c_str(),
                        Tail(feldan->Error()).c_str());
        if (feldan->Exited())
            return;
        feldan->Remote(":quit;");
        const int status = feldan->WaitExit();
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    // Quits by ":quit;" (quitLine) or SIGTERM and checks that feldan ended
    // within kQuitBound with 0.
    void QuitWithinBound(bool quitLine)
    {
        const auto start = std::chrono::steady_clock::now();
        if (quitLine)
            EXPECT_EQ(feldan->Remote(":quit;"), kOk);
        else
            feldan->Signal(SIGTERM);
        const int status = feldan->WaitExit(Seconds(30));
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_NE(status, -1) << "still running 30 s after the quit\n" << feldan->Output();
        EXPECT_LT(took, kQuitBound) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    // Options go after "--serial SN1".
    void Start(std::vector<std::string> options = {})
    {
        options.insert(options.begin(), {"--serial", "SN1"});
        ASSERT_TRUE(feldan->Start(options));
        ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n")) << feldan->Output() << feldan->Error();
        ASSERT_TRUE(feldan->ConnectRemote());
    }

    // The stand-in's clock by hand: Freeze, then each step waits for the one
    // pass the engine runs for it, so that counts and test time agree however
    // loaded the machine is.

    // Freezes the clock and brings the engine to rest on it: the tick source
    // may see the last tick before the freeze only now, and a pass still due
    // for it would take the first step's counts. Steps until two steps in a
    // row each caused their one pass alone (the second would show a pass of
    // the first one's tick that came late).
    bool Freeze()
    {
        if (feldan->Control("freeze") != "ok\n")
            return false;
        for (unsigned clean = 0, steps = 0; clean < 2; ++steps) {
            if (steps == 10)
                return false;
            const SStepPasses s = Step(0, 1);
            if (s.passes == 0)
                return false;
            clean = Passed(s, 1) ? clean + 1 : 0;
        }
        return true;
    }

    // With the clock frozen: one tick, waited for until the engine's pass of
    // it has read the register at counter. False at the deadline, or when a
    // pass the step did not cause ran.
    bool StepPassed(unsigned counter)
    {
        const SStepPasses s = Step(counter, 1);
        return s.counterRead && Passed(s, 1);
    }

    // With the clock frozen: starts the main test and steps the tick whose
    // pass begins it, waited for until that pass has taken the test's
    // baseline: it reads its samples a second time, after its evaluations.
    bool StartStepped()
    {
        const std::vector<std::string> running = {"1;", "OK"};
        if (feldan->Remote(":START;") != std::vector<std::string>{"OK"} ||
            !Eventually([&] { return feldan->Remote(":STATUS?;") == running; }))
            return false;
        return Passed(Step(0, 2), 2);
    }

    // With the clock frozen: ticks stepped one by one as StepPassed does until
    // reached() holds, at most maxTicks of them; whether it came to hold.
    bool StepUntil(const std::function<bool()>& reached, unsigned counter, unsigned maxTicks = 120)
    {
        for (unsigned i = 0; i < maxTicks; ++i) {
            if (reached())
                return true;
            if (!StepPassed(counter))
                return false;
        }
        return reached();
    }

    // Waits until the receiver's result line holds every part; the last reply.
    bool Shows(const std::vector<std::string>& parts, std::string* last)
    {
        return Eventually([&] {
            const std::vector<std::string> reply = feldan->Remote(":RX:RESULT?;");
            *last = reply.empty() ? "" : reply[0];
            for (const std::string& p : parts) {
                if (last->find(p) == std::string::npos)
                    return false;
            }
            return true;
        });
    }

    // Waits until the receiver's result line holds text.
    bool Shows(const std::string& text)
    {
        std::string last;
        return Shows(std::vector<std::string>{text}, &last);
    }

    // Stops the running test and waits until feldan says it is idle.
    void Stop()
    {
        EXPECT_EQ(feldan->Remote(":STOP;"), std::vector<std::string>{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == std::vector<std::string>{"0;", "OK"}; }));
    }

    // One step, and what the log shows of the passes after it once passes of
    // it ran and read counter (0: any register), or at the deadline.
    SStepPasses Step(unsigned counter, unsigned passes)
    {
        SStepPasses s;
        const uint64_t mark = feldan->LogMark();
        unsigned tick = 0, other = 0;
        if (std::sscanf(feldan->Control("step").c_str(), "ok 0x%x 0x%x", &tick, &other) != 2)
            return s;
        Eventually([&] {
            s = StepPasses(feldan->Log(mark), tick, counter);
            return s.passes >= passes && (counter == 0 || s.counterRead);
        });
        return s;
    }

    static bool Passed(const SStepPasses& s, unsigned passes) { return s.passes == passes && !s.stray; }

    static std::string Tail(const std::string& text)
    {
        return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
    }

    CTempDir temp;
    std::unique_ptr<CFeldan> feldan;
};

}  // namespace feldantest
