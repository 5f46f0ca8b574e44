// The Details sub-tab of the Analysis tab and its Audio and ETR 290 views.
#include "platform-ui/iptv/KestaIPTV_AnalysisDetails.h"

#include "base/qolog.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "store/features/IptvNumberText.h"
#include "store/strtable/QuorStrTable.h"

#include <new>
#include <string>

namespace {

constexpr int kLogInf = 2;
constexpr DWORD kBordered = WS_VISIBLE | WS_BORDER;

// A right-hand entry pointing at a null text such as this gives a row without a second caption and
// value.
const char* const kNoCell = nullptr;

// The columns hold the addresses of text pointers, so the caption is read when the grid is built
// and not when the table is initialised.
struct SEtrRow {
    const char* const* left;
    const char* const* right;
};

const SEtrRow kEtrRows[] = {
#define IPTV_ETR_ROW(left, right) {&left, &right},
#include "platform-ui/iptv/KestaIptvAnalysisCells.def"
#undef IPTV_ETR_ROW
};

// A scheme without a positive row height falls back to 28 pixels, so rows never collapse onto each
// other.
int rowHeight()
{
    return g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
}

}  // namespace

CKestaIPTV_Analysis_Details::CKestaIPTV_Analysis_Details(const char* name, int port, CKestaNetTestClient_iptv* client)
    : CTabControl(name, 4,
                  std::initializer_list<_QUORCTRL_TABCONTROLITEM>{{IDT_PIDMAP, g_strIptvPidMap, -1},
                                                                  {IDT_VIDEO, g_strIptvVideo, -1},
                                                                  {IDT_AUDIO, g_strIptvAudio, -1},
                                                                  {IDT_ETR, g_strIptvEtr290, -1}}
                      .begin()),
      m_iPortID(port), m_pIptvClient(client)
{
}

int CKestaIPTV_Analysis_Details::onCreateChild()
{
    CTabControl::onCreateChild();
    createPIDMapUI();
    setCurTabById(IDT_PIDMAP);
    // The first view has just been created; this maintain to the container is passed on to it by
    // onMaintain.
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

// Ids without a window are skipped, so in practice the message reaches the one view that exists.
int CKestaIPTV_Analysis_Details::onMaintain(int arg)
{
    for (int id = IDT_PIDMAP; id <= IDT_ETR; ++id)
        if (CWnd* view = getChild(id))
            postWndMessage(view, MSG_MAINTAIN, 0, arg);
    return 0;
}

// Replaces any view with this id, then creates the new one over the whole client area. stepCode is
// for the log; the caller gets -1 on failure and 0 on success.
template <class T>
int CKestaIPTV_Analysis_Details::createView(int id, int stepCode)
{
    quorlog(kLogInf, "start ...");
    deleteView(id);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    int code = 0;
    // Indexed by id - IDT_PIDMAP, so the order must follow the consecutive IDT_ values: IDT_ETR
    // gives 104 - 101 = 3, "ETR290".
    const char* names[] = {"PIDMap", "Video", "Audio", "ETR290"};
    T* view = new (std::nothrow) T(names[id - IDT_PIDMAP], m_iPortID, m_pIptvClient);
    if (!view) {
        code = stepCode;
    } else if (!view->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, kBordered, 0)) {
        // Without a window the view has no parent to own it, so it is deleted here.
        delete view;
        code = stepCode;
    }
    quorlog(kLogInf, "done!(ret=%d)", code);
    return code ? -1 : 0;
}

int CKestaIPTV_Analysis_Details::deleteView(int id)
{
    if (getChild(id))
        deleteChildWindow(id);
    return 0;
}

