// The streams summary of the Analysis tab.
#include "base/qolog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisViews.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "store/features/IptvNumberText.h"
#include "store/strtable/QuorStrTable.h"

#include <new>
#include <string>

namespace {

constexpr int kLogInf = 2;
constexpr int kColumns = 8;
// Percent of the width: St, PID, Type, Program, BW, BW(%), Status, Pkt Count.
constexpr int kShares[kColumns] = {10, 10, 10, 10, 17, 12, 12, 19};

// pid is the id of the row's PID cell, not a PID from the stream; the row's other cell ids are
// counted from it.
struct SStreamRow {
    const char* st;
    const char* type;
    int pid;
};

// The order must be PAT, PMT, video, audio: the ROW_ constants index this table, and onMaintain
// pairs it with its values by position.
const SStreamRow kStreamRows[] = {
#define IPTV_STREAM_ROW(st, type, pid) {st, type, pid},
#include "platform-ui/iptv/KestaIptvAnalysisCells.def"
#undef IPTV_STREAM_ROW
};

enum { ROW_PAT, ROW_PMT, ROW_VIDEO, ROW_AUDIO };
// A row's cell ids from its PID's, by column.
constexpr int kIdOffset[kColumns] = {1, 0, 2, 3, 4, 5, 6, 7};

// Falls back to 28 pixels when the scheme's row height is not positive.
int rowHeight()
{
    return g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
}

// Column c runs from x[c] to x[c + 1], hence one edge more than there are columns.
struct SLayout {
    int x[kColumns + 1];
};

// Adds up the column shares, which make 100 percent. Each width is rounded down, so the last edge
// is set to rc.right afterwards: for a width of 505 the sum ends at 500, and the Pkt Count column
// takes the missing 5 pixels. The title and the stream rows both use this layout, which keeps
// their columns aligned.
SLayout layoutOf(const RECT& rc)
{
    SLayout l{};
    const int width = rc.right - rc.left;
    l.x[0] = rc.left;
    for (int c = 0; c < kColumns; ++c)
        l.x[c + 1] = l.x[c] + width * kShares[c] / 100;
    l.x[kColumns] = rc.right;
    return l;
}

// Goes through int32_t, so values above 2147483647 show as negative.
std::string number(uint32_t v)
{
    return std::to_string(static_cast<int32_t>(v));
}

}  // namespace

CKestaIPTV_Analysis_Streams::CKestaIPTV_Analysis_Streams(const char* name, int port, CKestaNetTestClient_iptv* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port),
      m_pIptvClient(client), m_pReport(kestaIptvReportOf(client))
{
}

