// The transport-stream summary of the Analysis tab.
#include "base/qolog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisViews.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "store/features/IptvNumberText.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

namespace {

// Passed to quorlog as the first argument of each log line in this file.
constexpr int kLogInf = 2;
constexpr DWORD kButtonStyle = WS_VISIBLE;

// One line of the per-type table. caption points to the string variable, not to its text, so the
// text is read when createExpertGrid2 runs and not when this table is initialised. The four ints
// are the control ids of that line's value cells.
struct STsRow {
    const char* const* caption;
    int pids, bandwidth, share, packets;
};

// onMaintain pairs these rows with its values[] by position, and its loop runs over the size of
// this table. A row added, removed or moved in the .def needs the same change in values[].
const STsRow kTsRows[] = {
#define IPTV_TS_ROW(caption, pids, bandwidth, share, packets) {&caption, pids, bandwidth, share, packets},
#include "platform-ui/iptv/KestaIptvAnalysisCells.def"
#undef IPTV_TS_ROW
};

// Shows the low 32 bits as a signed number. The step through uint32_t drops the higher bits, so
// 2147483647 prints as it is, while 4294967295 prints as -1.
std::string number(int64_t v)
{
    return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// Both grids, the button view and the spin box take their line height from here, which keeps them
// aligned. 28 stands in while the scheme has no positive height.
int rowHeight()
{
    return g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
}

}  // namespace

// The tab control gets no items of its own (0 and a null list). The report pointer is fetched once
// here and kept, and onMaintain tests it through kestaIptvHasStreamData before reading it.
CKestaIPTV_Analysis_TS::CKestaIPTV_Analysis_TS(const char* name, int port, CKestaNetTestClient_iptv* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port),
      m_pIptvClient(client), m_pReport(kestaIptvReportOf(client))
{
}

int32_t CKestaIPTV_Analysis_TS::transportErrors(const stIPC_IPTV_analys& report)
{
    // The addition is done on unsigned values, so a sum past 2147483647 wraps round, where a
    // signed addition would be undefined behaviour.
    int32_t sum = 0;
    for (const int k : {1, 2, 4, 14, 7})
        sum = static_cast<int32_t>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(kestaIptvEtrCount(report, k)));
    return sum;
}

int CKestaIPTV_Analysis_TS::programPositions(int32_t actualPrograms)
{
    // A count of 0 or below still gives one position, so the spin box has an entry to stand on.
    // With 24 program slots, 30 gives 24 and -5 gives 1.
    return std::clamp<int32_t>(actualPrograms, 1, stIPC_IPTV_analys::programs_count);
}