int CKestaIPTV_Analysis_Details::createPIDMapUI()
{
    return createView<CKestaIPTV_Analysis_Details_PIDMap>(IDT_PIDMAP, 11);
}
int CKestaIPTV_Analysis_Details::deletePIDMapUI()
{
    return deleteView(IDT_PIDMAP);
}
int CKestaIPTV_Analysis_Details::createVideoUI()
{
    return createView<CKestaIPTV_Analysis_Details_Video>(IDT_VIDEO, 12);
}
int CKestaIPTV_Analysis_Details::deleteVideoUI()
{
    return deleteView(IDT_VIDEO);
}
int CKestaIPTV_Analysis_Details::createAudioUI()
{
    return createView<CKestaIPTV_Analysis_Details_Audio>(IDT_AUDIO, 13);
}
int CKestaIPTV_Analysis_Details::deleteAudioUI()
{
    return deleteView(IDT_AUDIO);
}
int CKestaIPTV_Analysis_Details::createEtrUI()
{
    return createView<CKestaIPTV_Analysis_Details_ETR>(IDT_ETR, 14);
}
int CKestaIPTV_Analysis_Details::deleteEtrUI()
{
    return deleteView(IDT_ETR);
}

// The existing child tells which view is current. The same id changes nothing; another one has the
// old view deleted before the new one is made. An id outside the four views leaves no view and
// passes -1 as the bar's index.
int CKestaIPTV_Analysis_Details::onTabChangeNotify(int id, int index)
{
    int current = 0;
    for (int view = IDT_PIDMAP; view <= IDT_ETR && !current; ++view)
        if (getChild(view))
            current = view;
    if (id == current)
        return 0;
    if (current)
        deleteView(current);
    switch (id) {
    case IDT_PIDMAP: createPIDMapUI(); break;
    case IDT_VIDEO: createVideoUI(); break;
    case IDT_AUDIO: createAudioUI(); break;
    case IDT_ETR: createEtrUI(); break;
    default: break;
    }
    setCurTabByIndex(id >= IDT_PIDMAP && id <= IDT_ETR ? index : -1);
    return 0;
}

// A view is a tab control with no tabs of its own; it takes the report pointer once, here, and
// reads through it at each maintain.
CKestaIPTV_Analysis_DetailView::CKestaIPTV_Analysis_DetailView(const char* name, int port,
                                                               CKestaNetTestClient_iptv* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port),
      m_pIptvClient(client), m_pReport(kestaIptvReportOf(client))
{
}

