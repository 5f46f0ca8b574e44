// A test with one feldan process over a temporary module directory that
// holds its calibration folder: started on request with serial SN1 and its
// remote port connected, and told to quit at the end unless it has ended.
#pragma once

#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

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

    CTempDir temp;
    std::unique_ptr<CFeldan> feldan;
};

}  // namespace feldantest
