// The Video detail view of the Analysis tab: four pages of video quality
// figures and the page spin box.
#include "base/qolog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisDetails.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "platform-ui/shell/controls/KestaPaging.h"
#include "store/features/IptvNumberText.h"
#include "store/strtable/QuorStrTable.h"

#include <new>
#include <string>

namespace {

constexpr int kLogInf = 2;
// The same value as CKestaIPTV_Analysis_TS::SPIN_SELECTED; onCommand ignores other codes from the
// box.
constexpr unsigned kSpinSelected = 0xEF75;
// The spin box's own width before its page text; its caption shows "%d of %d".
constexpr int kSpinBaseWidth = 200;
constexpr DWORD kSpinShowsPages = 0x1;
constexpr DWORD kCentred = 0x2;

const char* const kNoText = nullptr;
const char* const kEmpty = "";

// How a cell's raw 32-bit word becomes text. textOf has one case for each form, so a new form
// needs a case there as well.
enum EForm { MOS, DB, SHARE, BW, COUNT, IMPAIRED };

// Ties a control id to the report getter that feeds it and to the form of its text. Both
// onMaintain and cellText walk this table, so they give the same text for an id.
struct SCell {
    int id;
    uint32_t (stIPC_IPTV_analys::*field)() const;
    EForm form;
};

const SCell kCells[] = {
#define IPTV_VIDEO_CELL(id, field, form) {id, &stIPC_IPTV_analys::field, form},
#include "platform-ui/iptv/KestaIptvDetailCells.def"
#undef IPTV_VIDEO_CELL
};

// The column heads of one page, starting with the corner above the row captions. Five is the
// widest page; createPage reads only as many as columnsOf returns, so on page 2 the last two are
// ignored.
struct SHeads {
    int page;
    const char* const* text[5];
};

const SHeads kHeads[] = {
#define IPTV_VIDEO_HEADS(page, corner, c2, c3, c4, c5) {page, {&corner, &c2, &c3, &c4, &c5}},
#include "platform-ui/iptv/KestaIptvDetailCells.def"
#undef IPTV_VIDEO_HEADS
};

// A captioned row whose value cells have the consecutive ids firstId to firstId + values - 1. A
// row with values of 1 is laid out differently, see createPage.
struct SRow {
    int page;
    const char* const* caption;
    int firstId, values;
};

const SRow kRows[] = {
#define IPTV_VIDEO_ROW(page, caption, firstId, values) {page, &caption, firstId, values},
#include "platform-ui/iptv/KestaIptvDetailCells.def"
#undef IPTV_VIDEO_ROW
};

int rowHeight()
{
    return g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
}

// Column edges of a page over [left, left + w).
int columnsOf(int page, int left, int w, int* x)
{
    // Returns the number of columns n and writes n + 1 edges, so x needs room for six. For left 0
    // and w 1200, page 2 gives 0, 400, 800, 1200 and page 3 gives 0, 300, 600, 900, 1200. The
    // other pages give 0, 300, 500, 700, 900, 1200, with a wider last column.
    int n = 0;
    x[n++] = left;
    if (page == 2) {
        x[n++] = left + w / 3;
        x[n++] = left + 2 * w / 3;
    } else if (page == 3) {
        for (int k = 1; k < 4; ++k)
            x[n++] = left + k * w / 4;
    } else {
        for (int k = 0; k < 4; ++k)
            x[n++] = left + w / 4 + k * (w / 6);
    }
    // The right edge is set from w itself, so the last column takes up what the divisions lost.
    x[n] = left + w;
    return n;
}

int pageOfCell(int id)
{
    // Finds the page through the id ranges of kRows: a row with firstId 10 and 4 values owns 10 to
    // 13. An id in no row gives 0, which matches no page because pages count from 1.
    for (const SRow& r : kRows)
        if (id >= r.firstId && id < r.firstId + r.values)
            return r.page;
    return 0;
}

std::string textOf(uint32_t word, EForm form)
{
    switch (form) {
    case MOS: return kesta_iptv_score_text(word);
    case DB: return kesta_iptv_db_text(word);
    case SHARE: return kesta_iptv_fraction_text(word, 3);
    case BW: return kesta_iptv_bandwidth_text(static_cast<int32_t>(word));
    // Shown as a signed number, so a count above 2147483647 comes out negative.
    case COUNT: return std::to_string(static_cast<int32_t>(word));
    case IMPAIRED: return kesta_iptv_impaired_text(word);
    }
    return "";
}

}  // namespace

std::string CKestaIPTV_Analysis_Details_Video::cellText(const stIPC_IPTV_analys& report, int id)
{
    // Reads from the report passed in and not from m_pReport. An id without a cell gives an empty
    // text.
    for (const SCell& c : kCells)
        if (c.id == id)
            return textOf((report.*c.field)(), c.form);
    return "";
}

