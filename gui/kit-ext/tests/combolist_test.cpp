// The own drop list over a combo box: paging of the items, the rows of a page
// and their places, the page ends, the choice notifications and their order,
// the focus of the chosen row or the spin box, and what a page change
// repaints.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace guitest;

namespace {

const int kComboId = 31;
const int kWidth = 180;

class ComboList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        m_main = makeCommandWindow(400, 1100, 0, &m_commands);
        ASSERT_NE(HWND_INVALID, m_main);
        m_font = CreateLogFontByName(fontName(15).c_str());  // rows of 15 + 5 = 20
        ASSERT_TRUE(m_font);
        ASSERT_EQ(15, m_font->size);
    }
    void TearDown() override
    {
        DestroyMainWindow(m_main);
        DestroyLogFont(m_font);
    }
    // A combo box of `count` items "item 0" ..., the given extra rows
    // shown, and its list `height` high.
    void make(int count, int height, std::vector<int> extras = {}, DWORD listStyle = VCLS_TITLE)
    {
        for (int i = 0; i < count; ++i)
            m_texts.push_back("item " + std::to_string(i));
        for (int i = 0; i < count; ++i)
            m_items.push_back(COMBOBOXITEM{100 + i, 6, 0, m_texts[static_cast<size_t>(i)].c_str()});
        VCOMBOBOX_ADDDATA data{nullptr, count, m_items.data(), {"Add", "Delete", "Save", "Reserve"}};
        m_combo = CreateWindowEx("vcombobox1", "box", WS_VISIBLE, 0, kComboId, 0, 0, 150, 30, m_main,
                                 reinterpret_cast<DWORD_PTR>(&data));
        ASSERT_NE(HWND_INVALID, m_combo);
        SetWindowFont(m_combo, m_font);
        for (int row = 0; row < VCB_ROWS; ++row)
            SendMessage(m_combo, VCBM_ENABLEADD + row, 0, 0);
        for (int row : extras)
            ASSERT_EQ(0, SendMessage(m_combo, VCBM_ENABLEADD + row, 0, 1));
        m_listHeight = height;
        const VCOMBOLIST_ADDDATA rec{m_combo, "%d of %d", PIXEL_lightwhite, PIXEL_blue, PIXEL_black, PIXEL_lightwhite};
        m_list = CreateWindowEx("vcombolist", "box", WS_VISIBLE | listStyle, 0, 101, 200, 0, kWidth, height, m_main,
                                reinterpret_cast<DWORD_PTR>(&rec));
        ASSERT_NE(HWND_INVALID, m_list);
    }
    HWND container() const { return GetDlgItem(m_list, VCL_ID_CONTAINER); }
    HWND child(int id) const
    {
        HWND c = container();
        return c && c != HWND_INVALID ? GetDlgItem(c, id) : 0;
    }
    bool exists(int id) const
    {
        HWND h = child(id);
        return h != 0 && h != HWND_INVALID;
    }
    // Item rows of the page, in order, by their texts.
    std::vector<std::string> page() const
    {
        std::vector<std::string> out;
        for (int k = 0; k < VCL_MAXROWS; ++k)
            if (exists(VCL_ID_FIRSTITEM + k))
                out.push_back(GetWindowCaption(child(VCL_ID_FIRSTITEM + k)));
        return out;
    }
    std::vector<std::string> items(int first, int n) const
    {
        std::vector<std::string> out;
        for (int i = first; i < first + n; ++i)
            out.push_back("item " + std::to_string(i));
        return out;
    }
    int spin(int message) const
    {
        int v = -7;
        EXPECT_EQ(0, SendMessage(child(VCL_ID_SPIN), message, reinterpret_cast<WPARAM>(&v), 0));
        return v;
    }
    RECT place(int id) const
    {
        RECT rc{0, 0, 0, 0};
        GetWindowRect(child(id), &rc);
        return rc;
    }
    // A press on a row, as the row reports it.
    void press(int id) { SendMessage(m_list, MSG_COMMAND, MAKELONG(id, STN_CLICKED), static_cast<LPARAM>(child(id))); }
    int chosen() const { return vcombobox_data(m_combo)->chosen; }

    CKitSession m_kit;
    std::vector<SCommand> m_commands;
    HWND m_main = 0, m_combo = 0, m_list = 0;
    PLOGFONT m_font = nullptr;
    std::vector<std::string> m_texts;
    std::vector<COMBOBOXITEM> m_items;
    int m_listHeight = 0;
};

TEST_F(ComboList, FiveItemsThatFitMakeOnePageWithATitleRow)
{
    // Needed: 22 + 5 x 20 = 122 <= 200.
    make(5, 200);
    EXPECT_EQ(items(0, 5), page());
    EXPECT_TRUE(exists(VCL_ID_TITLE));
    EXPECT_FALSE(exists(VCL_ID_SPIN));
    EXPECT_EQ((RECT{1, 0, kWidth - 1, 20}), place(VCL_ID_TITLE));
    EXPECT_EQ((RECT{1, 22, kWidth - 1, 42}), place(VCL_ID_FIRSTITEM));
    EXPECT_EQ((RECT{1, 102, kWidth - 1, 122}), place(VCL_ID_FIRSTITEM + 4));
    EXPECT_STREQ("", GetWindowCaption(child(VCL_ID_TITLE))) << "no current item";
    EXPECT_EQ(-1, SendMessage(m_list, VCLM_NEXTPAGE, 0, 0));
    EXPECT_EQ(-1, SendMessage(m_list, VCLM_PREVPAGE, 0, 0));
}

