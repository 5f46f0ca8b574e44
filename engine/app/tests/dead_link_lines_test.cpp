// Lines on a lost module link: a test's start fails with the loss as its one
// reply and changes no setting of its line; a stop is done all the same;
// and a load or a reset that writes nothing to the module (this engine has
// no blocks, so none of its settings reaches a register) needs nothing of
// it and answers OK. The feldan tests show them with the blocks.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/app/tests/support/AppLineTest.h"
#include "engine/hw/RegisterMap.h"

namespace {

struct SDeadLinkLine {
    const char* line;
    bool ok;
    std::vector<std::string> replies;
};

const std::vector<std::string> kLoss = {kModuleLinkLostReason};

const SDeadLinkLine kDeadLinkLines[] = {
    {":CONFIG:LOAD \"dead.cfg\";", true, {}},
    {":RX:RESULT:LOAD \"dead-run\";", true, {}},
    {":RESET;", true, {}},
    {":START;", false, kLoss},
    {":TRIG TIMED,20,MIN;:START;", false, kLoss},
    {":RX:APS START;:RX:RTD:START;", false, kLoss},
    {":STOP;", true, {}},
};

class DeadLinkLines : public apptest::CAppLineTest {};

TEST_F(DeadLinkLines, OnlyWhatNeedsTheModuleFailsWithTheLoss)
{
    ExpectReplies(":CONFIG:SAVE \"dead.cfg\";", {});
    ASSERT_EQ(::mkdir((m_engine.ModuleDirectory() + "/dead-run").c_str(), 0700), 0);
    ExpectReplies(":RX:RESULT:SAVE \"dead-run\";", {});
    ASSERT_TRUE(m_engine.Server().Drop());
    m_engine.Pass();
    ASSERT_TRUE(ModuleLinkLost());

    for (const SDeadLinkLine& c : kDeadLinkLines) {
        SCOPED_TRACE(c.line);
        const apptest::SLine result = Line(c.line);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.replies, c.replies);
        ExpectReplies(":STATUS?;", {"0;"});
        ExpectReplies(":TRIG?;", {"CONT;"});
    }
}

}  // namespace
