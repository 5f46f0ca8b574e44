// The setup threads in the jitter test mode on an STM-1 optical line over
// the in-process stand-in: the entry run turns the jitter (or wander) mode
// on as the remote port reports it, and the jitter block's enable reaches
// the module; the close run turns it off again.
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace modesetuptest;

namespace {

// The jitter transceiver's control register; its bit 5 holds the transmit
// side in reset, released (0) while the jitter block is enabled.
constexpr uint16_t kJitterControl = 0x080;
constexpr unsigned kTxReset = 1u << 5;

// The bytes written to the register, in order.
std::vector<unsigned> Bytes(const std::vector<std::string>& writes)
{
    std::vector<unsigned> out;
    for (const std::string& w : writes)
        out.push_back(static_cast<unsigned>(std::stoul(w.substr(w.rfind(' ') + 1), nullptr, 16)));
    return out;
}

class JitterModeEngine : public SetupFrame {
protected:
    JitterModeEngine() : SetupFrame(1, kJitterTestMode) {}
    void SetUp() override
    {
        SetupFrame::SetUp();
        ASSERT_TRUE(Line(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"));
        ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
    }
    static std::string Query(const char* line)
    {
        std::vector<std::string> replies;
        EXPECT_TRUE(Line(line, &replies));
        return replies.empty() ? std::string() : replies.front();
    }
    static void RunOnce(CModeSetupThread* t, bool on, LPARAM tag)
    {
        t->setOn(on);
        t->Request(tag);
        t->Start(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning(); }));
    }
};

TEST_F(JitterModeEngine, EntryAndCloseRunsSwitchTheJitterModeAndItsEnable)
{
    std::unique_ptr<CModeSetupThread> t(new CJitterSetupThread(0));
    ASSERT_EQ(Query(":JIT?;"), "FALSE;");
    uint64_t mark = m_engine->Mark();
    RunOnce(t.get(), true, 1);
    EXPECT_EQ(Query(":JIT?;"), "TRUE;");
    std::vector<unsigned> bytes = Bytes(m_engine->Writes(mark, {kJitterControl}));
    ASSERT_FALSE(bytes.empty()) << "the enable reached the module";
    EXPECT_EQ(bytes.front(), 0x3Fu & ~kTxReset) << "from the register's reset value, the reset released";
    for (unsigned b : bytes)
        EXPECT_EQ(b & kTxReset, 0u);

    mark = m_engine->Mark();
    RunOnce(t.get(), false, 2);
    EXPECT_EQ(Query(":JIT?;"), "FALSE;");
    bytes = Bytes(m_engine->Writes(mark, {kJitterControl}));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back() & kTxReset, kTxReset) << "held in reset again";
}

TEST_F(JitterModeEngine, EntryAndCloseRunsSwitchTheWanderMode)
{
    std::unique_ptr<CModeSetupThread> t(new CWanderSetupThread(0));
    ASSERT_EQ(Query(":WAN?;"), "FALSE;");
    RunOnce(t.get(), true, 1);
    EXPECT_EQ(Query(":WAN?;"), "TRUE;");
    RunOnce(t.get(), false, 2);
    EXPECT_EQ(Query(":WAN?;"), "FALSE;");
}

}  // namespace
