// The all-in-one setup on the real engine: the five coupled lists in page
// order (hierarchy first, pattern last) spread over the paged grid, rows of
// invalid objects taking no space, the navigation text and title, and no
// tool box.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "module-ui/setup/CConfigureSetup.h"
#include "module-ui/setup/tests/support/SignalTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using blocktest::SWrite;
using namespace blocktest::values;
using namespace coupledlists;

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
    EXPECT_EQ(1, page.getTopNavigationText(nav));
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
    page.onCommand(0, CConfigPage::CODE_CHANGED, nullptr);
    Pump();
    page.destroyWindow(0);
}

}  // namespace
