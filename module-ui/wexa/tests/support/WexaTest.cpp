/*
 * Runs a test frame over a one-port engine and lets tests change settings, record messages and
 * close popups. SetUp builds the engine before the frame, and TearDown releases them in the
 * reverse order once the workers are done. Settings pass through port 0's parameter manager as
 * start, write and vote, then execute or recover. Recording works as a pair: Trace starts it, and
 * Posted reads it and stops it.
 */
#include "module-ui/wexa/tests/support/WexaTest.h"

#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CPopwndStack.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>

namespace wexatest {

void PrintTo(const SPosted& p, std::ostream* os)
{
    *os << "{message " << p.message << ", wParam " << p.wParam << ", lParam " << p.lParam << "}";
}

int CWexaFrame::canHandleMiscMsg(int message)
{
    return message == wexa::MSG_GOTO_PAGE ? 1 : CTestFrame::canHandleMiscMsg(message);
}

int CWexaFrame::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == wexa::MSG_GOTO_PAGE)
        return gotoPage(static_cast<int>(wParam), nullptr, 0, 1, 0, 0);
    return CTestFrame::onMiscMsg(message, wParam, lParam);
}

CMainPage* CWexaFrame::allocMainPage(int pageId, void* params)
{
    // An unset factory, or one that returns null for this id, falls through to the base frame's
    // page.
    if (make)
        if (CMainPage* page = make(pageId))
            return page;
    return CTestFrame::allocMainPage(pageId, params);
}

std::map<std::string, std::string> Settings(const std::string& text)
{
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, key, valid, changed, value;
        // A line counts only with at least five words. The second is the key and the fifth the
        // value; a repeated key keeps its last value.
        if (words >> kind >> key >> valid >> changed >> value)
            out[key] = value;
    }
    return out;
}

void WexaFrame::SetUp()
{
    FrameworkTest::SetUp();
    CGuiObject::setCurrentPort(0);
    m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
    // A failed assertion leaves SetUp with m_frame still null, which TearDown allows for.
    ASSERT_TRUE(m_engine->IsReady());
    m_frame = static_cast<CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new CWexaFrame));
    ASSERT_NE(m_frame, nullptr);
}

void WexaFrame::TearDown()
{
    // Workers finish before the frame and engine go, so none is left running on them.
    CWexaWorker::WaitForAll();
    kit_test_trace_stop();
    if (m_frame) {
        kit_test_pump();
        ClosePopups();
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    m_frame = nullptr;
    m_engine.reset();
    FrameworkTest::TearDown();
}

bool WexaFrame::Write(const std::function<void()>& writes)
{
    CParamManager* m = ppParameterManager[0];
    m->StartWrite(0);
    writes();
    // Every StartWrite is closed by Recover after a refused vote or by Execute after a passed one.
    if (!m->Vote(0)) {
        m->Recover(0);
        return false;
    }
    m->Execute(0);
    return true;
}

void WexaFrame::Trace()
{
    kit_test_pump();
    kit_test_trace_start();
}

std::vector<SPosted> WexaFrame::Posted()
{
    return Posted({MSG_CLOSEPOPUPDIALOG, wexa::MSG_GOTO_PAGE});
}

std::vector<SPosted> WexaFrame::Posted(std::initializer_list<int> messages)
{
    // Messages still queued are delivered first, so that they enter the record before it is read.
    kit_test_pump();
    std::vector<SPosted> out;
    KIT_TRACE_ENTRY entry;
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        if (entry.hwnd == m_frame->getHwnd() &&
            std::find(messages.begin(), messages.end(), entry.message) != messages.end())
            out.push_back({entry.message, entry.wParam, entry.lParam});
    kit_test_trace_stop();
    return out;
}

bool WexaFrame::PumpUntil(const std::function<bool()>& done)
{
    return widgetstest::PumpUntil(done);
}

void WexaFrame::ClosePopups()
{
    while (CDialog* box = Popup(0)) {
        m_frame->closePopupDialog(box->getID(), 0);
        kit_test_pump();
        // A box that survives its close and a pump ends the loop, which would otherwise never
        // finish.
        if (Popup(0) == box)
            break;
    }
}

CMainPage* WexaFrame::Top()
{
    CPopwndStack* stack = m_frame->getPageStack(0);
    return stack ? stack->getPageByIndex(-1) : nullptr;
}

int WexaFrame::TopId()
{
    CMainPage* page = Top();
    return page ? page->getID() : 0;
}

void Put(const char* key, int value)
{
    CParameter* p = ppParameterManager[0]->Find(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        e->Write(value, 0);
    else if (auto* b = dynamic_cast<CBoolParameter*>(p))
        b->Write(value != 0, 0);
    else
        ADD_FAILURE() << "no parameter " << key;
}

bool Put(std::initializer_list<std::pair<const char*, int>> settings)
{
    CParamManager* m = ppParameterManager[0];
    m->StartWrite(0);
    for (const auto& kv : settings) {
        CParameter* p = m->Find(kv.first);
        // A key that is missing or of another type is passed over here, whereas the single Put
        // reports a failure.
        if (auto* e = dynamic_cast<CEnumParameter*>(p))
            e->Write(kv.second, 0);
        else if (auto* b = dynamic_cast<CBoolParameter*>(p))
            b->Write(kv.second != 0, 0);
    }
    if (!m->Vote(0)) {
        m->Recover(0);
        return false;
    }
    m->Execute(0);
    return true;
}

}  // namespace wexatest