int CKestaIPTV_Analysis_Details_Video::createPage(int page)
{
    quorlog(kLogInf, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, h = rowHeight();
    int x[6];
    const int columns = columnsOf(page, rc.left, w, x);
    CKestaIptvGrid grid;
    // y is the top of the line drawn last. The heads use it as it is, and each row below moves it
    // on before drawing.
    int y = rc.top + g_stUIScheme.firstRowOffset;
    for (const SHeads& heads : kHeads)
        if (heads.page == page)
            for (int c = 0; c < columns; ++c)
                grid.cell(x[c], y, x[c + 1] - x[c], h, 0, *heads.text[c], CKestaIptvGrid::CAPTION);
    // Set by the first single-value row, so that only this row gets the extra gap. At a row height
    // of 28 it lies 56 pixels below the line before it, and the single rows after it 28 each.
    bool single = false;
    for (const SRow& r : kRows) {
        if (r.page != page)
            continue;
        y += h;
        if (r.values == 1) {
            // One empty row before the rows of a single centred value.
            if (!single)
                y += h;
            single = true;
            // Single rows leave the page's column edges aside: the caption takes a quarter of the
            // width and the value the next third.
            grid.cell(rc.left, y, w / 4, h, 0, *r.caption, CKestaIptvGrid::CAPTION);
            grid.cell(rc.left + w / 4, y, w / 3, h, r.firstId, "", CKestaIptvGrid::VALUE | kCentred);
            continue;
        }
        grid.cell(x[0], y, x[1] - x[0], h, 0, *r.caption, CKestaIptvGrid::CAPTION);
        // Value c lies between x[c] and x[c + 1], so a row may have at most columns - 1 values:
        // three on page 3, whose last edge is x[4].
        for (int c = 1; c <= r.values; ++c)
            grid.cell(x[c], y, x[c + 1] - x[c], h, r.firstId + c - 1, "", CKestaIptvGrid::VALUE);
    }
    const int code = grid.create(this);
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    // The grid's result goes to the log only; callers get 0 either way.
    return 0;
}

int CKestaIPTV_Analysis_Details_Video::CreatePageGrid1()
{
    return createPage(1);
}
int CKestaIPTV_Analysis_Details_Video::CreatePageGrid2()
{
    return createPage(2);
}
int CKestaIPTV_Analysis_Details_Video::CreatePageGrid3()
{
    return createPage(3);
}
int CKestaIPTV_Analysis_Details_Video::CreatePageGrid4()
{
    return createPage(4);
}

int CKestaIPTV_Analysis_Details_Video::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // m_iCurPage counts from 0 and the page grids from 1, so 1 builds page 2. 0 and values out of
    // range build page 1.
    switch (m_iCurPage) {
    case 1: CreatePageGrid2(); break;
    case 2: CreatePageGrid3(); break;
    case 3: CreatePageGrid4(); break;
    default: CreatePageGrid1(); break;
    }
    int code = 0;
    const int w = rc.right - rc.left, h = rowHeight();
    m_pPageBox = new (std::nothrow) CHorizSpinBox(g_strKestaPageInfoText, PAGES);
    if (!m_pPageBox) {
        // The box is 200 + 90 = 290 wide and starts 20 left of where a 200 wide box would be
        // centred: with w = 1000 it runs from 380 to 670.
        code = 11;
    } else if (!m_pPageBox->createWindow(rc.left + (w - kSpinBaseWidth) / 2 - 20, rc.bottom - h, kSpinBaseWidth + 90, h,
                                         IDC_PAGE, this, WS_VISIBLE | kSpinShowsPages, 0)) {
        delete m_pPageBox;
        m_pPageBox = nullptr;
        code = 11;
    } else {
        // The box is made anew with each rebuild, so it has to be told the page kept in
        // m_iCurPage.
        m_pPageBox->setCurIndex(m_iCurPage);
        postWndMessage(this, MSG_MAINTAIN, 0, 1);
    }
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return 0;
}

int CKestaIPTV_Analysis_Details_Video::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != IDC_PAGE || code != kSpinSelected || !m_pPageBox)
        return 0;
    // The helper gets the addresses of the box pointer and the page, so it can change both. The
    // rebuild is needed because each page has its own set of cells.
    if (kestaStepPage(&m_pPageBox, PAGES, &m_iCurPage))
        recreateChild(0);
    return 0;
}

int CKestaIPTV_Analysis_Details_Video::onMaintain(int)
{
    quorlog(kLogInf, "start...");
    // Without stream data the cells keep what they show.
    if (!kestaIptvHasStreamData(m_pReport))
        return 0;
    // Only the page on show has cells.
    for (const SCell& c : kCells)
        if (pageOfCell(c.id) == m_iCurPage + 1)
            setChildCaption(c.id, textOf((m_pReport->*c.field)(), c.form).c_str());
    quorlog(kLogInf, "done!(ret_val=%d)", 0);
    return 0;
}
