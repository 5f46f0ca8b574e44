// The combo box wrapper and its drop-down dialog: the one command a choice
// sends the parent after the dialog has closed, the closings that report
// nothing, the read-only and disabled refusals, the refused ids and the
// attached or fallback placing of the drop-down.
#include "gui/framework/tests/support/FrameTest.h"

#include "gui/framework/CComboBox.h"
#include "gui/framework/CComboDialog.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fwtest;

namespace {

const int kId = 17;

class ComboBoxWrapper : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_page = new CCommandMain("page");
        ASSERT_EQ(1, m_page->createWindow(0, 60, 600, 300, 2, nullptr, WS_VISIBLE, 0));
        m_combo = make(m_items, 4, "Delete", "Save", "Save as ...");
        ASSERT_NE(HWND_INVALID, m_combo->getHwnd());
        ASSERT_EQ(0, m_combo->setCurItemByIndex(1));
        kit_test_pump();
    }
    void TearDown() override
    {
        delete m_page;
        FrameTest::TearDown();
    }
    CComboBox* make(const _QUORCTRL_COMBOBOXITEM* items, int count, const char* del, const char* save,
                    const char* reserve, int y = 10)
    {
        auto* combo = new CComboBox("Profiles", nullptr, count, items, nullptr, del, save, reserve);
        if (!combo->createWindow(10, y, 200, 30, kId, m_page, WS_VISIBLE, 0)) {
            delete combo;
            return nullptr;
        }
        return combo;
    }
    // Opens the drop-down; `script` runs at the first step of its loop,
    // with the dialog. A dialog still open after 20 steps is ended.
    int open(const std::function<void(CComboDialog*)>& script)
    {
        int steps = 0;
        m_frame->ipc = [&](int) {
            auto* dialog = static_cast<CComboDialog*>(CWnd::getModalDialog());
            if (!dialog)
                return;
            if (++steps == 1)
                script(dialog);
            else if (steps > 20)
                dialog->endDialog(0, 0);
        };
        const int rc = m_combo->showDropDown(1);
        m_frame->ipc = nullptr;
        kit_test_pump();
        return rc;
    }
    // A press on a row of the drop list, as the row reports it.
    static void press(CComboDialog* dialog, int id)
    {
        HWND list = dialog->getListWindow();
        ASSERT_NE(HWND_INVALID, list);
        HWND row = GetDlgItem(GetDlgItem(list, VCL_ID_CONTAINER), id);
        ASSERT_NE(0u, row);
        SendMessage(list, MSG_COMMAND, MAKELONG(id, STN_CLICKED), static_cast<LPARAM>(row));
    }
    // The commands the page's window received, with their lParam.
    std::vector<std::pair<WPARAM, LPARAM>> pageCommands()
    {
        std::vector<std::pair<WPARAM, LPARAM>> out;
        KIT_TRACE_ENTRY e;
        for (int i = 0; kit_test_trace_get(i, &e); ++i)
            if (e.hwnd == m_page->getHwnd() && e.message == MSG_COMMAND)
                out.emplace_back(e.wParam, e.lParam);
        return out;
    }

    _QUORCTRL_COMBOBOXITEM m_items[4] = {{3, "three"}, {7, "seven"}, {-1, "minus one"}, {12, "twelve"}};
    CCommandMain* m_page = nullptr;
    CComboBox* m_combo = nullptr;
};

TEST_F(ComboBoxWrapper, AChosenItemIsReportedOnceTheDropDownHasClosed)
{
    int openDuring = -1;
    std::vector<CCommandMain::SCommand> seenDuring;
    kit_test_trace_start();
    ASSERT_EQ(0, open([&](CComboDialog* dialog) {
                  openDuring = m_combo->getDroppedState();
                  press(dialog, VCL_ID_FIRSTITEM + 1);  // "seven"
                  kit_test_pump();
                  seenDuring = m_page->commands;
              }));
    EXPECT_EQ(1, openDuring);
    EXPECT_TRUE(seenDuring.empty()) << "held back while the dialog is open";
    EXPECT_EQ(0, m_combo->getDroppedState());
    EXPECT_EQ(nullptr, CWnd::getModalDialog());
    EXPECT_EQ((std::vector<CCommandMain::SCommand>{{kId, 7, nullptr}}), m_page->commands);
    EXPECT_EQ((std::vector<std::pair<WPARAM, LPARAM>>{{MAKELONG(kId, 7), static_cast<LPARAM>(-1)}}), pageCommands());
    int id = 0, index = 0;
    ASSERT_EQ(0, m_combo->getSelItem(&id, &index));
    EXPECT_EQ(7, id);
    ASSERT_EQ(0, m_combo->getCurItem(&id, &index));
    EXPECT_EQ(1, index) << "the current item waits for the parent";
    EXPECT_EQ(7, id);
}

