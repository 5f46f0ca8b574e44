// The PID map detail view of the Analysis tab.
#include "base/qolog.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisDetails.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <string>

namespace {

constexpr int kLogInf = 2;
// The caption cell, the selector's title and its one item before a report.
const char* const kProgramCaption = "Program #";
const char* const kFirstItemText = "1";
constexpr DWORD kSelectorStyle = WS_VISIBLE | WS_BORDER | 0x400;

using DescField = std::string (stIPTV_program::*)() const;
constexpr DescField kNoField = nullptr;
const char* const* const kNoText = nullptr;

// One line of the PID grid: its caption, and for the two value cells an id and where the text
// comes from. pid and desc are getters called on a program. A row needs fixedDesc or desc, because
// desc is called whenever fixedDesc is null.
struct SPidRow {
    const char* const* caption;
    int pidId;
    uint32_t (stIPTV_program::*pid)() const;
    int descId;
    const char* const* fixedDesc;
    DescField desc;
};

// Both the grid and onMaintain walk this table, so a row added to the definitions gets its cells
// and its values together.
const SPidRow kPidRows[] = {
#define IPTV_PIDMAP_ROW(caption, pidId, pid, descId, fixed, desc) \
    {&caption, pidId, &stIPTV_program::pid, descId, fixed, desc},
#include "platform-ui/iptv/KestaIptvDetailCells.def"
#undef IPTV_PIDMAP_ROW
};

// 28 pixels stand in when the scheme gives no positive row height.
int rowHeight()
{
    return g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
}

// The value is shown as a signed number, so 4294967295 reads "-1".
std::string decimal(uint32_t v)
{
    return std::to_string(static_cast<int32_t>(v));
}

}  // namespace

// Clamps the reported count to what the selector may hold: -1 gives 0, 7 stays 7 and 30 gives 24.
// The result also bounds the index into the report's programs.
int CKestaIPTV_Analysis_Details_PIDMap::listedPrograms(int32_t actualPrograms)
{
    return actualPrograms < 0 ? 0 : actualPrograms > MAX_PROGRAMS ? MAX_PROGRAMS : actualPrograms;
}

// Either dimension is enough: 960 by 720 is HD through its height, 720 by 576 is SD, and so is a
// size of 0 by 0.
const char* CKestaIPTV_Analysis_Details_PIDMap::resolutionText(uint32_t width, uint32_t height)
{
    return width >= 1280 || height >= 720 ? "HD" : "SD";
}

// Places caption, selector and resolution in the first three quarters of one row. The returned top
// lies two row heights down, which leaves an empty row before the program grid: with a top of 10
// and rows of 28 it is 66.
int CKestaIPTV_Analysis_Details_PIDMap::CreateTitleGrid()
{
    quorlog(kLogInf, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int quarter = (rc.right - rc.left) / 4, h = rowHeight();
    const int top = rc.top + g_stUIScheme.firstRowOffset;
    // Static, so the item the selector is given by pointer outlives this call.
    static const _QUORCTRL_COMBOBOXITEM kFirstItem = {0, kFirstItemText};
    CKestaIptvGrid grid;
    grid.cell(rc.left, top, quarter, h, 0, kProgramCaption, CKestaIptvGrid::CAPTION);
    grid.add({"vcombobox", kSelectorStyle, rc.left + quarter, top, quarter, h, IDC_PROGRAM, "", kProgramCaption,
              nullptr, 1, const_cast<_QUORCTRL_COMBOBOXITEM*>(&kFirstItem)});
    grid.cell(rc.left + 2 * quarter, top, quarter, h, IDC_RESOLUTION, "", CKestaIptvGrid::VALUE);
    const int code = grid.create(this);
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return top + 2 * h;
}

// Columns take a quarter, a quarter and the remaining half, the last ending at rc.right. A grid
// error is logged but not returned.
int CKestaIPTV_Analysis_Details_PIDMap::CreateProgramGrid(int top)
{
    quorlog(kLogInf, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, h = rowHeight();
    const int x[] = {rc.left, rc.left + w / 4, rc.left + w / 2, rc.right};
    CKestaIptvGrid grid;
    const char* const heads[] = {"", g_strIptvPid, g_strIptvDescription};
    for (int c = 0; c < 3; ++c)
        grid.cell(x[c], top, x[c + 1] - x[c], h, 0, heads[c], CKestaIptvGrid::CAPTION);
    int y = top + h;
    for (const SPidRow& r : kPidRows) {
        grid.cell(x[0], y, x[1] - x[0], h, 0, *r.caption, CKestaIptvGrid::CAPTION);
        grid.cell(x[1], y, x[2] - x[1], h, r.pidId, "", CKestaIptvGrid::VALUE);
        grid.cell(x[2], y, x[3] - x[2], h, r.descId, "", CKestaIptvGrid::VALUE);
        y += h;
    }
    const int code = grid.create(this);
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return 0;
}

int CKestaIPTV_Analysis_Details_PIDMap::onCreateChild()
{
    // The title grid has to be built first, since its return value is where the program grid
    // starts.
    CreateProgramGrid(CreateTitleGrid());
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(kLogInf, "done!(ret_val=%d)", 0);
    return 0;
}

int CKestaIPTV_Analysis_Details_PIDMap::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // For the selector the command code carries the chosen item's id, which is made current. The
    // PID rows are not refilled here.
    if (id == IDC_PROGRAM)
        setChildCurItemById(IDC_PROGRAM, static_cast<int>(code));
    return 0;
}

int CKestaIPTV_Analysis_Details_PIDMap::onMaintain(int)
{
    quorlog(kLogInf, "start...");
    if (!kestaIptvHasStreamData(m_pReport))
        return 0;
    const stIPC_IPTV_analys& r = *m_pReport;
    if (auto* selector = dynamic_cast<CComboBox*>(getChild(IDC_PROGRAM))) {
        // The list is rebuilt from the report at each maintain, so old entries go first. Items are
        // numbered by program index from 0, which is why selecting item 0 below returns the
        // selector to the first program.
        selector->resetContent();
        const int listed = listedPrograms(r.actual_programs());
        for (int i = 0; i < listed; ++i) {
            const std::string number = decimal(r.programs(i)->program_number());
            const _QUORCTRL_COMBOBOXITEM item = {i, number.c_str()};
            selector->addItemByIndex(&item, i);
        }
        selector->setCurItemById(0);
    }
    setChildCaption(IDC_RESOLUTION, resolutionText(r.picture_width(), r.picture_height()));
    const stIPTV_program& first = *r.programs(0);
    for (const SPidRow& row : kPidRows) {
        setChildCaption(row.pidId, decimal((first.*row.pid)()).c_str());
        // A fixed description wins; otherwise the row's getter is called on the first program.
        setChildCaption(row.descId, row.fixedDesc ? *row.fixedDesc : (first.*row.desc)().c_str());
    }
    quorlog(kLogInf, "done!(ret_val=%d)", 0);
    return 0;
}
