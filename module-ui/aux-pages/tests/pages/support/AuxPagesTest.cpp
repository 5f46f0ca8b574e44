/*
 * Builds the frame, engine and module directory that the page tests run on. PagesFrame opens a
 * frame whose makePage turns page ids into pages; EnginePages adds a USB server, the global engine
 * and the flag handed to the init and exit pages. The engine's bring-up waits inside InitModule
 * until Release or a stop request, so a test decides when it ends. The frame's flag must be set
 * before such a page is opened, since makePage passes the pointer on at construction.
 */
#include "module-ui/aux-pages/tests/pages/support/AuxPagesTest.h"

#include "engine/app/AppManager.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/remote/RemoteServicePath.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennExitPage.h"
#include "module-ui/aux-pages/BrennHomePage.h"
#include "module-ui/aux-pages/BrennInitPage.h"
#include "module-ui/aux-pages/BrennUiScheme.h"

#include <chrono>
#include <iterator>
#include <sys/stat.h>
#include <thread>

namespace auxpagestest {

namespace {

CBoolParameter** const kPlanted[] = {
    ppParamRxSdhContains, ppParamTxSdhContains, ppParamRxContainsPdh, ppParamTxContainsPdh,
    ppParamRxContains1m5, ppParamTxContains1m5, ppParamRxContains45m, ppParamTxContains45m,
    ppParamRxOtnLine,     ppParamTxOtnLine,     ppParamSonetMode,
};

}  // namespace

CMainPage* CPagesFrame::makePage(int pageId)
{
    switch (pageId) {
    case CBrennInitPage::PAGE_ID: return new CBrennInitPage("init page", flag);
    case CBrennExitPage::PAGE_ID: return new CBrennExitPage("exit page", flag);
    // Both ids give a home page, which takes the frame's port where the other two take its flag.
    case 31005:
    case 41157: return new CBrennHomePage("home page", port);
    default: return nullptr;
    }
}

CGatedEngine::~CGatedEngine()
{
    // The bring-up must end here: InitModule uses m_mutex and m_cv, and these are gone by the time
    // the base destructor runs.
    Stop(false);
    Release();
    Stop(true);
}

int CGatedEngine::InitModule()
{
    // Counted before the wait, so runs() includes a bring-up that is still held.
    ++m_runs;
    std::unique_lock<std::mutex> lock(m_mutex);
    // Only Release notifies, so the 10 ms timeout is what lets the loop see ShouldRun turn false.
    while (!m_bReleased && ShouldRun())
        m_cv.wait_for(lock, std::chrono::milliseconds(10));
    return 0;
}

void CGatedEngine::Release()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
    }
    m_cv.notify_all();
}

bool CGatedEngine::WaitEnded()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return !IsRunning();
}

void PagesFrame::SetUp()
{
    FrameworkTest::SetUp();
    InitBrennProfiles();
    m_frame = OpenFrame<CPagesFrame>();
    // The platform shell's row height.
    g_stUIScheme.rowHeight = 28;
}

CMainPage* PagesFrame::Open(int pageId, int port)
{
    m_page = OpenPage(pageId, port);
    return m_page;
}

void PagesFrame::Pump()
{
    kit_test_pump();
}

void PagesFrame::Second()
{
    kit_test_advance_ticks(100);
    kit_test_pump();
}

std::string PagesFrame::Caption(int childId)
{
    CWnd* child = m_page ? m_page->getChild(childId) : nullptr;
    char buf[256] = {};
    if (child)
        child->getCaption(buf, sizeof buf);
    return buf;
}

void EnginePages::SetUp()
{
    PagesFrame::SetUp();
    m_root = m_dir.Path() + "/root";
    // mkdir makes one level at a time, so the parents come first.
    ASSERT_EQ(0, mkdir(m_root.c_str(), 0700));
    ASSERT_EQ(0, mkdir((m_root + "/home").c_str(), 0700));
    ASSERT_EQ(0, mkdir(ModuleDirectory().c_str(), 0700));
    SetRemoteModuleDirectory(ModuleDirectory().c_str());
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    m_server.reset(new usbsim::CUsbServer(options));
    std::string error;
    ASSERT_TRUE(m_server->Start(&error)) << error;
    engine = new CGatedEngine(m_server->Port());
    m_frame->flag = &m_flag;
}

void EnginePages::TearDown()
{
    PagesFrame::TearDown();
    // The engine was given the server's port, so it goes before the server stops.
    delete engine;
    engine = nullptr;
    AppManagerDtor();
    if (m_server)
        m_server->Stop();
    SetRemoteModuleDirectory(nullptr);
}

CFlagBoard::CFlagBoard() : pagetest::CFlagBoard({std::begin(kPlanted), std::end(kPlanted)}) {}

}  // namespace auxpagestest
