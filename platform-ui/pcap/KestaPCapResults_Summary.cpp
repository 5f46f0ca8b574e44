/*
 * Shows the figures of a running or finished capture and keeps its elapsed time moving. One row
 * table serves both pages: createPage builds the rows of the page in m_iPage, while onMaintain
 * writes captions without asking which page is up. Each successful build sets a timer. While the
 * setup record's run flag is 1 and the state is at most 4, a tick stores the new elapsed time in
 * the result record and calls onMaintain(0), so the rates and the time shown rest on the same
 * number.
 */
#include "platform-ui/pcap/KestaPCapResults_Summary.h"

#include "base/qolog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "store/StoreWire.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// An id of 0 marks a heading. For IDC_STATE the text is the value's first caption; for other rows
// it is the label beside an empty value.
struct SRow {
    int page;
    const char* text;
    int id;
};

const SRow kRows[] = {
#define KESTA_PCAP_SUMMARY_ROW(page, text, id) {page, text, id},
#include "platform-ui/pcap/KestaPCapSummaryRows.def"
#undef KESTA_PCAP_SUMMARY_ROW
};

// Result record.
constexpr int kState = 0, kStartTime = 160, kEndTime = 164, kElapse = 168, kDesp = 172, kPktLen = 236, kPktSize = 244,
              kPktNum = 248;
// Setup record.
constexpr int kRunFlag = 0, kRunStart = 16;

constexpr unsigned int kPageStepped = 61301;
constexpr int kTimerPeriod = 100;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400100;
constexpr DWORD kHeadingStyle = 0x8400402;

// The values cleared while nothing is captured; 47 keeps its text.
const int kCleared[] = {43, 44, 45, 46, 48, 49, 50, 51, 53, 52};

int32_t wallClock()
{
    return static_cast<int32_t>(std::time(nullptr));
}

CKestaPCapResults_Summary::Clock g_clock = &wallClock;

void localStamp(int32_t seconds, char* out, size_t size)
{
    const time_t t = seconds;
    struct tm tm {};
    localtime_r(&t, &tm);
    std::snprintf(out, size, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min, tm.tm_sec);
}

// Joins two 32-bit halves, the low one first. Both pass through uint32_t because a low half with
// its top bit set would otherwise sign-extend and fill the high half with ones. Low 0 and high 1
// give 4294967296.
int64_t get64(const unsigned char* p)
{
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(qostore_get32(p))) |
                                static_cast<uint64_t>(static_cast<uint32_t>(qostore_get32(p + 4))) << 32);
}

}  // namespace

CKestaPCapResults_Summary::Clock CKestaPCapResults_Summary::setClock(Clock clock)
{
    const Clock before = g_clock;
    // Null brings the wall clock back. The clock is shared by all tabs of this class, so the
    // returned one lets a caller restore it.
    g_clock = clock ? clock : &wallClock;
    return before;
}

int CKestaPCapResults_Summary::createTracePage()
{
    return createPage(0);
}

int CKestaPCapResults_Summary::createTrafficPage()
{
    return createPage(1);
}

int CKestaPCapResults_Summary::createPage(int page)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int rowH = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    const int labelW = width * 2 / 5;
    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top;
    for (const SRow& row : kRows) {
        // Rows of the other page are passed over before y moves on, so both pages start at the
        // top.
        if (row.page != page)
            continue;
        if (row.id == 0 || row.id == IDC_STATE) {
            table.push_back({"quorstatic", row.id ? kValueStyle : kHeadingStyle, rc.left, y, width, rowH, row.id,
                             row.text, nullptr, nullptr, 0, nullptr});
        } else {
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, labelW, rowH, 0, row.text, nullptr, nullptr, 0, nullptr});
            table.push_back({"quorstatic", kValueStyle, rc.left + labelW, y, width - labelW, rowH, row.id, "", nullptr,
                             nullptr, 0, nullptr});
        }
        y += rowH;
    }
    return initControls(1, static_cast<int>(table.size()), table.data()) ? 0 : -1;
}

int CKestaPCapResults_Summary::onCreateChild()
{
    quorlog(2, "start ...");
    // A failed build also returns 0, but then neither the timer nor the maintain message is
    // started.
    if ((m_iPage == 1 ? createTrafficPage() : createTracePage()) != 0) {
        quorlog(2, "done!(ret=%d)", 12);
        return 0;
    }
    CTabControl::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int rowH = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    const int boxW = 235;
    auto* box = new CHorizSpinBox("Page %d of %d", 2);
    if (box->createWindow(rc.left + (rc.right - rc.left - boxW) / 2, rc.bottom - rowH, boxW, 25, IDC_PAGE, this,
                          WS_VISIBLE | 0x1, 0))
        box->setCurIndex(m_iPage);
    else
        delete box;
    setTimer(getID(), kTimerPeriod);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaPCapResults_Summary::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != IDC_PAGE || code != kPageStepped)
        return 0;
    auto* box = dynamic_cast<CHorizSpinBox*>(getChild(IDC_PAGE));
    int selected = -1;
    if (!box || box->getSelIndex(&selected) != 0 || selected < 0 || selected > 1)
        return 0;
    // Stored before the rebuild, which reads m_iPage to pick its rows. The box is not used after
    // recreateChild, since a rebuild replaces it.
    m_iPage = selected;
    box->setCurIndex(selected);
    recreateChild(1);
    return 0;
}