int CKestaIPTV_Analysis_TS::createExpertGrid1()
{
    quorlog(kLogInf, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The division drops the remainder: a width of 800 gives three columns of 266 and leaves 2
    // pixels free on the right.
    const int w = (rc.right - rc.left) / 3, h = rowHeight();
    const char* const captions[] = {g_strIptvActualPrograms, g_strIptvOtherPrograms, g_strIptvTransportErrors};
    CKestaIptvGrid grid;
    for (int c = 0; c < 3; ++c) {
        grid.cell(rc.left + c * w, rc.top, w, h, 0, captions[c], CKestaIptvGrid::CAPTION);
        // IDC_ACTUAL + c relies on the ids 101, 102 and 103 being consecutive and in the order of
        // captions[].
        grid.cell(rc.left + c * w, rc.top + h, w, h, IDC_ACTUAL + c, "", CKestaIptvGrid::VALUE);
    }
    const int code = grid.create(this);
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return code;
}

int CKestaIPTV_Analysis_TS::createExpertGrid2()
{
    quorlog(kLogInf, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = (rc.right - rc.left) / 5, h = rowHeight();
    // Starts below the two lines of createExpertGrid1 with a gap of 5 pixels: at a row height of
    // 28 that is 61 pixels down. A third line in the first grid would need this offset changed
    // too.
    const int top = rc.top + 2 * h + 5;
    const char* const heads[] = {g_strIptvType, g_strIptvPidCount, g_strIptvBw, g_strIptvBwPercent, g_strIptvPktCount};
    CKestaIptvGrid grid;
    for (int c = 0; c < 5; ++c)
        grid.cell(rc.left + c * w, top, w, h, 0, heads[c], CKestaIptvGrid::CAPTION);
    int y = top + h;
    for (const STsRow& r : kTsRows) {
        grid.cell(rc.left, y, w, h, 0, *r.caption, CKestaIptvGrid::CAPTION);
        // The order has to follow heads[1] to heads[4], because column c + 1 takes ids[c].
        const int ids[] = {r.pids, r.bandwidth, r.share, r.packets};
        for (int c = 0; c < 4; ++c)
            grid.cell(rc.left + (c + 1) * w, y, w, h, ids[c], "", CKestaIptvGrid::VALUE);
        y += h;
    }
    const int code = grid.create(this);
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return code;
}

int CKestaIPTV_Analysis_TS::createTableGrid()
{
    quorlog(kLogInf, "start ...");
    // The second grid is tried only when the first returns 0, so the code returned is that of the
    // first failure.
    int code = createExpertGrid1();
    if (code == 0)
        code = createExpertGrid2();
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return code;
}

int CKestaIPTV_Analysis_TS::createViewerGrid()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left, h = rowHeight();
    // 48 replaces a missing button size, in the same way as the row height falls back.
    const int side = g_stUIScheme.toolBoxButtonHeight > 0 ? g_stUIScheme.toolBoxButtonHeight : 48;
    _QUORCTRL_BUTTONDATA data[12];
    // Each button holds a pointer to its entry in data, so both arrays have to live until
    // createChildWindows has returned.
    _QUOR_CTRLDATA buttons[12];
    for (int i = 0; i < 12; ++i) {
        // Four columns by three rows: i = 6 gives column 2, row 1. With a side of 48, a width of
        // 800 and a row height of 28, that button sits 2 * (48 + 80) = 256 pixels right and 76
        // down.
        const int col = i % 4, row = i / 4;
        data[i] = {"LEFT_Tools_AdvTools.png", 0x07F0};
        buttons[i] = {"skinbutton",
                      kButtonStyle,
                      rc.left + col * (side + width / 10),
                      rc.top + row * (side + h),
                      side,
                      side,
                      0,
                      "",
                      nullptr,
                      &data[i],
                      0,
                      nullptr};
    }
    return createChildWindows(12, buttons) == 0 ? 0 : 2;
}

int CKestaIPTV_Analysis_TS::onCreateChild()
{
    // code serves the log line only. The method returns 0 even when a grid or the spin box could
    // not be made, and 11 from the box replaces an earlier grid code.
    int code = m_bVisual ? createViewerGrid() : createTableGrid();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left, h = rowHeight();
    m_pProgramBox = new (std::nothrow) CHorizSpinBox(g_strIPTVProgramInfoText, 1);
    // The box takes two fifths of the width and is centred on the bottom line: a width of 800
    // gives a box of 320 starting at 240.
    const int boxW = width * 2 / 5;
    if (!m_pProgramBox) {
        code = 11;
    } else if (!m_pProgramBox->createWindow(rc.left + (width - boxW) / 2, rc.bottom - h, boxW, h, IDC_PROGRAM, this,
                                            WS_VISIBLE, 0)) {
        // A box without a window is deleted here and the pointer cleared, since onMaintain and
        // onCommand use null to tell that there is no box.
        delete m_pProgramBox;
        m_pProgramBox = nullptr;
        code = 11;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return 0;
}

int CKestaIPTV_Analysis_TS::onMaintain(int arg)
{
    // With arg 1 the box is first set to -1. If there is no stream data it stays there; otherwise
    // the end of this method puts it back on m_iProgram.
    if (m_pProgramBox)
        m_pProgramBox->setCurIndex(arg == 1 ? -1 : m_iProgram);
    if (!kestaIptvHasStreamData(m_pReport))
        return 0;
    const stIPC_IPTV_analys& r = *m_pReport;
    const stIPTV_program& first = *r.programs(0);
    setChildCaption(IDC_ACTUAL, number(r.actual_programs()).c_str());
    setChildCaption(IDC_OTHER, number(r.other_programs()).c_str());
    setChildCaption(IDC_ERRORS, number(transportErrors(r)).c_str());
    const int32_t total = r.total_bandwidth();
    const int32_t tables = static_cast<int32_t>(r.pat_bandwidth() + r.pmt_bandwidth());
    // One entry for each row of kTsRows, in the same order. The first row is the total, so its
    // share is the fixed text 100 and the shares below are worked out against total_bandwidth. The
    // fourth adds the PAT and PMT figures and shows a fixed PID count of 2; the last is constant
    // zeros.
    const struct {
        std::string pids, bandwidth, share, packets;
    } values[] = {
        {number(r.total_pids()), kesta_iptv_bandwidth_text(total), "100", number(r.total_packets())},
        {number(first.video_pid_num()), kesta_iptv_bandwidth_text(static_cast<int32_t>(r.video_bandwidth())),
         kestaIptvShareText(static_cast<double>(r.video_bandwidth()), total, false), number(r.video_packets())},
        {number(first.audio_pid_num()), kesta_iptv_bandwidth_text(static_cast<int32_t>(r.audio_bandwidth())),
         kestaIptvShareText(static_cast<double>(r.audio_bandwidth()), total, false), number(r.audio_packets())},
        {"2", kesta_iptv_bandwidth_text(tables), kestaIptvShareText(tables, total, false),
         number(static_cast<int64_t>(r.pat_packets()) + r.pmt_packets())},
        {"0", "0", "0", "0"},
    };
    for (size_t i = 0; i < std::size(kTsRows); ++i) {
        setChildCaption(kTsRows[i].pids, values[i].pids.c_str());
        setChildCaption(kTsRows[i].bandwidth, values[i].bandwidth.c_str());
        setChildCaption(kTsRows[i].share, values[i].share.c_str());
        setChildCaption(kTsRows[i].packets, values[i].packets.c_str());
    }
    if (m_pProgramBox) {
        // The size comes before the index, so that the index is applied to the new number of
        // positions.
        m_pProgramBox->setSize(programPositions(r.actual_programs()));
        m_pProgramBox->setCurIndex(m_iProgram);
    }
    return 0;
}

int CKestaIPTV_Analysis_TS::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != IDC_PROGRAM || code != SPIN_SELECTED || !m_pProgramBox)
        return 0;
    // getSelIndex gives the position the user picked, which becomes the current one only through
    // setCurIndex. A failed read leaves the box and m_iProgram unchanged.
    int selected = -1;
    if (m_pProgramBox->getSelIndex(&selected) != 0)
        return 0;
    m_pProgramBox->setCurIndex(selected);
    m_iProgram = selected;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIPTV_Analysis_TS::layoutChanged(int visual)
{
    m_bVisual = visual;
    // Cleared before the rebuild and not after it, because onCreateChild stores the new box in
    // this same member.
    m_pProgramBox = nullptr;
    recreateChild(1);
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->resetToolBox(-1);
    return 0;
}

int CKestaIPTV_Analysis_TS::OnVisual()
{
    return layoutChanged(1);
}

int CKestaIPTV_Analysis_TS::OnTable()
{
    return layoutChanged(0);
}
