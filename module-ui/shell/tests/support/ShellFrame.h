#pragma once
// The module frame on a running kit over the generic and section blocks of
// one or two instances (the section stand-in's engine), with what the tests
// of the frame's pages, bars and commands share: page and popup lookups,
// writes on either instance, and engine objects of blocks not built yet
// planted for a test and taken out after it.

#include "engine/blocks/section/tests/support/SohTxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "kit/testing.h"
#include "module-ui/shell/BrennEdition.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/shell/BrennPlaceholderPage.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

// A parameter of a block not built yet, put into its slot for one test.
template <class TParam, class TValue>
class CPlanted {
public:
    CPlanted(TParam** slots, int index, TValue value)
        : m_manager(nullptr, nullptr), m_param(&m_manager, "PLANTED", nullptr, value), m_pSlot(&slots[index])
    {
        m_pSaved = *m_pSlot;
        *m_pSlot = &m_param;
    }
    ~CPlanted() { *m_pSlot = m_pSaved; }
    void Set(TValue value)
    {
        m_param.Write(value, 0);
        m_param.Commit(0);
    }

private:
    CParamManager m_manager;
    TParam m_param;
    TParam** m_pSlot;
    TParam* m_pSaved;
};
using CPlantedBool = CPlanted<CBoolParameter, bool>;

class CPlantedEnum {
public:
    CPlantedEnum(CEnumParameter** slots, int index, int32_t count, int32_t value)
        : m_manager(nullptr, nullptr), m_param(&m_manager, count, "PLANTED", nullptr, nullptr, value),
          m_pSlot(&slots[index])
    {
        m_pSaved = *m_pSlot;
        *m_pSlot = &m_param;
    }
    ~CPlantedEnum() { *m_pSlot = m_pSaved; }
    void Set(int32_t value)
    {
        m_param.Write(value, 0);
        m_param.Commit(0);
    }

private:
    CParamManager m_manager;
    CEnumParameter m_param;
    CEnumParameter** m_pSlot;
    CEnumParameter* m_pSaved;
};

// Status events that only count their firings (the injection's, not built yet).
class CCountingQueue : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    std::vector<CStatusEvent*> fired;
};

class CCountedEvent : public CStatusEvent {
public:
    explicit CCountedEvent(CStatusEventQueue* queue) : CStatusEvent(queue) {}
    void Execute() override {}
    bool getAction() override { return false; }
};

// An event that is only counted, in place of an instance's.
template <class TEvent>
class CPlantedEvent {
public:
    CPlantedEvent(TEvent** slots, int index) : m_event(make(&m_queue)), m_pSlot(&slots[index])
    {
        m_pSaved = *m_pSlot;
        *m_pSlot = m_event.get();
    }
    ~CPlantedEvent() { *m_pSlot = m_pSaved; }
    int fired() const { return static_cast<int>(m_queue.fired.size()); }

private:
    static TEvent* make(CCountingQueue* queue);
    CCountingQueue m_queue;
    std::unique_ptr<TEvent> m_event;
    TEvent** m_pSlot;
    TEvent* m_pSaved;
};
template <>
inline CStatusEvent* CPlantedEvent<CStatusEvent>::make(CCountingQueue* queue)
{
    return new CCountedEvent(queue);
}
template <>
inline CBoolStatusEvent* CPlantedEvent<CBoolStatusEvent>::make(CCountingQueue* queue)
{
    return new CBoolStatusEvent(queue, 0, nullptr, true, 0);
}

class ShellFrame : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        CGuiObject::setCurrentPort(0);
        BrennSetWexaEdition(false);
    }
    void TearDown() override
    {
        CloseFrame();
        m_engine.reset();
        CGuiObject::setCurrentPort(0);
        BrennSetWexaEdition(false);
        FrameworkTest::TearDown();
    }
    // The engine of the instances, then the frame over it, settings loaded.
    void Open(int instances = 1, bool withEngine = true)
    {
        m_engine.reset();
        if (withEngine) {
            m_engine.reset(new sohtxtest::CSohTxEngine(instances));
            ASSERT_TRUE(m_engine->IsReady());
        }
        CDialog::s_szInfoTop = m_dir.Path().c_str();
        m_frame = MakeFrame(instances);
        // The platform's scheme (bars, tool-box buttons), images from the build's.
        char res[sizeof g_stUIScheme.resFolder];
        std::memcpy(res, g_stUIScheme.resFolder, sizeof res);
        m_frame->onInitUIScheme();
        std::memcpy(g_stUIScheme.resFolder, res, sizeof res);
        g_stUIScheme.rootPrefix[0] = '\0';
        ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
        kit_test_pump();
        *m_frame->loadedFlag() = 1;
        m_frame->setModuleLoaded(1);
    }
    virtual CBrennMainFrame* MakeFrame(int instances) { return new CBrennMainFrame("2g5", nullptr, 0, instances); }
    void CloseFrame()
    {
        if (m_frame == nullptr)
            return;
        // Runs a case started post their ends to the frame: they end first.
        CWexaWorker::WaitForAll();
        CModeSetupThread::WaitForAll(10000);
        m_frame->destroyWindow(0);
        delete m_frame;
        m_frame = nullptr;
        // And those its pages started as they closed, before the objects
        // a case planted go.
        CWexaWorker::WaitForAll();
        CModeSetupThread::WaitForAll(10000);
    }
    // A page through the frame's stack, as a button does, and the kit's turn.
    void Go(int pageId, int keep = 1)
    {
        m_frame->gotoPage(pageId, nullptr, 0, keep, 0, 0);
        kit_test_pump();
    }
    void Command(unsigned int id, unsigned int code = 0)
    {
        m_frame->onCommand(id, code, nullptr);
        kit_test_pump();
    }
    int Top() { return TopOf(m_frame->getPageStack(0)); }
    static int TopOf(CPopwndStack* stack)
    {
        CMainPage* page = stack ? stack->getPageByIndex(-1) : nullptr;
        return page ? page->getID() : 0;
    }
    // The page ids of a stack, bottom first.
    static std::vector<int> Ids(CPopwndStack* stack)
    {
        std::vector<int> ids;
        for (int i = 0; stack && i < stack->getPageNumber(); ++i)
            ids.push_back(stack->getPageByIndex(i)->getID());
        return ids;
    }
    CDialog* Popup(int id = 0) { return m_frame->getPopupDialog(id); }
    // The please-wait box a mode switch shows.
    static constexpr int kPleaseWait = 43012;
    // A write transaction on an instance's manager; true when it passed.
    static bool Write(int instance, const std::function<void()>& writes)
    {
        CParamManager* m = ppParameterManager[instance];
        if (m == nullptr)
            return false;
        m->StartWrite(0);
        writes();
        if (!m->Vote(0)) {
            m->Recover(0);
            return false;
        }
        m->Execute(0);
        return true;
    }

    qvfb::test::CTempDir m_dir;
    std::unique_ptr<sohtxtest::CSohTxEngine> m_engine;
    CBrennMainFrame* m_frame = nullptr;
};

}  // namespace shelltest