TEST_F(ComboList, WithoutTheTitleBitAFittingListHasNoTitleRow)
{
    make(3, 200, {}, 0);
    EXPECT_FALSE(exists(VCL_ID_TITLE));
    EXPECT_EQ((RECT{1, 0, kWidth - 1, 20}), place(VCL_ID_FIRSTITEM));
}

TEST_F(ComboList, PagingNumbersAndPageEnds)
{
    const struct {
        int count, height;
        std::vector<int> extras;
        int perPage, pages, lastPageRows;
    } rows[] = {
        // 22 + 40 + 400 > 200: (200 - 22 - 40 - 24) / 20 = 5 rows, 4 pages.
        {20, 200, {VCB_ROW_DELETE, VCB_ROW_SAVE}, 5, 4, 5},
        // (146 - 22 - 24) / 20 = 5: page 2 of 2 shows 2 rows.
        {7, 146, {}, 5, 2, 2},
        // Too short for a row: one item per page.
        {3, 30, {VCB_ROW_ADD}, 1, 3, 1},
        // 40 items fit a tall list, but a page holds 32 rows at most.
        {40, 1000, {}, 32, 2, 8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.count << " items, " << r.height << " high");
        make(r.count, r.height, r.extras);
        EXPECT_EQ(items(0, r.perPage), page());
        ASSERT_TRUE(exists(VCL_ID_SPIN));
        EXPECT_EQ(r.pages, spin(VHSM_GETSIZE));
        EXPECT_EQ(0, spin(VHSM_GETACTIVE));
        EXPECT_TRUE(exists(VCL_ID_TITLE)) << "a paged list always has its title row";
        EXPECT_EQ((RECT{1, r.height - 22, kWidth - 1, r.height}), place(VCL_ID_SPIN));
        EXPECT_EQ(-1, SendMessage(m_list, VCLM_PREVPAGE, 0, 0));
        for (int p = 1; p < r.pages; ++p)
            ASSERT_EQ(0, SendMessage(m_list, VCLM_NEXTPAGE, 0, 0));
        EXPECT_EQ(-1, SendMessage(m_list, VCLM_NEXTPAGE, 0, 0)) << "on the last page";
        EXPECT_EQ(items((r.pages - 1) * r.perPage, r.lastPageRows), page());
        EXPECT_EQ(r.pages - 1, spin(VHSM_GETACTIVE));
        for (int k = r.lastPageRows; k < VCL_MAXROWS; ++k)
            EXPECT_FALSE(exists(VCL_ID_FIRSTITEM + k));
        // Every item was on a page.
        EXPECT_EQ(r.count, (r.pages - 1) * r.perPage + r.lastPageRows);
        DestroyWindow(m_list);
        DestroyWindow(m_combo);
        m_texts.clear();
        m_items.clear();
    }
}

TEST_F(ComboList, TheExtraRowsComeInTheirOrderBelowTheTitle)
{
    make(20, 200, {VCB_ROW_SAVE, VCB_ROW_DELETE});
    EXPECT_FALSE(exists(VCL_ID_FIRSTEXTRA + VCB_ROW_ADD));
    EXPECT_EQ((RECT{1, 22, kWidth - 1, 42}), place(VCL_ID_FIRSTEXTRA + VCB_ROW_DELETE));
    EXPECT_EQ((RECT{1, 42, kWidth - 1, 62}), place(VCL_ID_FIRSTEXTRA + VCB_ROW_SAVE));
    EXPECT_EQ((RECT{1, 62, kWidth - 1, 82}), place(VCL_ID_FIRSTITEM));
    EXPECT_STREQ("Save", GetWindowCaption(child(VCL_ID_FIRSTEXTRA + VCB_ROW_SAVE)));
    kit_test_trace_start();
    press(VCL_ID_FIRSTEXTRA + VCB_ROW_SAVE);
    kit_test_pump();
    EXPECT_EQ(std::vector<SCommand>{(SCommand{kComboId, VCLN_SAVE, m_combo})}, m_commands);
    EXPECT_EQ(-1, chosen()) << "an extra row chooses no item";
}

