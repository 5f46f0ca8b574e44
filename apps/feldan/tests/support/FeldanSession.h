// A test with one feldan process over a temporary module directory that
// holds its calibration folder: started on request with serial SN1 and its
// remote port connected, and told to quit at the end unless it has ended.
#pragma once

#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace feldantest {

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

    // Options go after "--serial SN1".
    void Start(std::vector<std::string> options = {})
    {
        options.insert(options.begin(), {"--serial", "SN1"});
        ASSERT_TRUE(feldan->Start(options));
        ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n")) << feldan->Output() << feldan->Error();
        ASSERT_TRUE(feldan->ConnectRemote());
    }

    // With the stand-in's clock frozen: one tick, waited for until feldan has
    // read the register at counter after seeing it. A loaded machine then
    // cannot merge ticks, so counts and seconds agree.
    bool StepSeen(unsigned counter)
    {
        char tickRead[32], counterRead[32];
        std::snprintf(counterRead, sizeof counterRead, "read 0x%04X ", counter);
        const uint64_t mark = feldan->LogMark();
        unsigned tick = 0, other = 0;
        if (std::sscanf(feldan->Control("step").c_str(), "ok 0x%x 0x%x", &tick, &other) != 2)
            return false;
        std::snprintf(tickRead, sizeof tickRead, "read 0x0000 -> 0x%02X", tick);
        return Eventually([&] {
            bool tickSeen = false;
            for (const std::string& entry : feldan->Log(mark)) {
                if (entry.find(tickRead) != std::string::npos)
                    tickSeen = true;
                else if (tickSeen && entry.find(counterRead) != std::string::npos)
                    return true;
            }
            return false;
        });
    }

    // With the clock frozen: ticks stepped one by one as StepSeen does until reached()
    // holds, at most maxTicks of them; whether it came to hold.
    bool StepUntil(const std::function<bool()>& reached, unsigned counter, unsigned maxTicks = 120)
    {
        for (unsigned i = 0; i < maxTicks; ++i) {
            if (reached())
                return true;
            if (!StepSeen(counter))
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

    static std::string Tail(const std::string& text)
    {
        return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
    }

    CTempDir temp;
    std::unique_ptr<CFeldan> feldan;
};

}  // namespace feldantest
