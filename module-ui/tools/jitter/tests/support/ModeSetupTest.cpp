/*
 * Runs a setup thread against a real engine and frame while noting what it does from outside. The
 * sleep hook is a plain function without a context argument, so its watch list and records live in
 * namespace-level variables under one mutex, filled on whichever thread sleeps and read back by
 * the test. A test calls RecordSleeps and Trace before it starts a run, then Sleeps and Posted
 * after it. TearDown waits for the runs first, since they use the hook, the frame and the engine
 * that it then takes away.
 */
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"

#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CPopwndStack.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <ostream>
#include <thread>

namespace modesetuptest {

namespace {

std::mutex g_sleepMutex;
std::vector<SSleep> g_sleeps;
CBoolParameter* const* g_watched = nullptr;
int g_watchedPort = 0;
unsigned long g_sleepMs = 0;

void recordingSleep(unsigned long ms)
{
    // Sampled on entry, before any real sleep, so a record tells the state at the start of the
    // settle time.
    CParamManager* m = ppParameterManager[0];
    SSleep s{ms, m != nullptr && m->InTransaction(0), false};
    unsigned long sleepMs = 0;
    {
        std::lock_guard<std::mutex> lock(g_sleepMutex);
        // The watch list is an array of parameter pointers indexed by port. With no list, or an
        // empty slot, the record keeps value false.
        if (g_watched != nullptr && g_watched[g_watchedPort] != nullptr)
            s.value = g_watched[g_watchedPort]->Read(0);
        g_sleeps.push_back(s);
        sleepMs = g_sleepMs;
    }
    // The sleep comes after the lock is released, so a test can call Sleeps while a run is still
    // settling.
    if (sleepMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
}

}  // namespace

void PrintTo(const SPosted& p, std::ostream* os)
{
    *os << "{message " << p.message << ", wParam " << p.wParam << ", lParam " << p.lParam << "}";
}

void SetupFrame::SetUp()
{
    FrameworkTest::SetUp();
    CGuiObject::setCurrentPort(0);
    m_engine.reset(new blocktest::CBlockEngine(m_nInstances, m_nTestMode, true, AllBlocks()));
    ASSERT_TRUE(m_engine->IsReady());
    m_frame = static_cast<CSetupFrame*>(fwtest::openFrame(m_dir.Path(), new CSetupFrame));
    ASSERT_NE(m_frame, nullptr);
}

void SetupFrame::TearDown()
{
    EXPECT_TRUE(CModeSetupThread::WaitForAll(60000)) << "a setup run still goes";
    modesetup::setSleep(nullptr);
    {
        std::lock_guard<std::mutex> lock(g_sleepMutex);
        g_sleeps.clear();
        g_watched = nullptr;
    }
    kit_test_trace_stop();
    if (m_frame) {
        // A test may have left the frame answering that the program shuts down.
        m_frame->shutting = 0;
        kit_test_pump();
        while (CDialog* box = m_frame->getPopupDialog(0)) {
            m_frame->closePopupDialog(box->getID(), 0);
            kit_test_pump();
            // The same box still on top means the close had no effect; without this exit the loop
            // would never end.
            if (m_frame->getPopupDialog(0) == box)
                break;
        }
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    m_frame = nullptr;
    m_engine.reset();
    FrameworkTest::TearDown();
}

void SetupFrame::Trace()
{
    // Deliver what is already queued before recording starts, so an earlier run's end message is
    // not counted.
    kit_test_pump();
    kit_test_trace_start();
}

std::vector<SPosted> SetupFrame::Posted()
{
    // Messages still queued must be delivered while the record is on, or the last run's end
    // message would be missed.
    kit_test_pump();
    std::vector<SPosted> out;
    KIT_TRACE_ENTRY entry;
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        if (entry.hwnd == m_frame->getHwnd() && entry.message == kEndMessage)
            out.push_back({entry.message, entry.wParam, entry.lParam});
    kit_test_trace_stop();
    return out;
}

bool SetupFrame::PumpUntil(const std::function<bool()>& done)
{
    return widgetstest::PumpUntil(done);
}

std::vector<LPARAM> SetupFrame::BoxTags()
{
    std::vector<LPARAM> tags;
    CPopwndStack* stack = m_frame->getPageStack(0);
    for (int i = 0; stack != nullptr && i < stack->getDialogNumber(); ++i)
        if (auto* box = dynamic_cast<CConfigMsgBox*>(stack->getDialogByIndex(i)))
            tags.push_back(box->getTag());
    return tags;
}

bool SetupFrame::Line(const std::string& line, std::vector<std::string>* replies)
{
    return RemoteLine(line, replies);
}

bool RemoteLine(const std::string& line, std::vector<std::string>* replies)
{
    CRcmdCaptureWriter writer;
    // Text buffered earlier would otherwise be flushed into the capture and lost with it.
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
    std::fflush(stdout);
    ::testing::internal::GetCapturedStdout();
    if (replies)
        *replies = writer.replies;
    return ok;
}

bool SetupFrame::TransactionFree()
{
    CParamManager* m = ppParameterManager[0];
    // An open transaction answers at once, without a second thread that would wait up to ten
    // seconds for it.
    if (m->InTransaction(0))
        return false;
    auto other = std::async(std::launch::async, [m] {
        m->StartWrite(0);
        m->Recover(0);
    });
    return other.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

void SetupFrame::RecordSleeps(CBoolParameter* const* watched, int port, unsigned long sleepMs)
{
    {
        std::lock_guard<std::mutex> lock(g_sleepMutex);
        g_sleeps.clear();
        g_watched = watched;
        g_watchedPort = port;
        // All settings are in place before the hook is installed below, so the first recorded
        // sleep already uses them. A second call in one test starts again from an empty list.
        g_sleepMs = sleepMs;
    }
    modesetup::setSleep(recordingSleep);
}

std::vector<SSleep> SetupFrame::Sleeps()
{
    std::lock_guard<std::mutex> lock(g_sleepMutex);
    return g_sleeps;
}

}  // namespace modesetuptest