// Returns the bottom of the title row, where the first stream row begins. A grid error is logged
// only.
int CKestaIPTV_Analysis_Streams::CreateTitleGrid()
{
    quorlog(kLogInf, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SLayout l = layoutOf(rc);
    const char* const heads[kColumns] = {g_strIptvSt, g_strIptvPid,       g_strIptvType,   g_strIptvProgram,
                                         g_strIptvBw, g_strIptvBwPercent, g_strIptvStatus, g_strIptvPktCount};
    CKestaIptvGrid grid;
    for (int c = 0; c < kColumns; ++c)
        grid.cell(l.x[c], rc.top, l.x[c + 1] - l.x[c], rowHeight(), 0, heads[c], CKestaIptvGrid::CAPTION);
    const int code = grid.create(this);
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return rc.top + rowHeight();
}

// Builds the cells of one stream, rows high, and returns the top for the next one: from 84 with
// rows of 28, a single row returns 112. The cells start empty and are filled by onMaintain through
// their ids.
int CKestaIPTV_Analysis_Streams::createStreamRow(int row, int top, int rows)
{
    quorlog(kLogInf, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SLayout l = layoutOf(rc);
    const int h = rowHeight();
    const SStreamRow& r = kStreamRows[row];
    CKestaIptvGrid grid;
    for (int c = 0; c < kColumns; ++c) {
        // St comes before PID on screen but after it in the ids: column 0 gets pid + 1 and column
        // 1 gets pid itself.
        const int id = r.pid + kIdOffset[c];
        const char* text = "";
        // St and Program span the block; the others repeat per row.
        if (c == 0 || c == 3) {
            grid.cell(l.x[c], top, l.x[c + 1] - l.x[c], h * rows, id, text, CKestaIptvGrid::VALUE);
            continue;
        }
        for (int k = 0; k < rows; ++k)
            grid.cell(l.x[c], top + k * h, l.x[c + 1] - l.x[c], h, id, text, CKestaIptvGrid::VALUE);
    }
    const int code = grid.create(this);
    quorlog(kLogInf, "done!(ret_val=%d)", code);
    return top + h * rows;
}

int CKestaIPTV_Analysis_Streams::CreatePATGrid(int top)
{
    return createStreamRow(ROW_PAT, top, 1);
}
int CKestaIPTV_Analysis_Streams::CreatePMTGrid(int top)
{
    return createStreamRow(ROW_PMT, top, 1);
}
// A count below 1 is raised to 1, so the stream keeps a visible row and the next top still moves
// down.
int CKestaIPTV_Analysis_Streams::CreateVIDGrid(int top, int rows)
{
    return createStreamRow(ROW_VIDEO, top, rows < 1 ? 1 : rows);
}
int CKestaIPTV_Analysis_Streams::CreateAUDGrid(int top, int rows)
{
    return createStreamRow(ROW_AUDIO, top, rows < 1 ? 1 : rows);
}

int CKestaIPTV_Analysis_Streams::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Each grid starts where the one before it ended, so the calls must stay in this order. With
    // rows of 28 from 0, the titles are at 0, PAT at 28, PMT at 56, video at 84 and audio at 112.
    int top = CreateTitleGrid();
    top = CreatePATGrid(top);
    top = CreatePMTGrid(top);
    top = CreateVIDGrid(top, 1);
    CreateAUDGrid(top, 1);
    const int width = rc.right - rc.left, h = rowHeight();
    m_pPageBox = new (std::nothrow) CHorizSpinBox(g_strKestaPageInfoText, 1);
    // Two fifths of the width, centred on the bottom row: a width of 500 gives a box of 200
    // starting at 150.
    const int boxW = width * 2 / 5;
    if (!m_pPageBox || !m_pPageBox->createWindow(rc.left + (width - boxW) / 2, rc.bottom - h, boxW, h, IDC_PAGE, this,
                                                 WS_VISIBLE, 0)) {
        // Covers both failures, since deleting null does nothing. The pointer is cleared so that
        // it does not dangle, and the summary goes on without a page box.
        delete m_pPageBox;
        m_pPageBox = nullptr;
        quorlog(kLogInf, "done!(ret_val=%d)", 11);
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    return 0;
}

// Gathers the four streams' figures from the report and its first program, then writes them cell
// by cell. Without stream data it returns before touching a cell.
int CKestaIPTV_Analysis_Streams::onMaintain(int)
{
    if (!kestaIptvHasStreamData(m_pReport))
        return 0;
    const stIPC_IPTV_analys& r = *m_pReport;
    const stIPTV_program& first = *r.programs(0);
    const int32_t total = r.total_bandwidth();
    const std::string program = number(first.program_number());
    // One entry for each row of kStreamRows, in the same order. The loop below is bounded by that
    // table, so a row added there needs an entry here too.
    const struct {
        uint32_t pid;
        int32_t bandwidth;
        std::string share;
        uint32_t packets;
    } values[] = {
        {first.pat_pid(), static_cast<int32_t>(r.pat_bandwidth()),
         kestaIptvShareText(static_cast<int32_t>(r.pat_bandwidth()), total, true), r.pat_packets()},
        {first.pmt_pid(), static_cast<int32_t>(r.pmt_bandwidth()),
         kestaIptvShareText(static_cast<int32_t>(r.pmt_bandwidth()), total, true), r.pmt_packets()},
        {first.video_pid(), static_cast<int32_t>(r.video_bandwidth()),
         kestaIptvShareText(r.video_bandwidth(), total, true), r.video_packets()},
        {first.audio_pid(), static_cast<int32_t>(r.audio_bandwidth()),
         kestaIptvShareText(r.audio_bandwidth(), total, true), r.audio_packets()},
    };
    for (size_t i = 0; i < std::size(kStreamRows); ++i) {
        // A row owns the eight ids from base to base + 7, in the pattern of kIdOffset. The PID ids
        // in the table must therefore lie at least eight apart, or one row would overwrite
        // another's cells.
        const int base = kStreamRows[i].pid;
        setChildCaption(base, number(values[i].pid).c_str());
        setChildCaption(base + 1, kStreamRows[i].st);
        setChildCaption(base + 2, kStreamRows[i].type);
        setChildCaption(base + 3, program.c_str());
        setChildCaption(base + 4, kesta_iptv_bandwidth_text(values[i].bandwidth).c_str());
        setChildCaption(base + 5, values[i].share.c_str());
        setChildCaption(base + 6, "OK");
        setChildCaption(base + 7, number(values[i].packets).c_str());
    }
    return 0;
}
