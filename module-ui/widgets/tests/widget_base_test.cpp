// Widget base: the label column, the shared port and group, the conditions
// of labels, texts and rows, the row's two layouts and when it lays out
// again, and what a row owns.
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiTabSheet.h"
#include "module-ui/widgets/CGuiText.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <memory>

using namespace widgetstest;

namespace {

// A widget whose validity the test sets; counts what its container asks of it.
class CTestWidget : public CGuiObject {
public:
    explicit CTestWidget(const char* title = "w", bool valid = true, int* deleted = nullptr)
        : CGuiObject(title), valid(valid), m_pDeleted(deleted)
    {
    }
    ~CTestWidget() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    bool IsValid() override { return valid; }
    bool CanFocus() override { return true; }
    void updateData() override { ++updates; }
    void updateResult() override { ++results; }

    bool valid;
    int updates = 0, results = 0;

private:
    int* m_pDeleted;
};

class CTestSheet : public CGuiTabSheet {
public:
    CTestSheet() : CGuiTabSheet("sheet") {}
    bool CanFocus() override { return false; }
    void updateData() override {}
};

// Where a widget's window is in its parent, or empty without one.
RECT placeOf(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getWindowRect(&rc);
    return rc;
}

class WidgetBaseTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_page = std::make_unique<fwtest::CTestMain>("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 400, 240, 41101, nullptr, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        m_page.reset();
        FrameworkTest::TearDown();
    }

    std::unique_ptr<fwtest::CTestMain> m_page;
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_condition{&m_manager, "C", nullptr, false};
};

TEST_F(WidgetBaseTest, TheLabelColumnIsFixedHalfTheWidthWithATitleOrFourWithout)
{
    CTestWidget titled("Rate"), untitled(nullptr);
    EXPECT_EQ(0, titled.getLabelWidth());  // no window yet: no width
    ASSERT_EQ(1, titled.createWindow(0, 0, 101, 27, 1, m_page.get()));
    ASSERT_EQ(1, untitled.createWindow(0, 30, 101, 27, 2, m_page.get()));
    EXPECT_EQ(50, titled.getLabelWidth());
    EXPECT_EQ(4, untitled.getLabelWidth());
    titled.setLabelWidth(70);
    untitled.setLabelWidth(0);
    EXPECT_EQ(70, titled.getLabelWidth());
    EXPECT_EQ(0, untitled.getLabelWidth());

    EXPECT_STREQ("Rate", titled.getTitle());
    EXPECT_EQ(27, titled.getHeight());
    EXPECT_EQ(27, CGuiObject::getDefaultHeight());
    EXPECT_FALSE(titled.HasDataChanged());
    EXPECT_TRUE(titled.getWindowStyle() & WS_VISIBLE);
    EXPECT_EQ(1, titled.getID());
}

TEST_F(WidgetBaseTest, TheGroupIsZeroWhateverPortIsCurrent)
{
    for (uint8_t port : {1, 0, 1}) {
        CGuiObject::setCurrentPort(port);
        EXPECT_EQ(port, CGuiObject::getCurrentPort());
        EXPECT_EQ(0, CGuiObject::getGroup());
    }
    CGuiObject::setCurrentPort(0);
}

TEST_F(WidgetBaseTest, LabelsTextsAndRowsAreShownWhileTheirConditionReadsTheExpectedValue)
{
    CGuiLabel label("Label", &m_condition), always("Always", nullptr);
    CGuiText whenFalse("Text", &m_condition, false), whenTrue("Text", &m_condition, true);
    CGuiObject* widgets[] = {new CTestWidget};
    CGuiObjectRow rowFalse(widgets, 1, &m_condition, false);
    EXPECT_FALSE(label.CanFocus());
    EXPECT_FALSE(whenFalse.CanFocus());
    EXPECT_FALSE(rowFalse.CanFocus());
    for (bool value : {false, true, false}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(Commit(&m_condition, value));
        EXPECT_EQ(value, label.IsValid());
        EXPECT_TRUE(always.IsValid());
        EXPECT_EQ(!value, whenFalse.IsValid());
        EXPECT_EQ(value, whenTrue.IsValid());
        EXPECT_EQ(!value, rowFalse.IsValid());
    }
}

TEST_F(WidgetBaseTest, PercentSharesGiveTheWidthAndAWidgetWithoutShareNoWindow)
{
    auto* a = new CTestWidget;
    auto* b = new CTestWidget;
    auto* c = new CTestWidget;
    CGuiObject* widgets[] = {a, b, c};
    CGuiObjectRow row(widgets, 3, nullptr, false);
    row.setPercentWidth(0, 50);
    row.setPercentWidth(2, 50);
    row.setPercentWidth(3, 90);  // outside the row: ignored
    ASSERT_EQ(1, row.createWindow(10, 20, 300, 27, 4000, m_page.get()));
    EXPECT_EQ((RECT{0, 0, 150, 27}), placeOf(a));
    EXPECT_EQ(HWND_INVALID, b->getHwnd());
    EXPECT_EQ((RECT{150, 0, 300, 27}), placeOf(c));
    EXPECT_EQ(1676, a->getID());
    EXPECT_EQ(1678, c->getID());

    // Settled: the widget without share needs no window, so nothing changed.
    EXPECT_FALSE(row.hasChanged());
    const HWND first = a->getHwnd();
    row.updateData();
    EXPECT_EQ(first, a->getHwnd());
    EXPECT_EQ(1, a->updates);
    EXPECT_EQ(1, b->updates);  // valid: refreshed, though it shows nothing
    row.updateResult();
    EXPECT_EQ(1, c->results);
}

