/*
 * Supplies the signal sheets' tests with parameters in spare slots, a guard that takes a rule away
 * for a while, and a frame that makes the real sheets by page id. The fixture brings up the engine
 * before the frame and closes popups, frame and engine in that order. Pages are opened through the
 * frame's stack, so a sheet lies over the setup page when that was opened first.
 */
#include "module-ui/setup/tests/support/SignalTest.h"

#include "engine/core/AppParamManager.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CPopwndStack.h"
#include "module-ui/setup/CHierarchySetup.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/setup/CPatternSetup.h"
#include "module-ui/setup/CPayloadSetup.h"
#include "module-ui/setup/CStructureBoxSetup.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace signaltest {

CSlotObjects::~CSlotObjects()
{
    // Newest first, because one slot may be filled twice. With A and then B in slot 1, B's undo
    // puts A back and A's undo puts the first content back; the other way round the slot would end
    // up holding the deleted A. The manager is a member, so it still exists while the parameters
    // are deleted.
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
}

CEnumParameter* CSlotObjects::Enum(CEnumParameter** array, int32_t count, int32_t v)
{
    return place(array, new CEnumParameter(&m_manager, count, nullptr, nullptr, nullptr, v));
}

CBoolParameter* CSlotObjects::Bool(CBoolParameter** array, bool v)
{
    return place(array, new CBoolParameter(&m_manager, nullptr, nullptr, v));
}

CRuleLifted::CRuleLifted(CParameter* parameter, const char* message) : m_pParameter(parameter)
{
    // When several rules carry the message the last one is taken. It is unregistered after the
    // loop, so the walk does not depend on what that does to the list. With no match the guard
    // does nothing, which found() tells.
    for (CRule* r : parameter->getRuleList())
        if (std::strcmp(r->getErrorMessage(), message) == 0)
            m_pRule = r;
    if (m_pRule)
        parameter->Unregister(m_pRule);
}

CRuleLifted::~CRuleLifted()
{
    if (m_pRule)
        m_pParameter->Register(m_pRule);
}

CMainPage* CSignalFrame::allocMainPage(int pageId, void* params)
{
    const int port = CGuiObject::getCurrentPort();
    switch (pageId) {
    case 41111: return new CBrennSetupPage("Setup", port);
    case 41501: return new CHierarchySetup(port, false);
    case 41502: return new CHierarchySetup(port, true);
    case 41503: return new CCoupledHierarchySetup(port);
    case 41511: return new CInterfaceTxSetup(port);
    case 41512: return new CInterfaceRxSetup(port);
    case 41513: return new CInterfaceCoupledSetup(port);
    case 41521: return new CStructureSetup(port, false);
    case 41522: return new CStructureSetup(port, true);
    case 41523: return new CCoupledStructureSetup(port);
    case 41531: return new CPayloadSetup(port, false);
    case 41532: return new CPayloadSetup(port, true);
    case 41533: return new CCoupledPayloadSetup(port);
    case 41541: return new CPatternSetup(port, false);
    case 41542: return new CPatternSetup(port, true);
    case 41543: return new CCoupledPatternSetup(port);
    case 41544: return new CStructureBoxSetup(port, false);
    case 41545: return new CStructureBoxSetup(port, true);
    case 41546: return new CCoupledStructureBoxSetup(port);
    default: return CTestFrame::allocMainPage(pageId, params);
    }
}

void SignalFrame::SetUp()
{
    FrameworkTest::SetUp();
    CGuiObject::setCurrentPort(0);
    m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
    ASSERT_TRUE(m_engine->IsReady());
    m_frame = static_cast<CSignalFrame*>(fwtest::openFrame(m_dir.Path(), new CSignalFrame));
    ASSERT_NE(m_frame, nullptr);
}

// ClosePopups asks the frame for its boxes, so it stays inside the null check and ahead of the
// frame's destruction.
void SignalFrame::TearDown()
{
    if (m_frame) {
        ClosePopups();
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    m_frame = nullptr;
    m_engine.reset();
    FrameworkTest::TearDown();
}

CMainPage* SignalFrame::Top()
{
    CPopwndStack* stack = m_frame->getPageStack(0);
    return stack ? stack->getPageByIndex(-1) : nullptr;
}

// Searches the whole stack, unlike Top, so the setup page is found even while a signal sheet
// covers it.
CBrennSetupPage* SignalFrame::SetupPage()
{
    CPopwndStack* stack = m_frame->getPageStack(0);
    for (int i = 0; stack && i < stack->getPageNumber(); ++i)
        if (auto* page = dynamic_cast<CBrennSetupPage*>(stack->getPageByIndex(i)))
            return page;
    return nullptr;
}

// Closes no page on the way. If the page could not be made, the result is whatever was on top
// before.
CMainPage* SignalFrame::Open(int pageId)
{
    m_frame->gotoPage(pageId, nullptr, 0, 1, 0, 0);
    Pump();
    return Top();
}

void SignalFrame::ClosePopups()
{
    while (CDialog* box = Popup(0)) {
        m_frame->closePopupDialog(box->getID(), 0);
        Pump();
        if (Popup(0) == box)
            break;
    }
}

bool SignalFrame::PumpUntil(const std::function<bool()>& done)
{
    return widgetstest::PumpUntil(done);
}

bool SignalFrame::Write(const std::function<void()>& writes)
{
    // The writes have to run between the transaction's construction and its commit, whose answer
    // is the result.
    CWriteTransaction transaction(ppParameterManager[0], 0);
    writes();
    return transaction.Commit();
}

}  // namespace signaltest