// Builds one grid with empty value cells; the figures come with the maintain posted at the end.
int CKestaIPTV_Analysis_Details_Audio::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, h = rowHeight(), x = rc.left, y = rc.top;
    // A quarter, three sixths and a quarter; then two halves.
    const int quarter = w / 4, sixth = w / 6;
    // Six edges bound five columns. A width of 600 from 0 gives 0, 150, 250, 350, 450 and 600; the
    // last edge is rc.right itself, so pixels lost in the divisions go to the last column.
    const int cols[] = {x,       x + quarter, x + quarter + sixth, x + quarter + 2 * sixth, x + quarter + 3 * sixth,
                        rc.right};
    CKestaIptvGrid grid;
    const char* const heads[] = {"", g_strIptvMin, g_strIptvMax, g_strIptvAvg, g_strIptvBelowThreshold};
    for (int c = 0; c < 5; ++c)
        grid.cell(cols[c], y, cols[c + 1] - cols[c], h, 0, heads[c], CKestaIptvGrid::CAPTION);
    grid.cell(cols[0], y + h, cols[1] - cols[0], h, 0, g_strIptvMosA, CKestaIptvGrid::CAPTION);
    // Columns 1 to 4 get ids 101 to 104, so the order of the headings must stay that of IDC_MIN,
    // IDC_MAX, IDC_AVG and IDC_BELOW.
    for (int c = 1; c < 5; ++c)
        grid.cell(cols[c], y + h, cols[c + 1] - cols[c], h, IDC_MIN + c - 1, "", CKestaIptvGrid::VALUE);
    grid.cell(x, y + 2 * h, w / 2, h, 0, g_strIptvAvgAudioBw, CKestaIptvGrid::CAPTION);
    // The value takes w - w / 2, so an odd width leaves no gap at the right.
    grid.cell(x + w / 2, y + 2 * h, w - w / 2, h, IDC_BW_AVG, "", CKestaIptvGrid::VALUE);
    grid.cell(x, y + 3 * h, w / 2, h, 0, g_strIptvPeakAudioBw, CKestaIptvGrid::CAPTION);
    grid.cell(x + w / 2, y + 3 * h, w - w / 2, h, IDC_BW_PEAK, "", CKestaIptvGrid::VALUE);
    const int code = grid.create(this);
    if (code == 12)
        quorlog(kLogInf, "done!(ret=%d)", code);
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaIPTV_Analysis_Details_Audio::onMaintain(int)
{
    // Leaving before any caption is set keeps the last figures on show.
    if (!kestaIptvHasStreamData(m_pReport))
        return 0;
    const stIPC_IPTV_analys& r = *m_pReport;
    setChildCaption(IDC_MIN, kesta_iptv_score_text(r.mosa_min()).c_str());
    setChildCaption(IDC_MAX, kesta_iptv_score_text(r.mosa_max()).c_str());
    setChildCaption(IDC_AVG, kesta_iptv_score_text(r.mosa_avg()).c_str());
    setChildCaption(IDC_BELOW, kesta_iptv_fraction_text(r.mosa_below(), 3).c_str());
    setChildCaption(IDC_BW_AVG, kesta_iptv_bandwidth_text(static_cast<int32_t>(r.audio_bw_avg())).c_str());
    setChildCaption(IDC_BW_PEAK, kesta_iptv_bandwidth_text(static_cast<int32_t>(r.audio_bw_peak())).c_str());
    return 0;
}

// Lays out the table's rows as two caption and value pairs side by side, and numbers the value
// cells so that onMaintain can reach them by count alone.
int CKestaIPTV_Analysis_Details_ETR::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, h = rowHeight();
    const int third = w / 3, sixth = w / 6;
    // Two pairs of a third and a sixth: a width of 600 from 0 gives edges 0, 200, 300, 500 and
    // 600.
    const int cols[] = {rc.left, rc.left + third, rc.left + third + sixth, rc.left + 2 * third + sixth, rc.right};
    CKestaIptvGrid grid;
    int y = rc.top, row = 0;
    for (const SEtrRow& r : kEtrRows) {
        grid.cell(cols[0], y, cols[1] - cols[0], h, 0, *r.left, CKestaIptvGrid::CAPTION);
        grid.cell(cols[1], y, cols[2] - cols[1], h, FIRST_ID + row, "", CKestaIptvGrid::VALUE);
        if (*r.right) {
            grid.cell(cols[2], y, cols[3] - cols[2], h, 0, *r.right, CKestaIptvGrid::CAPTION);
            // The right column starts eight ids after the left, so row 2 holds counts 2 and 10 in
            // cells 103 and 111. More than eight rows would make the two columns share ids.
            grid.cell(cols[3], y, cols[4] - cols[3], h, FIRST_ID + 8 + row, "", CKestaIptvGrid::VALUE);
        }
        y += h;
        ++row;
    }
    const int code = grid.create(this);
    if (code == 12)
        quorlog(kLogInf, "done!(ret=%d)", code);
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaIPTV_Analysis_Details_ETR::onMaintain(int)
{
    if (!kestaIptvHasStreamData(m_pReport))
        return 0;
    // Counts 0 to 7 land in the left column and 8 to 14 in the right, in cells 101 to 115. A
    // change to the rows must keep this bound and the offset of 8 in step.
    for (int k = 0; k < 15; ++k)
        setChildCaption(FIRST_ID + k, std::to_string(kestaIptvEtrCount(*m_pReport, k)).c_str());
    return 0;
}
