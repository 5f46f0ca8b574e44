#pragma once
// The setup threads' tests: the framework's test frame on a running kit
// over every engine block (the USB server stand-in, no tick thread), a
// recorder of the words posted to the frame, the please-wait boxes on the
// frame's stack, remote lines, and a sleep seam that records each settle
// time with what the engine held then.

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CBoolParameter;

namespace modesetuptest {

// g_nTestMode of the jitter test mode.
constexpr int kJitterTestMode = 3;
constexpr int kEndMessage = 0xEFE0;
constexpr WPARAM kEndWord = (2 << 16) | 43012;  // 174084

// A message the kit delivered to the frame.
struct SPosted {
    int message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const SPosted& o) const { return message == o.message && wParam == o.wParam && lParam == o.lParam; }
};
void PrintTo(const SPosted& p, std::ostream* os);

// A remote line as the remote port takes it: whether it passed, and its
// replies.
bool RemoteLine(const std::string& line, std::vector<std::string>* replies = nullptr);

// The frame, which can say that the program shuts down.
class CSetupFrame : public fwtest::CTestFrame {
public:
    int isShuttingDown() override { return shutting; }
    int shutting = 0;
};

// One settle time as the sleep seam saw it.
struct SSleep {
    unsigned long ms;
    bool inTransaction;  // port 0's bank 0
    bool value;          // the watched parameter's committed value
};

class SetupFrame : public fwtest::FrameworkTest {
protected:
    // instances: the engine's; testMode: g_nTestMode while it is built.
    explicit SetupFrame(int instances = 1, int testMode = 0) : m_nInstances(instances), m_nTestMode(testMode) {}
    void SetUp() override;
    void TearDown() override;

    // From here on the frame's deliveries of the end message are recorded;
    // Posted gives them (and ends the record).
    void Trace();
    std::vector<SPosted> Posted();
    static bool PumpUntil(const std::function<bool()>& done);
    // The please-wait boxes' tags on the frame's stack, oldest first.
    std::vector<LPARAM> BoxTags();
    // A remote line as the remote port takes it: whether it passed, and
    // its replies.
    static bool Line(const std::string& line, std::vector<std::string>* replies = nullptr);
    // True when another thread can open and end a transaction of port 0.
    static bool TransactionFree();

    // From here on the settle times are recorded (and do not sleep unless
    // sleepMs is given), with the committed value of the port's slot of
    // watched. Put back by TearDown.
    static void RecordSleeps(CBoolParameter* const* watched, int port = 0, unsigned long sleepMs = 0);
    static std::vector<SSleep> Sleeps();

    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CSetupFrame* m_frame = nullptr;

private:
    int m_nInstances;
    int m_nTestMode;
};

}  // namespace modesetuptest