int CKestaPCapResults_Summary::onMaintain(int flag)
{
    if (!m_pResult)
        return -1;
    const unsigned char* r = m_pResult;
    const int32_t state = qostore_get32(r + kState);
    const int32_t packets = qostore_get32(r + kPktNum);
    char text[96];
    // Totals need at least one packet, which also keeps the division by packets below from meeting
    // zero.
    if ((state == 4 || state == 6) && packets > 0) {
        std::snprintf(text, sizeof text, "%" PRId64 "bytes", get64(r + kPktLen));
        setChildCaption(43, text);
        // One more than the 64 bytes between kDesp at 172 and kPktLen at 236.
        char desp[65];
        qostore_get_name(r + kDesp, desp, sizeof desp);
        setChildCaption(44, desp);
        localStamp(qostore_get32(r + kStartTime), text, sizeof text);
        setChildCaption(45, text);
        localStamp(qostore_get32(r + kEndTime), text, sizeof text);
        setChildCaption(46, text);
        std::snprintf(text, sizeof text, "%d", packets);
        setChildCaption(48, text);
        const int32_t bytes = qostore_get32(r + kPktSize);
        std::snprintf(text, sizeof text, "%d", bytes);
        setChildCaption(49, text);
        const int32_t elapse = qostore_get32(r + kElapse);
        // Below one second there is nothing to divide by, and the four rates keep their earlier
        // text. For 3000 bytes in 4 packets over 2 seconds they are 2.000 packets a second,
        // 750.000 bytes a packet, 1500.000 bytes a second and 0.012 megabits a second.
        if (elapse >= 1) {
            std::snprintf(text, sizeof text, "%.3f", static_cast<double>(static_cast<float>(packets) / elapse));
            setChildCaption(50, text);
            std::snprintf(text, sizeof text, "%.3fbytes", static_cast<double>(static_cast<float>(bytes) / packets));
            setChildCaption(51, text);
            // Integer division drops the fraction for both byte rates: 3001 bytes in 2 seconds
            // also count as 1500.
            const int32_t perSecond = bytes / elapse;
            std::snprintf(text, sizeof text, "%.3f", static_cast<double>(static_cast<float>(perSecond)));
            setChildCaption(53, text);
            std::snprintf(text, sizeof text, "%.3f",
                          static_cast<double>(static_cast<float>(perSecond) * 8.0f / 1000000.0f));
            setChildCaption(52, text);
        }
    } else {
        for (int id : kCleared)
            setChildCaption(id, "");
    }
    // A state other than 4, 5 or 6 leaves the caption as it was.
    if (state == 4)
        setChildCaption(IDC_STATE, "Packet Capture: In Progress...");
    else if (state == 6)
        setChildCaption(IDC_STATE, "Packet Capture: Stopped");
    else if (state == 5)
        setChildCaption(IDC_STATE, "Packet Capture: Failed");
    // A nonzero flag leaves the elapsed time alone, so only flag 0 needs the setup record.
    if (flag != 0)
        return 0;
    if (!m_pSetup)
        return -1;
    if (qostore_get32(m_pSetup + kRunFlag) == 1 || state == 6) {
        const int32_t elapse = qostore_get32(r + kElapse);
        // The parts are not padded, and the hours wrap after a day: 3661 gives 1:1:1, and 90000,
        // which is 25 hours, gives 1:0:0.
        std::snprintf(text, sizeof text, "%d:%d:%d", elapse / 3600 % 24, elapse / 60 % 60, elapse % 60);
        setChildCaption(IDC_ELAPSED, text);
    }
    return 0;
}

int CKestaPCapResults_Summary::onTimer(int id)
{
    if (id != getID())
        return 0;
    if (!m_pSetup || !m_pResult)
        return 0;
    if (qostore_get32(m_pSetup + kRunFlag) == 1 && qostore_get32(m_pResult + kState) <= 4) {
        // Stored first, because onMaintain takes the elapsed time from the record.
        qostore_put32(m_pResult + kElapse, g_clock() - qostore_get32(m_pSetup + kRunStart));
        onMaintain(0);
    } else {
        // States 5 and 6 end up here, as does a run flag other than 1; the last elapsed text stays
        // on view.
        killTimer(getID());
    }
    return 0;
}
