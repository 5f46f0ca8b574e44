/*
 * Lists the signalling messages of the trace ring seven to a page, opens a picked one on its own
 * page and saves them all to a file. onMaintain, showTraceMessage and saveViewMsgData each collect
 * the ring afresh into a temporary array, so no message list is kept between calls. The page box
 * holds the only paging state: onMaintain reads the page from it, and showTraceMessage combines
 * that page with the picked row to find the entry. Page steps refresh on the chosen page, while
 * ReportData refreshes without keeping it.
 */
#include "platform-ui/voip/KestaIpTools_TraceVoIP.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/qosave.h"
#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/shell/controls/KestaPaging.h"
#include "platform-ui/voip/KestaIpTools_VoIPTraceViewPage.h"
#include "platform-ui/voip/KestaVoipGrid.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipRings.h"
#include "platform-ui/voip/VoipTraceList.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

using namespace voipgrid;

namespace {

// Rows a tap picks (the static's clickable style).
constexpr uint32_t kRowStyle = kVisible | 0x8000;
constexpr const char* kResultDir = "/home/root/storage/result/voip";
constexpr const char* kTraceFile = "TraceData";

const uint8_t* traceRing()
{
    // The result manager's ring comes first; without an engine or manager the global ring is used,
    // and that can be null.
    CVoipResultManager* m = g_pVoipEngine ? g_pVoipEngine->getResult() : nullptr;
    return m ? m->getTraceMsg() : g_traceMsg;
}

// Makes each step of dir below the root prefix (mode 0700) and enters it
// without following a link; false when a step cannot be made or entered.
bool makeDirs(const std::string& dir)
{
    // Starts at the root prefix, or at the real root when the prefix is empty, and works from open
    // descriptors so that each step is made inside the folder just entered.
    int fd = open(kesta_fakeroot[0] ? kesta_fakeroot : "/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Skips the leading slash, so dir must be absolute: "/home/root" gives the steps "home" and
    // "root".
    size_t at = 1;
    while (fd >= 0 && at < dir.size()) {
        const size_t slash = dir.find('/', at);
        const std::string step = dir.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        at = slash == std::string::npos ? dir.size() : slash + 1;
        if (step.empty())
            continue;
        // A step that already exists is accepted and keeps its own mode; the openat below still
        // fails if it is not a folder.
        if (mkdirat(fd, step.c_str(), 0700) != 0 && errno != EEXIST) {
            close(fd);
            return false;
        }
        const int next = openat(fd, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // The parent is closed before next is looked at, so nothing leaks when openat fails; fd is
        // then negative, which ends the loop and returns false.
        close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

}  // namespace

CKestaIpTools_TraceVoIP::CKestaIpTools_TraceVoIP(const char* caption, int portId, CKestaNetTestClient_voip* voipClient)
    : CTabControl(caption, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(portId),
      m_pVoipClient(voipClient)
{
}

int CKestaIpTools_TraceVoIP::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SGrid g = gridOf(rc);
    _QUOR_CTRLDATA table[ROWS];
    for (int r = 0; r < ROWS; ++r)
        table[r] = cell(kRowStyle, g.left, g.rowY(r), g.width, g.rowH, IDC_ROW_FIRST + r, "");
    int step = 0;
    if (!initControls(1, ROWS, table))
        step = 12;
    else if (CWnd::onCreateChild() != 0)
        step = 2;
    // Made with a single page because the ring has not been read yet; the refresh posted below
    // sets the real count.
    if (step == 0)
        step = makePageBox(this, rc, IDC_PAGE, 1, &m_pPageBox);
    if (step == 0)
        m_pPageBox->showWindow(SW_SHOW, 0);
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", step);
    return 0;
}

int CKestaIpTools_TraceVoIP::onMaintain(int keepPage)
{
    quorlog(2, "start ...");
    const uint8_t* ring = traceRing();
    if (ring) {
        auto entries = std::make_unique<SVoipTraceEntry[]>(VOIP_RING_SLOTS);
        const int n = voipTraceCollect(ring, entries.get());
        if (n > 0) {
            // Rounds up, so 15 messages need 3 pages.
            const int pages = (n + ROWS - 1) / ROWS;
            // Stays -1 when the caller does not keep the page or the box gives none, which leaves
            // the choice to kestaShowPage. Its return value is the page the rows are then filled
            // for.
            int page = -1;
            if (keepPage && m_pPageBox)
                m_pPageBox->getSelIndex(&page);
            page = kestaShowPage(m_pPageBox, pages, page);
            char text[VOIP_TRACE_HEADER_SIZE + 16];
            for (int r = 0; r < ROWS; ++r) {
                const int e = page * ROWS + r;
                // Rows past the last message are blanked, or they would keep the texts of the page
                // shown before. With 15 messages, page 2 shows entry 14 and six empty rows.
                if (e < n)
                    std::snprintf(text, sizeof text, "%d.%s", e, entries[e].header);
                else
                    text[0] = '\0';
                setChildCaption(IDC_ROW_FIRST + r, text);
            }
        } else {
            for (int r = 0; r < ROWS; ++r)
                setChildCaption(IDC_ROW_FIRST + r, "");
        }
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_TraceVoIP::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PAGE && code == kPageStepped && m_pPageBox) {
        int selected = 0;
        if (m_pPageBox->getSelIndex(&selected) == 0)
            m_pPageBox->setCurIndex(selected);
        // The 1 keeps the page just chosen; the 0 that ReportData posts lets it go.
        postWndMessage(this, MSG_MAINTAIN, 0, 1);
    } else if (id == IDC_SAVE && code == 0) {
        saveViewMsgData();
    } else if (id >= IDC_ROW_FIRST && id <= IDC_ROW_FIRST + ROWS && code == kRowPicked) {
        showTraceMessage(static_cast<int>(id) - IDC_ROW_FIRST);
    }
    return 0;
}

void CKestaIpTools_TraceVoIP::ReportData()
{
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
}

void CKestaIpTools_TraceVoIP::showTraceMessage(int row)
{
    quorlog(2, "start ...");
    int ret = -1;
    auto entries = std::make_unique<SVoipTraceEntry[]>(VOIP_RING_SLOTS);
    const int n = voipTraceCollect(traceRing(), entries.get());
    int page = 0;
    if (n > 0 && m_pPageBox && m_pPageBox->getSelIndex(&page) == 0) {
        // Row 3 of page 2 is entry 17. The ring may have changed since the rows were drawn, so the
        // index is checked against the count collected just now.
        const int e = page * ROWS + row;
        if (row >= 0 && e >= 0 && e < n) {
            auto request = std::make_unique<SVoipTraceViewRequest>();
            request->portId = m_iPortID;
            std::memcpy(request->header, entries[e].header, sizeof request->header);
            std::memcpy(request->message, entries[e].message, sizeof request->message);
            ret = gotoPage(CKestaIpTools_VoIPTraceViewPage::PAGE_ID, request.get(), sizeof *request, 1, 0, 0);
        }
    }
    quorlog(2, "done!(ret=%d)", ret);
}

std::string CKestaIpTools_TraceVoIP::traceDir(int hour, int minute, int second)
{
    char dir[96];
    // Built from the time of day alone: 9:05:07 gives the folder 090507, whatever the day.
    std::snprintf(dir, sizeof dir, "%s/%02d%02d%02d", kResultDir, hour, minute, second);
    return dir;
}

int CKestaIpTools_TraceVoIP::saveViewMsgData()
{
    sVOIPTestTime start;
    if (g_pVoipEngine && g_pVoipEngine->getResult())
        start = g_pVoipEngine->getResult()->getStartTestTime();
    const std::string dir = traceDir(start.hour, start.minute, start.second);
    if (!makeDirs(dir)) {
        std::printf("It's faild to Save ViewMsg Data \n");
        std::fflush(stdout);
        return -1;
    }
    auto entries = std::make_unique<SVoipTraceEntry[]>(VOIP_RING_SLOTS);
    const int n = voipTraceCollect(traceRing(), entries.get());
    const std::string data = voipTraceRecords(entries.get(), n);
    // dir is kept without the root prefix because makeDirs starts inside it; the file call takes a
    // full path, so the prefix is added here.
    const std::string path = std::string(kesta_fakeroot) + dir + "/" + kTraceFile;
    if (qo_save_file(path.c_str(), data.data(), data.size(), 0600) != 0) {
        quorlog(0, "trace file(%s) not written!(errno=%d)", path.c_str(), errno);
        return -1;
    }
    return 0;
}