TEST_F(ComboList, ChoosingARowSetsTheChosenIndexThenClosesThenNotifies)
{
    make(20, 200, {VCB_ROW_DELETE, VCB_ROW_SAVE});
    ASSERT_EQ(0, SendMessage(m_list, VCLM_NEXTPAGE, 0, 0));
    ASSERT_EQ(0, SendMessage(m_list, VCLM_NEXTPAGE, 0, 0));
    kit_test_trace_start();
    press(VCL_ID_FIRSTITEM + 3);  // row 3 of page 2, 5 rows a page
    EXPECT_EQ(13, chosen());
    kit_test_pump();
    EXPECT_EQ(std::vector<SCommand>{(SCommand{kComboId, VCLN_ITEM, m_combo})}, m_commands);
    std::vector<KIT_TRACE_ENTRY> toCombo;
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        if (e.hwnd == m_combo && (e.message == VCBM_SHOWDROPDOWN || e.message == MSG_COMMAND))
            toCombo.push_back(e);
    ASSERT_EQ(2u, toCombo.size());
    EXPECT_EQ(VCBM_SHOWDROPDOWN, toCombo[0].message);
    EXPECT_EQ(0, toCombo[0].lParam) << "the close request";
    EXPECT_EQ(MSG_COMMAND, toCombo[1].message);
    EXPECT_EQ(MAKELONG(kComboId, VCLN_ITEM), toCombo[1].wParam);
    EXPECT_EQ(static_cast<LPARAM>(-1), toCombo[1].lParam);
}

TEST_F(ComboList, TheTitleRowClosesWithoutNotice)
{
    make(3, 200);
    kit_test_trace_start();
    press(VCL_ID_TITLE);
    kit_test_pump();
    EXPECT_TRUE(m_commands.empty());
    EXPECT_EQ(1u, traced({VCBM_SHOWDROPDOWN}, m_combo).size());
    EXPECT_EQ(-1, chosen());
    // A row id beyond the page is not a row.
    press(VCL_ID_FIRSTITEM + 5);
    kit_test_pump();
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(ComboList, TheChosenRowHasTheFocusElseTheSpinBox)
{
    make(20, 200);  // (200 - 46) / 20 = 7 rows a page
    ASSERT_EQ(0, SendMessage(m_combo, VCBM_SETACTIVE_BYINDEX, 9, 0));
    SendMessage(m_list, MSG_CSIZECHANGED, kWidth, 200);
    EXPECT_EQ(child(VCL_ID_SPIN), GetFocusChild(container())) << "item 9 is not on page 1";
    EXPECT_STREQ("item 9", GetWindowCaption(child(VCL_ID_TITLE)));
    ASSERT_EQ(0, SendMessage(m_list, VCLM_NEXTPAGE, 0, 0));
    EXPECT_EQ(child(VCL_ID_FIRSTITEM + 2), GetFocusChild(container()));
    // The spin box's own change turns the page.
    ASSERT_EQ(0, SendMessage(child(VCL_ID_SPIN), VHSM_SETACTIVE, 2, 0));
    SendMessage(m_list, MSG_COMMAND, MAKELONG(VCL_ID_SPIN, VHSN_SELCHANGED), static_cast<LPARAM>(child(VCL_ID_SPIN)));
    EXPECT_EQ(items(14, 6), page());
    EXPECT_EQ(child(VCL_ID_SPIN), GetFocusChild(container()));
}

TEST_F(ComboList, APageChangeRepaintsOnlyTheRowsThatChanged)
{
    make(14, 200, {VCB_ROW_DELETE});  // (200 - 22 - 20 - 24) / 20 = 6 rows a page, 3 pages
    const HWND title = child(VCL_ID_TITLE), del = child(VCL_ID_FIRSTEXTRA + VCB_ROW_DELETE);
    const HWND first = child(VCL_ID_FIRSTITEM);
    kit_test_pump();  // the first paint of everything
    kit_test_trace_start();
    ASSERT_EQ(0, SendMessage(m_list, VCLM_NEXTPAGE, 0, 0));
    kit_test_pump();
    EXPECT_TRUE(traced({MSG_PAINT}, title).empty()) << "same text, same place";
    EXPECT_TRUE(traced({MSG_PAINT}, del).empty());
    EXPECT_EQ(first, child(VCL_ID_FIRSTITEM)) << "the row is kept, with its new text";
    EXPECT_STREQ("item 6", GetWindowCaption(first));
    EXPECT_FALSE(traced({MSG_PAINT}, first).empty());
    // The last page: 2 rows kept, the other 4 gone.
    ASSERT_EQ(0, SendMessage(m_list, VCLM_NEXTPAGE, 0, 0));
    EXPECT_EQ(items(12, 2), page());
    EXPECT_EQ(first, child(VCL_ID_FIRSTITEM));
}

TEST_F(ComboList, WithoutARecordTheListHasNoBoxAndNoRows)
{
    HWND list = CreateWindowEx("vcombolist", "", WS_VISIBLE | VCLS_TITLE, 0, 101, 0, 0, 100, 100, m_main, 0);
    ASSERT_NE(HWND_INVALID, list);
    EXPECT_EQ(0u, GetDlgItem(list, VCL_ID_CONTAINER));
    EXPECT_EQ(-1, SendMessage(list, VCLM_NEXTPAGE, 0, 0));
    EXPECT_EQ(0, SendMessage(list, MSG_GETFOCUSRECT, 0, 0));
    EXPECT_EQ(PIXEL_black, GetWindowBkColor(list));
}

}  // namespace
