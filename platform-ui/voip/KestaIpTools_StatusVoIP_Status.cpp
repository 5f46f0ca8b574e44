/*
 * Shows a test's start time, elapsed time, result server and current event, read from the engine's
 * result manager. onCreateChild makes no controls until the test has a start time; it then posts
 * the refresh that fills them and starts the timer. onMaintain writes all the texts, while onTimer
 * rewrites only the elapsed time and ends the timer once the test has a stop time. m_bTimer tells
 * the destructor whether a timer is still to be killed.
 */
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Status.h"

#include "base/qolog.h"
#include "platform-ui/voip/KestaVoipGrid.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "store/strtable/QuorStrTable.h"

#include <cmath>
#include <cstdio>
#include <vector>

using namespace voipgrid;

namespace {

CVoipResultManager* manager()
{
    return g_pVoipEngine ? g_pVoipEngine->getResult() : nullptr;
}

// The status text kind of each mode; -1 shows the empty text.
int statusKindOf(int mode)
{
    // The Hadrel client shares the Client texts; a mode not listed, such as the IP phone, shows no
    // event text.
    switch (mode) {
    case eVoipClient:
    case eVoipHadrel: return eVoipModeStatusText;
    case eVoipCheck: return eVoipCheckText;
    case eVoipServer: return eVoipStatusText;
    default: return -1;
    }
}

}  // namespace

CKestaIpTools_StatusVoIP_Status::CKestaIpTools_StatusVoIP_Status(const char* name, int port)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port)
{
}

CKestaIpTools_StatusVoIP_Status::~CKestaIpTools_StatusVoIP_Status()
{
    if (m_bTimer)
        killTimer(ID);
}

void CKestaIpTools_StatusVoIP_Status::elapsedText(int32_t start, int32_t end, char* out, size_t size)
{
    // Subtracting as double keeps two distant 32-bit times from overflowing. 3725 seconds become 1
    // hour, 2 minutes and 5 seconds, "ET: 01:02:05"; hours do not wrap at 24, so 90000 gives
    // 25:00:00.
    const long long e = static_cast<long long>(std::trunc(static_cast<double>(end) - static_cast<double>(start)));
    std::snprintf(out, size, "ET: %02lld:%02lld:%02lld", e / 3600, (e % 3600) / 60, e % 60);
}

int CKestaIpTools_StatusVoIP_Status::onCreateChild()
{
    quorlog(2, "start ...");
    CVoipResultManager* m = manager();
    // A start time of 0 means no test has begun. Passing this test also proves that g_pVoipEngine
    // is set, which the server lookup below relies on.
    if (!m || m->getStartTestTime().time == 0) {
        quorlog(2, "done!(ret=%d)", 0);
        return 0;
    }
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SGrid g = gridOf(rc);
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back(cell(kCell, g.left, g.rowY(0), g.labelW, g.rowH, IDC_START, ""));
    table.push_back(cell(kCell, g.left + g.labelW, g.rowY(0), g.width - g.labelW, g.rowH, IDC_ELAPSED, ""));
    int row = 1;
    const char* server = g_pVoipEngine->getResultServerAddress();
    // The server row is made only when there is an address. It moves the event heading and text
    // from grid rows 1 and 2 down to 2 and 3.
    if (server && server[0])
        table.push_back(cell(kVisible, g.left, g.rowY(row++), g.width, g.rowH, IDC_SERVER, ""));
    table.push_back(cell(kVisible, g.left, g.rowY(row++), g.width, g.rowH, 0, g_strVoipCurrentEvent));
    table.push_back(cell(kVisible, g.left, g.rowY(row), g.width, g.rowH, IDC_EVENT, ""));
    int step = makeControls(this, static_cast<int>(table.size()), table.data());
    if (step == 0) {
        postWndMessage(this, MSG_MAINTAIN, 0, 1);
        // Set only if the timer really started, so the destructor does not kill one that was never
        // made.
        m_bTimer = setTimer(ID, TIMER_TICKS) != 0;
    }
    quorlog(2, "done!(ret=%d)", step);
    return 0;
}

int CKestaIpTools_StatusVoIP_Status::onMaintain(int)
{
    quorlog(2, "start ...");
    CVoipResultManager* m = manager();
    const sVOIPTestTime start = m ? m->getStartTestTime() : sVOIPTestTime{};
    if (start.time != 0) {
        const sVOIPTestTime stop = m->getStopTestTime();
        char text[48];
        std::snprintf(text, sizeof text, "ST: %02d:%02d:%02d", start.hour, start.minute, start.second);
        setChildCaption(IDC_START, text);
        // While there is no stop time the clock runs against now; afterwards the same call gives
        // the final duration.
        elapsedText(start.time, stop.time != 0 ? stop.time : static_cast<int32_t>(voipNow()), text, sizeof text);
        setChildCaption(IDC_ELAPSED, text);
        const int mode = g_pVoipEngine->getCurrentMode();
        const int status = m->getLastResultStatus();
        std::printf("current mode is: [%d] getLastResultStatus: [%d]\n", mode, status);
        const int kind = statusKindOf(mode);
        setChildCaption(IDC_EVENT, kind < 0 ? "" : CVoipResultManager::getStatusMeans(kind, status));
        const char* server = g_pVoipEngine->getResultServerAddress();
        if (server && server[0]) {
            char line[64];
            std::snprintf(line, sizeof line, "Server address: %s", server);
            setChildCaption(IDC_SERVER, line);
        }
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_StatusVoIP_Status::onTimer(int id)
{
    if (id != ID)
        return 0;
    CVoipResultManager* m = manager();
    const sVOIPTestTime start = m ? m->getStartTestTime() : sVOIPTestTime{};
    const sVOIPTestTime stop = m ? m->getStopTestTime() : sVOIPTestTime{};
    if (stop.time == 0 && start.time != 0) {
        char text[48];
        elapsedText(start.time, static_cast<int32_t>(voipNow()), text, sizeof text);
        setChildCaption(IDC_ELAPSED, text);
    } else {
        killTimer(ID);
        // Cleared along with the timer so that the destructor leaves it alone. The last elapsed
        // text stays until the next onMaintain.
        m_bTimer = false;
    }
    return 0;
}
