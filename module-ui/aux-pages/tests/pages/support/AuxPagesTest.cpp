#include "module-ui/aux-pages/tests/pages/support/AuxPagesTest.h"

#include "engine/app/AppManager.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/framework/CPopwndStack.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennExitPage.h"
#include "module-ui/aux-pages/BrennHomePage.h"
#include "module-ui/aux-pages/BrennInitPage.h"
#include "module-ui/aux-pages/BrennUiScheme.h"

#include <chrono>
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

CMainPage* CPagesFrame::allocMainPage(int pageId, void* params)
{
    switch (pageId) {
    case CBrennInitPage::PAGE_ID: return new CBrennInitPage("init page", flag);
    case CBrennExitPage::PAGE_ID: return new CBrennExitPage("exit page", flag);
    case 31005:
    case 41157: return new CBrennHomePage("home page", port);
    default: return CTestFrame::allocMainPage(pageId, params);
    }
}

int CPagesFrame::onGotoPage()
{
    if (!record)
        return CTestFrame::onGotoPage();
    CPopwndStack* stack = getPageStack(0);
    SGoto g{};
    void* params = nullptr;
    if (stack && stack->getNewPageParam(&g.pageId, &params, &g.size, &g.keep, &g.force, &g.closeCount) == 0) {
        gotos.push_back(g);
        stack->clearNewPageParam();
    }
    return 0;
}

CGatedEngine::~CGatedEngine()
{
    Stop(false);
    Release();
    Stop(true);
}

int CGatedEngine::InitModule()
{
    ++m_runs;
    std::unique_lock<std::mutex> lock(m_mutex);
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
    m_savedTestMode = g_nTestMode;
    g_nTestMode = 0;
    InitBrennProfiles();
    m_frame = static_cast<CPagesFrame*>(fwtest::openFrame(m_dir.Path(), new CPagesFrame));
    ASSERT_NE(m_frame, nullptr);
    // The platform shell's menu-button size and row height.
    g_stUIScheme.secondItemWidth = 240;
    g_stUIScheme.secondItemHeight = 80;
    g_stUIScheme.rowHeight = 28;
}

void PagesFrame::TearDown()
{
    if (m_frame) {
        ClosePopups();
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    m_frame = nullptr;
    g_nTestMode = m_savedTestMode;
    FrameworkTest::TearDown();
}

CMainPage* PagesFrame::Open(int pageId, int port)
{
    m_frame->record = false;
    m_frame->port = port;
    m_frame->gotoPage(pageId, nullptr, 0, 0, 0, 0);
    kit_test_pump();
    CPopwndStack* stack = m_frame->getPageStack(0);
    m_page = stack ? stack->getPageByIndex(-1) : nullptr;
    m_frame->record = true;
    m_frame->gotos.clear();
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

std::string PagesFrame::BoxText(int id)
{
    CDialog* box = Popup(id);
    CWnd* text = box ? box->getChild(101) : nullptr;
    char buf[256] = {};
    if (text)
        text->getCaption(buf, sizeof buf);
    return buf;
}

void PagesFrame::ClosePopups()
{
    for (int i = 0; i < 8 && Popup(0); ++i) {
        m_frame->closePopupDialog(Popup(0)->getID(), 1);
        kit_test_pump();
    }
}

std::vector<int> PagesFrame::Stack()
{
    std::vector<int> ids;
    CPopwndStack* stack = m_frame->getPageStack(0);
    for (int i = 0; stack && i < stack->getPageNumber(); ++i)
        ids.push_back(stack->getPageByIndex(i)->getID());
    return ids;
}

void EnginePages::SetUp()
{
    PagesFrame::SetUp();
    m_root = m_dir.Path() + "/root";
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
    delete engine;
    engine = nullptr;
    AppManagerDtor();
    if (m_server)
        m_server->Stop();
    SetRemoteModuleDirectory(nullptr);
}

CFlagBoard::CFlagBoard()
{
    for (CBoolParameter** slots : kPlanted)
        for (int port : {0, 1}) {
            SPlanted p{slots, port, std::make_unique<CBoolParameter>(&m_manager, nullptr, nullptr, false), slots[port]};
            slots[port] = p.param.get();
            m_planted.push_back(std::move(p));
        }
}

CFlagBoard::~CFlagBoard()
{
    for (SPlanted& p : m_planted)
        p.slots[p.port] = p.saved;
}

void CFlagBoard::Set(CBoolParameter** flags, int port, bool value)
{
    for (SPlanted& p : m_planted)
        if (p.slots == flags && p.port == port) {
            p.param->Write(value, 0);
            p.param->Commit(0);
        }
}

void CFlagBoard::SetAll(int port, bool value)
{
    for (SPlanted& p : m_planted)
        if (p.port == port)
            Set(p.slots, port, value);
}

void CFlagBoard::Remove(CBoolParameter** flags, int port)
{
    flags[port] = nullptr;
}

std::vector<bool> CFlagBoard::Values() const
{
    std::vector<bool> values;
    for (const SPlanted& p : m_planted)
        values.push_back(p.param->Read(0));
    return values;
}

}  // namespace auxpagestest
