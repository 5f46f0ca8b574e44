// The widget library's tests: the framework's test frame on a running kit,
// recording the commands that reach it, and a parameter manager of the
// test's own without hardware.
#pragma once

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Trigger.h"
#include "gui/framework/tests/support/FrameTest.h"

#include <memory>
#include <mutex>
#include <vector>

namespace widgetstest {

// A MSG_COMMAND as the frame's onCommand saw it.
struct SCommand {
    unsigned int id, code;
    bool operator==(const SCommand& o) const { return id == o.id && code == o.code; }
};
void PrintTo(const SCommand& c, std::ostream* os);

// The test frame, recording every command.
class CRecordingFrame : public fwtest::CTestFrame {
public:
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    std::vector<SCommand> commands;
};

// A frame open over the kit's screen; pump() dispatches the posted messages.
class FrameFixture : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void pump() { kit_test_pump(); }
    // The commands dispatched since the last call.
    std::vector<SCommand> taken();

    qvfb::test::CTempDir m_dir;
    CRecordingFrame* m_frame = nullptr;
};

// A trigger whose state changes and test starts the test makes.
class CManualTrigger : public CTrigger {
public:
    CManualTrigger() : CTrigger(nullptr) {}
    void Trigger() override {}
    bool Execute() override { return true; }
    void change(eTriggerState state)
    {
        std::lock_guard<COSMutex> hold(m_mutex);
        NotifyStatusClients(state);
    }
    // The clients' Start, as at a measurement start.
    void begin()
    {
        std::lock_guard<COSMutex> hold(m_mutex);
        BeginTest(nullptr, nullptr);
    }
};

// One write transaction of one value on group 0; false when the vote refused it.
template <typename TParameter, typename TValue>
bool Commit(TParameter* parameter, TValue value)
{
    CParamManager* manager = parameter->getManager();
    manager->StartWrite(0);
    parameter->Write(value, 0);
    if (!manager->Vote(0)) {
        manager->Recover(0);
        return false;
    }
    manager->Execute(0);
    return true;
}

}  // namespace widgetstest