// With a minimum of columns the shares are of the whole row: an item whose
// neighbour is not shown keeps its share, as it keeps its column without
// shares; without the minimum the shown items share the row between them.
TEST_F(WidgetBaseTest, WithAMinimumOfColumnsSharesAreOfTheWholeRow)
{
    for (const int minCols : {2, 0}) {
        SCOPED_TRACE(minCols);
        auto* a = new CTestWidget;
        auto* b = new CTestWidget("b", false);
        CGuiObject* widgets[] = {a, b};
        CGuiObjectRow row(widgets, 2, nullptr, false);
        row.setMinCols(minCols);
        row.setPercentWidth(0, 40);
        row.setPercentWidth(1, 60);
        ASSERT_EQ(1, row.createWindow(0, 0, 500, 27, 4002, m_page.get()));
        EXPECT_EQ((RECT{0, 0, minCols > 0 ? 500 * 40 / 100 : 500, 27}), placeOf(a));
        b->valid = true;
        row.updateData();
        EXPECT_EQ((RECT{0, 0, 500 * 40 / 100, 27}), placeOf(a));
        EXPECT_EQ((RECT{500 * 40 / 100, 0, 500, 27}), placeOf(b));
        row.destroyWindow(0);
    }
}

TEST_F(WidgetBaseTest, EqualColumnsAreAtLeastTheMinimumAndInvalidWidgetsTakeNone)
{
    auto* a = new CTestWidget;
    auto* gone = new CTestWidget("gone", false);
    auto* b = new CTestWidget;
    CGuiObject* widgets[] = {a, nullptr, gone, b};
    CGuiObjectRow row(widgets, 4, nullptr, false);
    row.setMinCols(4);
    ASSERT_EQ(1, row.createWindow(0, 0, 400, 30, 4001, m_page.get()));
    EXPECT_EQ((RECT{0, 0, 100, 30}), placeOf(a));
    EXPECT_EQ((RECT{100, 0, 200, 30}), placeOf(b));
    EXPECT_EQ(1679, b->getID());
    EXPECT_EQ(HWND_INVALID, gone->getHwnd());

    // A widget that becomes valid: the row lays itself out again.
    gone->valid = true;
    EXPECT_TRUE(row.hasChanged());
    row.updateData();
    EXPECT_FALSE(row.hasChanged());
    EXPECT_EQ(0, a->updates);
    EXPECT_EQ((RECT{100, 0, 200, 30}), placeOf(gone));
    EXPECT_EQ((RECT{200, 0, 300, 30}), placeOf(b));

    // Without the minimum the valid widgets share the width.
    row.setMinCols(0);
    row.destroyChildWindows();
    row.onCreateChild();
    EXPECT_EQ((RECT{0, 0, 133, 30}), placeOf(a));
    EXPECT_EQ((RECT{266, 0, 399, 30}), placeOf(b));
}

TEST_F(WidgetBaseTest, ARowWithNothingValidIsHiddenAndLaysOutToNothing)
{
    auto* a = new CTestWidget("a", false);
    CGuiObject* widgets[] = {nullptr, a};
    CGuiObjectRow row(widgets, 2, nullptr, false);
    EXPECT_FALSE(row.IsValid());
    // Laid out anyway (a container that shows invalid rows): no window, no column.
    ASSERT_EQ(1, row.createWindow(0, 0, 200, 27, 4002, m_page.get()));
    EXPECT_EQ(HWND_INVALID, a->getHwnd());
    EXPECT_FALSE(row.hasChanged());
    row.updateData();
    EXPECT_EQ(0, a->updates);

    CGuiObjectRow empty(nullptr, 0, nullptr, false);
    EXPECT_FALSE(empty.IsValid());
    ASSERT_EQ(1, empty.createWindow(0, 30, 200, 27, 4003, m_page.get()));
}

TEST_F(WidgetBaseTest, ARowDeletesItsWidgetsAndTheirWindowsGoWithIt)
{
    int deleted = 0;
    // The array stays the caller's (a page's member); the widgets become the row's.
    CGuiObject* widgets[] = {new CTestWidget("a", true, &deleted), nullptr, new CTestWidget("b", false, &deleted)};
    auto* row = new CGuiObjectRow(widgets, 3, nullptr, false);
    ASSERT_EQ(1, row->createWindow(0, 0, 200, 27, 4000, m_page.get()));
    const int objects = CWnd::g_iWndNumber;
    row->destroyWindow(0);
    EXPECT_EQ(HWND_INVALID, row->getHwnd());
    EXPECT_EQ(objects, CWnd::g_iWndNumber);  // widgets outlive their windows
    ASSERT_EQ(1, row->createWindow(0, 0, 200, 27, 4000, m_page.get()));
    delete row;
    EXPECT_EQ(2, deleted);
    EXPECT_EQ(nullptr, widgets[0]);  // cleared as they go
    EXPECT_EQ(nullptr, widgets[2]);
    EXPECT_EQ(objects - 3, CWnd::g_iWndNumber);
}

TEST_F(WidgetBaseTest, TheTextDumpShowsTheTitleAndTheSheetsLine)
{
    CTestWidget titled("Rate"), untitled(nullptr);
    CTestSheet sheet;
    testing::internal::CaptureStdout();
    titled.onPrint();
    untitled.onPrint();
    sheet.onPrint();
    EXPECT_EQ("RateCGuiTabSheet::onPrint\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(0x41, sheet.preShortCut(0x41));
}

}  // namespace
