// The FTP download result table on a frame buffer of its own, both pages:
// the label column 40 % of the width, labels and values drawn bordered and
// section titles without a border, and the page selector centred near the
// bottom.
#include "platform-ui/iptools/KestaIpTools_FtpwebResults.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "gui/kit-ext/CtrlSpinBox.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"

#include <cstdlib>

using namespace iptoolstest;

namespace {

class IpResultScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
    }
    // Row r's cell from x to x + w of the table, in screen coordinates.
    static RECT cell(const RECT& table, int row, int x, int w)
    {
        const int h = g_stUIScheme.rowHeight;
        return RECT{table.left + x, table.top + row * h, table.left + x + w, table.top + (row + 1) * h};
    }
    // Pixels of the cell's outermost top and left lines unlike the colour.
    static int edgeInk(const guitest::CShot& shot, const RECT& rc, const guitest::SRgb& back)
    {
        return shot.countOther(RECT{rc.left, rc.top, rc.right, rc.top + 1}, back) +
               shot.countOther(RECT{rc.left, rc.top, rc.left + 1, rc.bottom}, back);
    }
};

TEST_F(IpResultScreen, BothPagesOfTheFtpDownloadTable)
{
    addClient(kManPort, 1);
    CProbePage* page = open(kManPort);
    ASSERT_NE(nullptr, page);
    RECT area{0, 0, 0, 0};
    page->getClientRect(&area);
    auto* tab = new CKestaIpTools_FtpgetResult("Result", kManPort, nullptr);
    ASSERT_EQ(1, tab->createWindow(0, 0, area.right - area.left, area.bottom - area.top, 4001, page, WS_VISIBLE, 0));
    settle();
    auto* table = dynamic_cast<CTabControl*>(tab->getCurRetTab());
    ASSERT_NE(nullptr, table);
    const RECT t = clientOnScreen(table);
    const int width = t.right - t.left;
    const int label = width * 40 / 100;
    const int half = (width - label) / 2;

    struct SCell {
        int row, x, w;
        bool bordered;
    };
    // Page 1: Status, two times, the size title, the size in two halves.
    const SCell page1[] = {{0, 0, label, true},
                           {0, label, width - label, true},
                           {1, 0, label, true},
                           {2, label, width - label, true},
                           {3, 0, label, false},
                           {4, label, half, true},
                           {4, label + half, width - label - half, true}};
    // Page 2: the speed title, then four speeds.
    const SCell page2[] = {{1, 0, label, false},
                           {2, 0, label, true},
                           {2, label, half, true},
                           {5, label + half, width - label - half, true}};
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        if (p == 2) {
            auto* spin = dynamic_cast<CHorizSpinBox*>(table->getChild(130));
            ASSERT_NE(nullptr, spin);
            spin->setCurIndex(1);
            table->onCommand(130, VHSN_SELCHANGED, spin);
            settle();
            table = dynamic_cast<CTabControl*>(tab->getCurRetTab());
        }
        guitest::CShot shot;
        ASSERT_TRUE(m_screen->dump(&shot));
        // The tab's own colour: below the last row, beside the selector.
        const guitest::SRgb back = shot.at(t.left + 2, t.top + 7 * g_stUIScheme.rowHeight);
        const SCell* cells = p == 1 ? page1 : page2;
        const size_t n = p == 1 ? std::size(page1) : std::size(page2);
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const RECT rc = cell(t, cells[i].row, cells[i].x, cells[i].w);
            if (cells[i].bordered)
                EXPECT_GT(edgeInk(shot, rc, back), (rc.right - rc.left) / 2) << "a border";
            else
                EXPECT_EQ(0, edgeInk(shot, rc, back)) << "no border";
        }
        // Right of the label column on the Status row: the value's border.
        EXPECT_FALSE(back == shot.at(t.left + label, t.top + g_stUIScheme.rowHeight / 2));
        const int title = p == 1 ? 3 : 1;
        EXPECT_EQ(back,
                  shot.at(t.left + label + 10, t.top + title * g_stUIScheme.rowHeight + g_stUIScheme.rowHeight / 2))
            << "no value beside a title";

        CWnd* selector = table->getChild(130);
        ASSERT_NE(nullptr, selector);
        const RECT s = clientOnScreen(selector);
        EXPECT_LE(std::abs((s.left + s.right) - (t.left + t.right)), 2) << "centred";
        EXPECT_LE(t.bottom - s.bottom, g_stUIScheme.rowHeight) << "near the bottom";
        EXPECT_GT(s.top, t.top + 6 * g_stUIScheme.rowHeight) << "below the rows";
        EXPECT_GT(shot.countOther(s, back), 50) << "the selector drawn";
    }
    tab->destroyWindow(0);
}

}  // namespace
