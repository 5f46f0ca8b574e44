#pragma once
// The results page's tests. CLayerFlags puts booleans of the test's own
// manager (no rules, no autos) into port 0's slots of the arrays the page
// tables name, so each flag can be set alone; the slots come back empty
// afterwards. ResultsFrame runs the framework's test frame making the
// results page for 41113, with the lookups the tests share.

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/results/BrennResultsPage.h"
#include "module-ui/results/CResultPageCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace resultstest {

constexpr int kPort = 0;

class CLayerFlags {
public:
    // Every flag of the page tables, false.
    CLayerFlags();
    ~CLayerFlags();
    CLayerFlags(const CLayerFlags&) = delete;
    CLayerFlags& operator=(const CLayerFlags&) = delete;

    // Commits the value; false when the array holds no flag of ours.
    bool Set(CBoolParameter** array, bool value);
    void SetAll(bool value);

private:
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    std::vector<std::function<void()>> m_restore;
    std::vector<std::pair<CBoolParameter**, CBoolParameter*>> m_flags;
};

// The indexes a container offers now (non-null and valid), in order.
std::vector<int> Offered(CResultPageCtrl* pages);
// The selector's size; -1 without a selector.
int SelectorCount(CResultPageCtrl* pages);
// The placeholder's class name of a slot's sheet; empty for a built sheet
// or no slot.
std::string PlaceholderOf(CResultPageCtrl* pages, int index);

// What both fixtures share once the frame is open.
class CResultsSession {
public:
    bool Begin(const std::string& infoTop);
    void End();
    // The results page through the frame's stack, as the home page opens it.
    CBrennResultsPage* Open();
    CBrennResultsPage* Page();
    int CurrentTab();
    // A tab change as the tab strip asks for it.
    void Select(int tabId);
    // The container of the current tab, or null.
    CResultPageCtrl* Container();
    // The selector stepped to a position, as a tap on its arrows does.
    void Choose(CResultPageCtrl* pages, int position);

    fwtest::CTestFrame* m_frame = nullptr;
};

class ResultsFrame : public fwtest::FrameworkTest, public CResultsSession {
protected:
    void SetUp() override;
    void TearDown() override;

    qvfb::test::CTempDir m_dir;
};

// The same on the frame-buffer program's screen, for screenshots.
class ResultsScreen : public ::testing::Test, public CResultsSession {
protected:
    void SetUp() override;
    void TearDown() override;
    guitest::CShot Shot();
    // A window's client rectangle on the screen.
    RECT OnScreen(CWnd* w);

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
};

}  // namespace resultstest
