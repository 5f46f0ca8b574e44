// The all-in-one setup on the real engine: the five coupled lists in page
// order (hierarchy first, pattern last) spread over the paged grid, rows of
// invalid objects taking no space, the navigation text and title, no tool
// box, and the page staying while a widget's worker runs.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CConfigureSetup.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CProgressParameters.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>

namespace {

using blocktest::SWrite;
using namespace blocktest::values;
using namespace coupledlists;

// Holds every vote on the object until opened: a worker stays inside its
// transaction meanwhile.
class CHeldVote : public CRule {
public:
    explicit CHeldVote(CEnumParameter* p) : CRule("held"), m_p(p) { p->Register(this); }
    ~CHeldVote() override
    {
        open();
        m_p->Unregister(this);
    }
    bool Vote(uint8_t) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bVoting = true;
        m_cv.notify_all();
        m_cv.wait(lock, [this] { return !m_bHold; });
        return true;
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bHold = false;
        m_cv.notify_all();
    }
    bool isVoting()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bVoting;
    }

private:
    CEnumParameter* m_p;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bHold = true;
    bool m_bVoting = false;
};

class ConfigureSetup : public signaltest::SignalFrame {
protected:
    void Show(CConfigureSetup* page)
    {
        ASSERT_EQ(1, page->createWindow(0, 0, 800, 460, 41199, m_frame, WS_VISIBLE, 0));
        Pump();
    }
};

TEST_F(ConfigureSetup, TheCoupledListsComeInPageOrder)
{
    CConfigureSetup page(0);
    EXPECT_STREQ("Hierarchy", page.getPageTitle());
    char nav[32] = "";
    EXPECT_EQ(1, page.getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Configure", nav);
    EXPECT_EQ(0, page.isWithToolBox());
    const char* const firsts[LISTS] = {"Hierarchy", "Interface", "Structure", "Payload", "Pattern"};
    for (int list = 0; list < LISTS; ++list) {
        SCOPED_TRACE(list);
        ASSERT_NE(nullptr, page.getListGrid(list));
        ASSERT_NE(nullptr, page.getRow(list, 0));
        EXPECT_STREQ(firsts[list], page.getRow(list, 0)->getTitle());
    }
    EXPECT_EQ(nullptr, page.getRow(PATTERN_LIST, PATTERN));
    EXPECT_EQ(nullptr, page.getListGrid(LISTS));

    Show(&page);
    CGuiMultiPageObjectGrid* paged = page.getGrid();
    EXPECT_GE(paged->getPageCount(), 2) << "more rows than one screen";
    int last = 0;
    for (int list = 0; list < LISTS; ++list) {
        const int on = paged->pageOf(list);
        if (on < 0)
            continue;
        EXPECT_GE(on, last) << list;
        last = on;
    }
    EXPECT_EQ(0, paged->pageOf(HIERARCHY_LIST));
    page.destroyWindow(0);
}

TEST_F(ConfigureSetup, RowsOfInvalidObjectsTakeNoSpace)
{
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, PDH), SWrite(ppParamTxLine, PDH)})) << m_engine->Refusal();
    CConfigureSetup page(0);
    Show(&page);
    CGuiObjectGrid* structure = page.getListGrid(STRUCTURE_LIST);
    EXPECT_FALSE(page.getRow(STRUCTURE_LIST, 0)->IsValid()) << "no SDH in the signal";
    EXPECT_FALSE(structure->isCreated(0));
    EXPECT_FALSE(structure->IsValid() && structure->getHeight() > 0 && structure->isCreated(0));
    CGuiObjectGrid* hierarchy = page.getListGrid(HIERARCHY_LIST);
    EXPECT_TRUE(hierarchy->isCreated(0));
    page.onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    page.destroyWindow(0);
}

// The coupled network type writes on a worker of its own: until it has
// ended the page refuses to close, so it never deletes the widget under it.
TEST_F(ConfigureSetup, ThePageStaysWhileAWidgetsWorkerRuns)
{
    CConfigureSetup page(0);
    Show(&page);
    auto* network = dynamic_cast<CDualProgressEnumParameter*>(page.getRow(HIERARCHY_LIST, 2));
    ASSERT_NE(nullptr, network);
    const int32_t other = ppParamRxLine[0]->Read(0) == SDH ? PDH : SDH;
    {
        CHeldVote held(ppParamRxLine[0]);
        ASSERT_TRUE(network->setValue(other));
        ASSERT_TRUE(PumpUntil([&] { return held.isVoting(); }));
        EXPECT_TRUE(network->isBusy());
        EXPECT_EQ(0, page.isAbleClose(0)) << "the page and its widgets stay until the worker has ended";
        held.open();
        ASSERT_TRUE(PumpUntil([&] { return !network->isBusy() && Popup(progress::POPUP_ID) == nullptr; }));
    }
    EXPECT_EQ(other, ppParamRxLine[0]->Read(0));
    EXPECT_EQ(other, ppParamTxLine[0]->Read(0));
    EXPECT_NE(0, page.isAbleClose(0));
    page.destroyWindow(0);
    Pump();
}

}  // namespace
