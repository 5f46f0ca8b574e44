/*
 * Puts an engine over a simulated USB server for tests and takes it down again. The constructor
 * sets the global test mode, port and module directory before it builds the managers, and the
 * destructor undoes this after tearing them down. Lines run synchronously on the caller's thread,
 * and time advances through Pass.
 */
#include "engine/app/tests/support/AppEngine.h"

#include <chrono>
#include <thread>

#include "engine/app/AppManager.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServicePath.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

namespace apptest {

namespace {

usbsim::CUsbServerOptions Options(bool frozen)
{
    usbsim::CUsbServerOptions options;
    options.frozen = frozen;
    return options;
}

}  // namespace

// The initializers run in the order the members are declared: the server must exist before it is
// started, and the old test mode is saved before the body overwrites it.
CAppEngine::CAppEngine(int instances, int testMode, bool frozen)
    : m_pServer(new usbsim::CUsbServer(Options(frozen))), m_bStarted(m_pServer->Start()), m_nSavedTestMode(g_nTestMode)
{
    g_nTestMode = testMode;
    nCurrentPort = 0;
    SetRemoteModuleDirectory(m_directory.path().c_str());
    // Without a server the link stays down and every read yields 0.
    AppManagerCtor(instances, m_bStarted ? m_pServer->Port() : 0);
}

CAppEngine::~CAppEngine()
{
    AppManagerDtor();
    m_pServer->Stop();
    SetRemoteModuleDirectory(nullptr);
    nCurrentPort = 0;
    g_nTestMode = m_nSavedTestMode;
}

bool CAppEngine::IsReady() const
{
    return m_bStarted && !m_directory.path().empty() && pUsbArea != nullptr && pUsbArea->IsConnected();
}

SLine CAppEngine::Line(const std::string& line)
{
    CRcmdCaptureWriter writer;
    const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
    return SLine{ok, writer.replies};
}

void CAppEngine::Pass()
{
    m_pServer->Step(1);
    for (CTick* tick : ppTimingManager) {
        if (tick != nullptr)
            tick->Pass();
    }
}

void CAppEngine::Passes(int count)
{
    for (int i = 0; i < count; ++i)
        Pass();
}

bool Eventually(const std::function<bool()>& condition)
{
    // The condition is tested before the deadline, so one that already holds returns without
    // sleeping.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace apptest
