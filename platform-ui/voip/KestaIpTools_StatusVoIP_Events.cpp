/*
 * Shows the engine's test events as a paged table of UTC time and text. The cells get fixed ids
 * when the tab is built, and each maintain pass rewrites their captions for the page in view, so
 * paging needs no new controls. New data and page steps both end in onMaintain, whose argument
 * decides between the newest page and the page box's own. The events stay in the engine's result
 * manager; the tab keeps no copy.
 */
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Events.h"

#include "base/qolog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/shell/controls/KestaPaging.h"
#include "platform-ui/voip/KestaVoipGrid.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <new>
#include <vector>

using namespace voipgrid;

namespace {
constexpr uint32_t kEntryStyle = kVisible | kValueColours;  // 0x8000100
constexpr int kMaxEvents = 40;
}  // namespace

CKestaIpTools_StatusVoIP_Events::CKestaIpTools_StatusVoIP_Events(const char* name, int port)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port)
{
}

int CKestaIpTools_StatusVoIP_Events::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SGrid g = gridOf(rc);
    // The text column takes the width less timeW, not two thirds, so rounding loses no pixel: a
    // width of 200 gives 66 and 134.
    const int timeW = g.width / 3;
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back(cell(kHeading, g.left, g.rowY(0), timeW, g.rowH, 0, g_strVoipTime));
    table.push_back(cell(kHeading, g.left + timeW, g.rowY(0), g.width - timeW, g.rowH, 0, g_strVoipEvents));
    for (int r = 0; r < ROWS; ++r) {
        table.push_back(cell(kEntryStyle, g.left, g.rowY(1 + r), timeW, g.rowH, IDC_TIME + r, ""));
        table.push_back(cell(kEntryStyle, g.left + timeW, g.rowY(1 + r), g.width - timeW, g.rowH, IDC_TEXT + r, ""));
    }
    int step = makeControls(this, static_cast<int>(table.size()), table.data());
    if (step == 0)
        step = makePageBox(this, rc, IDC_PAGE, 1, &m_pPageBox);
    if (step == 0)
        postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", step);
    return 0;
}

int CKestaIpTools_StatusVoIP_Events::onMaintain(int keep)
{
    quorlog(2, "start ...");
    CVoipResultManager* m = g_pVoipEngine ? g_pVoipEngine->getResult() : nullptr;
    const int count = m ? std::clamp(m->getEventCount(), 0, kMaxEvents) : 0;
    // A missing manager makes count 0, so m is not dereferenced here or below. With nothing to
    // show, the cells keep their captions.
    if (count == 0 || m->getStartTestTime().time == 0) {
        quorlog(2, "done!(ret=%d)", 0);
        return 0;
    }
    // Rounds up: 13 events give (13 + 5) / 6 = 3 pages, and the cap of 40 gives 7.
    const int pages = std::max(1, (count + ROWS - 1) / ROWS);
    int page = -1;
    // The page the last paging made current.
    if (m_pPageBox)
        m_pPageBox->getCurIndex(&page);
    page = kestaShowPage(m_pPageBox, pages, keep == 0 ? -1 : page);
    for (int r = 0; r < ROWS; ++r) {
        // With 13 events, page 2 shows event 12 in row 0; the rows past count get empty captions,
        // which wipes the text of the page shown before.
        const int e = page * ROWS + r;
        stIPC_VOIP_Event event;
        char time[16] = "";
        const char* text = "";
        if (e < count && m->getEventResultUnit(e, &event) == 0) {
            const time_t at = event.time();
            tm parts{};
            gmtime_r(&at, &parts);
            std::snprintf(time, sizeof time, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
            text = CVoipResultManager::getStatusMeans(eVoipEventText, event.status());
        }
        setChildCaption(IDC_TIME + r, time);
        setChildCaption(IDC_TEXT + r, text);
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_StatusVoIP_Events::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != IDC_PAGE || code != kPageStepped || !m_pPageBox)
        return 0;
    // The selected index has to become the current one, because onMaintain reads getCurIndex and,
    // given 1, keeps that page.
    int selected = -1;
    m_pPageBox->getSelIndex(&selected);
    m_pPageBox->setCurIndex(selected);
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    return 0;
}