TEST_F(ComboBoxWrapper, NegativeIdsAndExtraRowsReportTheirCodes)
{
    const struct {
        int row;
        int code;
    } cases[] = {
        {VCL_ID_FIRSTITEM + 2, VCLN_ITEM},  // id -1
        {VCL_ID_FIRSTEXTRA + VCB_ROW_DELETE, VCLN_DELETE},
        {VCL_ID_FIRSTEXTRA + VCB_ROW_SAVE, VCLN_SAVE},
        {VCL_ID_FIRSTEXTRA + VCB_ROW_RESERVE, VCLN_RESERVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        m_page->commands.clear();
        ASSERT_EQ(0, open([&](CComboDialog* dialog) { press(dialog, c.row); }));
        EXPECT_EQ((std::vector<CCommandMain::SCommand>{{kId, static_cast<unsigned>(c.code), nullptr}}),
                  m_page->commands);
    }
}

TEST_F(ComboBoxWrapper, TitleRowFocusLossAndEscapeCloseWithoutReport)
{
    const std::function<void(CComboDialog*)> closers[] = {
        [](CComboDialog* d) { press(d, VCL_ID_TITLE); },
        [](CComboDialog* d) { SendMessage(d->getHwnd(), MSG_KILLFOCUS, 0, 0); },
        [](CComboDialog* d) { SendMessage(d->getHwnd(), MSG_KEYDOWN, SCANCODE_ESCAPE, 0); },
        [this](CComboDialog*) { EXPECT_EQ(0, m_combo->showDropDown(0)); },
    };
    int n = 0;
    for (const auto& close : closers) {
        SCOPED_TRACE(n++);
        int steps = 0;
        ASSERT_EQ(0, open([&](CComboDialog* d) {
                      close(d);
                      steps = 1;
                  }));
        EXPECT_EQ(1, steps);
        EXPECT_EQ(nullptr, CWnd::getModalDialog()) << "closed by itself";
        EXPECT_TRUE(m_page->commands.empty());
        int id = 0, index = 0;
        EXPECT_EQ(0, m_combo->getSelItem(&id, &index));
        EXPECT_EQ(1, index);
    }
    EXPECT_EQ(-1, m_combo->showDropDown(0)) << "nothing open";
}

TEST_F(ComboBoxWrapper, ReadOnlyAndDisabledBoxesRefuseToOpen)
{
    int opened = 0;
    auto count = [&](CComboDialog* d) {
        ++opened;
        d->endDialog(0, 0);
    };
    ASSERT_EQ(0, m_combo->setReadOnly(1, 0));
    EXPECT_EQ(1, m_combo->isReadOnly());
    EXPECT_EQ(-1, open(count));
    // The kit box's own request is refused the same way.
    EXPECT_EQ(-1, SendMessage(m_combo->getHwnd(), VCBM_SHOWDROPDOWN, 0, 1));
    ASSERT_EQ(0, m_combo->setReadOnly(0, 0));
    EXPECT_EQ(0, open(count));
    EXPECT_EQ(1, opened);
    m_combo->enableWindow(0);
    EXPECT_EQ(-1, open(count));
    EXPECT_EQ(1, opened);
}

TEST_F(ComboBoxWrapper, ItemOperationsAndWhatTheyRefuse)
{
    EXPECT_EQ(4, m_combo->getCount());
    kit_test_trace_start();
    EXPECT_EQ(0, m_combo->setCurItemByIndex(1));
    EXPECT_EQ(0, m_combo->setCurItemById(7));
    EXPECT_TRUE(guitest::traced({VCBM_SETACTIVE_BYINDEX, VCBM_SETACTIVE_BYID}).empty()) << "already current";
    EXPECT_EQ(0, m_combo->setCurItemById(12));
    int id = 0, index = 0;
    ASSERT_EQ(0, m_combo->getCurItem(&id, &index));
    EXPECT_EQ(3, index);

    EXPECT_EQ(0, m_combo->enableDel(1)) << "has its text";
    EXPECT_EQ(-1, m_combo->enableAdd(1)) << "has none";
    EXPECT_EQ(0, m_combo->enableAdd(0));
}

TEST_F(ComboBoxWrapper, RowsWithoutTextAndRefusedIds)
{
    const _QUORCTRL_COMBOBOXITEM items[] = {{1, "one"}, {0xEEB9, "looks like delete"}, {0xFFFF, "cut"}, {2, "two"}};
    CComboBox* combo = make(items, 4, nullptr, nullptr, nullptr, 50);
    ASSERT_TRUE(combo);
    EXPECT_EQ(2, combo->getCount()) << "the refused ids are left out";
    EXPECT_EQ(-1, combo->enableDel(1)) << "no delete text";
    EXPECT_EQ(0, combo->enableDel(0));
    const _QUORCTRL_COMBOBOXITEM refused{VCLN_ADD, "add"}, fine{VCLN_ITEM, "last one"};
    EXPECT_EQ(-1, combo->addItemByIndex(&refused, -1));
    EXPECT_EQ(-1, combo->setItemByIndex(&refused, 0));
    EXPECT_EQ(-1, combo->addItemByIndex(nullptr, -1));
    EXPECT_EQ(0, combo->addItemByIndex(&fine, -1));
    _QUORCTRL_COMBOBOXITEM got{0, nullptr};
    ASSERT_EQ(0, combo->getItemByIndex(&got, 2));
    EXPECT_EQ(VCLN_ITEM, got.id);
    EXPECT_STREQ("last one", got.text);
    EXPECT_EQ(-1, combo->getItemById(&got, 0xEEB9));
    EXPECT_EQ(0, combo->delItemById(1));
    EXPECT_EQ(0, combo->resetContent());
    EXPECT_EQ(0, combo->getCount());
    delete combo;

    CComboBox bare("no window", nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(0, bare.getCount());
    EXPECT_EQ(-1, bare.enableAdd(0));
    EXPECT_EQ(-1, bare.showDropDown(1));
    EXPECT_EQ(-1, bare.setReadOnly(1, 0));
    int id = 5, index = 5;
    EXPECT_EQ(-1, bare.getCurItem(&id, &index));
    EXPECT_EQ(-1, id);
    EXPECT_EQ(-1, index);
}

TEST_F(ComboBoxWrapper, AttachedUnderTheBoxOrCaptionedWhereThereIsNoRoom)
{
    RECT range{};
    m_frame->getDialogShowRange(&range.left, &range.top, &range.right, &range.bottom);
    const int listHeight = CComboDialog::getListHeight(m_combo, 1);
    ASSERT_GT(listHeight, 0);
    const int font = m_combo->getWindowFont()->size;

    // Near the top: as wide as the box, as high as the list, under it.
    auto* attached = new CComboDialog(m_combo);
    ASSERT_EQ(1, attached->show(CMainFrame::IDD_UILIB_COMBOLIST, CDialog::SHOW_NOCAPTION, 0, 0));
    int border = 0;
    attached->getBorderWidth(nullptr, nullptr, nullptr, nullptr, &border);
    RECT rc{};
    attached->getWindowRect(&rc);
    EXPECT_EQ(0u, attached->getWindowStyle() & WS_CAPTION);
    EXPECT_EQ((RECT{10 - border, 60 + 10 + 30, 10 - border + 200 + 2 * border, 100 + listHeight + 2 * border}), rc);
    attached->endDialog(0, 1);

    // Near the bottom of the dialog area: the captioned list of the scheme's size.
    CComboBox* low = make(m_items, 4, nullptr, nullptr, nullptr, range.bottom - 60 - 40);
    ASSERT_TRUE(low);
    ASSERT_LT(range.bottom - (range.bottom - 10) + 2 * g_stUIScheme.thickFrameWidth, listHeight);
    auto* fallback = new CComboDialog(low);
    ASSERT_EQ(1, fallback->show(CMainFrame::IDD_UILIB_COMBOLIST, CDialog::SHOW_NOCAPTION, 0, 0));
    fallback->getWindowRect(&rc);
    EXPECT_NE(0u, fallback->getWindowStyle() & WS_CAPTION);
    int top = 0;
    fallback->getBorderWidth(nullptr, &top, nullptr, nullptr, &border);
    EXPECT_EQ(border + font, top) << "a caption as high as the font";
    EXPECT_EQ(g_stUIScheme.dropListWidth + 2 * border, rc.right - rc.left);
    EXPECT_EQ(g_stUIScheme.dropListHeight + top + border, rc.bottom - rc.top);
    fallback->endDialog(0, 1);
    kit_test_pump();
}

}  // namespace
