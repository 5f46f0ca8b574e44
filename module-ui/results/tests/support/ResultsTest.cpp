/*
 * Gives the results-page tests replacement flags, queries on a container and a session that opens
 * the page in a test frame and drives it. A fixture's SetUp calls Begin, which teaches the frame
 * to make page 41113; Open then goes there, and the tab helpers find the page again through the
 * frame's stack. The session's input helpers pump messages before they return, so a test reads
 * windows that have settled. TearDown calls End, which destroys the frame.
 */
#include "module-ui/results/tests/support/ResultsTest.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CPopwndStack.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/CResultPlaceholder.h"
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/CSummaryTab.h"
#include "module-ui/results/CTickerTab.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

namespace resultstest {

// Puts one false parameter into port 0's slot of each listed array. An array missing from this
// list cannot be switched, as Set looks only among these.
CLayerFlags::CLayerFlags()
{
    CBoolParameter** arrays[] = {ppParamRxSdhSdh,      ppParamTxSdhSdh,      ppParamRxSdhSonet,   ppParamTxSdhSonet,
                                 ppParamRxOtnLine,     ppParamRxSdhContains, ppParamRxSdhLp,      ppParamRxContains140m,
                                 ppParamRxContains34m, ppParamRxContains8m,  ppParamRxContains2m, ppParamRxContains45m,
                                 ppParamRxContains1m5, ppParamRxPrbsEn,      ppParamRxOptical,    ppParamRxOpticalPelk,
                                 ppParamTempMeas};
    for (CBoolParameter** array : arrays) {
        auto* p = new CBoolParameter(&m_manager, nullptr, nullptr, false);
        // The old pointer is captured before it is overwritten, so the destructor can put it back.
        CBoolParameter* before = array[kPort];
        array[kPort] = p;
        m_flags.emplace_back(array, p);
        m_restore.emplace_back([array, before, p] {
            array[kPort] = before;
            delete p;
        });
    }
}

CLayerFlags::~CLayerFlags()
{
    // Runs before the members are destroyed, so m_manager still exists while its parameters are
    // deleted.
    for (auto& restore : m_restore)
        restore();
}

// Runs one whole transaction: a refused vote is rolled back and gives false, and an accepted one
// is executed and read back to confirm the value.
bool CLayerFlags::Set(CBoolParameter** array, bool value)
{
    for (auto& f : m_flags)
        if (f.first == array) {
            m_manager.StartWrite(0);
            f.second->Write(value, 0);
            if (!m_manager.Vote(0)) {
                m_manager.Recover(0);
                return false;
            }
            m_manager.Execute(0);
            return f.second->Read(0) == value;
        }
    return false;
}

void CLayerFlags::SetAll(bool value)
{
    for (auto& f : m_flags)
        Set(f.first, value);
}

std::vector<int> Offered(CResultPageCtrl* pages)
{
    std::vector<int> offered;
    for (int i = 0; i < pages->getSlotCount(); ++i)
        if (CTabSheetPageCtrl::CPageParameter* slot = pages->getSlot(i))
            if (slot->isValid())
                offered.push_back(i);
    return offered;
}

int SelectorCount(CResultPageCtrl* pages)
{
    int size = -1;
    if (CHorizSpinBox* selector = pages->getSelector())
        selector->getSize(&size);
    return size;
}

std::string PlaceholderOf(CResultPageCtrl* pages, int index)
{
    CTabSheetPageCtrl::CPageParameter* slot = pages->getSlot(index);
    // A null sheet and a sheet of another class both fail the cast, so both give the empty string.
    auto* sheet = slot ? dynamic_cast<CResultPlaceholder*>(slot->getTabSheet()) : nullptr;
    return sheet ? sheet->className() : "";
}

bool CResultsSession::Begin(const std::string& infoTop)
{
    CGuiObject::setCurrentPort(kPort);
    m_frame = fwtest::openFrame(infoTop);
    if (!m_frame)
        return false;
    // Page ids other than 41113 get null, so this frame can make no other page.
    m_frame->pages = [](int pageId, void*) -> CMainPage* {
        return pageId == 41113 ? new CBrennResultsPage("home results", kPort) : nullptr;
    };
    return true;
}

void CResultsSession::End()
{
    // A failed Begin leaves no frame, and TearDown still runs after a failed SetUp.
    if (m_frame) {
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    m_frame = nullptr;
}

void ResultsFrame::SetUp()
{
    FrameworkTest::SetUp();
    ASSERT_TRUE(Begin(m_dir.Path()));
}

void ResultsFrame::TearDown()
{
    End();
    FrameworkTest::TearDown();
}

void ResultsScreen::SetUp()
{
    ASSERT_TRUE(m_screen.ok());
    ASSERT_TRUE(Begin(m_dir.Path()));
}

void ResultsScreen::TearDown()
{
    End();
}

guitest::CShot ResultsScreen::Shot()
{
    // Pending paints must be handled first, or the shot would show the screen before them.
    kit_test_pump();
    guitest::CShot s;
    EXPECT_TRUE(m_screen.dump(&s));
    return s;
}

RECT ResultsScreen::OnScreen(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
    ClientToScreen(w->getHwnd(), &left, &top);
    ClientToScreen(w->getHwnd(), &right, &bottom);
    return RECT{left, top, right, bottom};
}

CBrennResultsPage* CResultsSession::Open()
{
    m_frame->gotoPage(41113, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    return Page();
}

// Looked up anew on each call, so no pointer is kept across page changes; null when the page found
// is of another class.
CBrennResultsPage* CResultsSession::Page()
{
    CPopwndStack* stack = m_frame->getPageStack(0);
    CMainPage* top = stack ? stack->getPageByIndex(-1) : nullptr;
    return dynamic_cast<CBrennResultsPage*>(top);
}

int CResultsSession::CurrentTab()
{
    int id = -1, index = -1;
    if (CBrennResultsPage* page = Page())
        page->getCurTab(&id, &index);
    return id;
}

// Call only while the results page is open.
void CResultsSession::Select(int tabId)
{
    Page()->onTabChangeNotify(tabId, -1);
    kit_test_pump();
}

CResultPageCtrl* CResultsSession::Container()
{
    CBrennResultsPage* p = Page();
    if (!p)
        return nullptr;
    // The first non-null sheet wins, which relies on the page holding only its current tab's
    // container.
    for (CResultPageCtrl* c : std::initializer_list<CResultPageCtrl*>{p->getSummarySheet(), p->getAlarmsErrorsSheet(),
                                                                      p->getSignalSheet(), p->getTickerSheet()})
        if (c)
            return c;
    return nullptr;
}

// The position counts offered pages, not slots: with slots 0, 14 and 15 offered, position 2 means
// slot 15. Moving the selector is followed by its notification, sent by hand.
void CResultsSession::Choose(CResultPageCtrl* pages, int position)
{
    pages->getSelector()->setCurIndex(position);
    pages->onCommand(CTabSheetPageCtrl::SELECTOR_ID, VHSN_SELCHANGED, nullptr);
    kit_test_pump();
}

}  // namespace resultstest
