#include "module-ui/setup/CAutoConfig.h"

#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace autoconfig;

namespace {

constexpr DWORD kButtonStyle = 0x0220;
constexpr UINT kTextFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 20;
constexpr int kWorkerPoll = 50;
constexpr int kCloseResult = 2;
const char kTitle[] = "Auto-config";
const char kBusyText[] = "Initializing, please wait..";
const char kTryingText[] = "Trying";
const char kMissingText[] = "Auto-config is not available in this build";
// Before its first search the rows say what the two buttons do, in dark grey:
// a hint, not a report.
const char* const kIdleLines[] = {"Fast: check the settings in force", "Start: search the received signal"};
const char kMeasuringText[] = "A measurement is already in progress, Please stop this measurement first";
const char kLeftText[] = "Search left: receiver settings restored";
const char kNotRestoredText[] = "Receiver settings could not be restored";

// What the port's next tab reports of a search that was left: the sheet
// goes with the tab.
const char* g_pLeftReport[2] = {nullptr, nullptr};

bool putBack(const CSettingsSnapshot& settings, uint8_t group)
{
    CWriteTransaction transaction(settings.manager(), group);
    settings.putBack(group);
    return transaction.Commit();
}

// The settings a search may change: the receiver's, with the transmitter's
// while coupled, and the others it writes itself.
bool searched(const CParameter* p, const SObjects& objects, bool coupled)
{
    const char* name = p->getName();
    if (std::strncmp(name, "RX:", 3) == 0 || (coupled && std::strncmp(name, "TX:", 3) == 0))
        return true;
    return std::find(std::begin(objects.param), std::end(objects.param), p) != std::end(objects.param);
}

}  // namespace

CAutoConfig::CAutoConfig(int port) : CAutoConfig(port, SObjects::ofPort(port)) {}

CAutoConfig::CAutoConfig(int port, const SObjects& objects)
    : CGuiTabSheet("CAutoConfig"), CThread(1), m_nPort(port == 1 ? 1 : 0), m_objects(objects),
      m_pMissing(objects.firstMissing())
{
    // The tab that follows a search left says so, once.
    if (const char* left = g_pLeftReport[m_nPort]) {
        m_reports.push_back(left);
        m_bSearched = true;
        g_pLeftReport[m_nPort] = nullptr;
    }
}

CAutoConfig::~CAutoConfig()
{
    halt();
    if (getHwnd() != HWND_INVALID)
        CGuiTabSheet::destroyWindow(0);
}

int CAutoConfig::destroyWindow(int erase)
{
    halt();
    return CGuiTabSheet::destroyWindow(erase);
}

void CAutoConfig::halt()
{
    if (getHwnd() != HWND_INVALID) {
        killTimer(TIMER_STEP);
        killTimer(TIMER_WORKER);
    }
    CThread::Stop(true);
    CThread::WaitForStop();
    // The box names this sheet as its worker: it goes with the sheet.
    CMainFrame* frame = m_nBoxTag ? AfxGetMainFrame() : nullptr;
    CDialog* box = frame ? frame->getPopupDialog(POPUP_WAIT) : nullptr;
    if (box && box->getCloseTag() == m_nBoxTag)
        frame->closePopupDialog(POPUP_WAIT, kCloseResult);
    m_nBoxTag = 0;
    // A search left half-way: nothing it tried stays.
    if (!m_before.empty())
        g_pLeftReport[m_nPort] = settle(false) ? kLeftText : kNotRestoredText;
}

bool CAutoConfig::settle(bool keepFound)
{
    if (m_before.empty())
        return true;
    const uint8_t group = CGuiObject::getGroup();
    CSettingsSnapshot found;
    if (keepFound) {
        const std::vector<CParameter*> kept = foundSettings();
        found.take(m_before.manager(), group, [&](const CParameter* p) {
            return m_before.holds(p) && std::find(kept.begin(), kept.end(), p) != kept.end();
        });
    }
    // Back to the settings before the start, then what was found written
    // on them as a user would: what the engine derives from it follows.
    bool ok = putBack(m_before, group);
    if (ok && !found.empty())
        ok = putBack(found, group);
    m_before.clear();
    return ok;
}

int CAutoConfig::onCreateChild()
{
    if (!isAvailable())
        return CGuiTabSheet::onCreateChild() == 0 ? 0 : -1;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    const int y = rc.bottom - kButtonHeight;
    // Captions are read at each creation, so they follow the language.
    const _QUOR_CTRLDATA table[3] = {
        {"pushbutton", WS_VISIBLE | kButtonStyle, (w - 150) / 2, y, kButtonWidth, kButtonHeight, ID_FAST,
         g_strAutoConfigFast, nullptr, nullptr, 0, nullptr},
        {"pushbutton", WS_VISIBLE | kButtonStyle, (w + 10) / 2, y, kButtonWidth, kButtonHeight, ID_START,
         g_strAutoConfigStart, nullptr, nullptr, 0, nullptr},
        {"pushbutton", kButtonStyle, (w - 70) / 2, y, kButtonWidth, kButtonHeight, ID_STOP, g_strAutoConfigStop,
         nullptr, nullptr, 0, nullptr},
    };
    if (!initControls(1, 3, table))
        return -1;
    return CGuiTabSheet::onCreateChild() == 0 ? 0 : -1;
}

int CAutoConfig::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_darkblue);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, BAND);
    dc->setTextColor(PIXEL_lightwhite);
    RECT band{rc.left, rc.top, rc.right, rc.top + BAND};
    dc->drawText(kTitle, -1, &band, kTextFlags);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(rc.left, rc.top + BAND, rc.right - rc.left, rc.bottom - rc.top - BAND);
    dc->setTextColor(PIXEL_black);
    RECT row{rc.left, rc.top + BAND, rc.right, rc.top + 2 * BAND};
    if (!isAvailable()) {
        dc->drawText(kMissingText, -1, &row, kTextFlags);
        return 0;
    }
    if (m_eState == acPreInit || m_eState == acRapidInit) {
        dc->drawText(kBusyText, -1, &row, kTextFlags);
        return 0;
    }
    // While it runs, the row over the buttons names the state being tried:
    // a search waits up to 5 s per state with nothing else to show.
    int bottom = rc.bottom;
    if (m_bRunning) {
        const RECT trying = tryingRow();
        // The words read the receiver: not while the worker is still
        // applying the state.
        const std::string words = IsRunning() ? std::string() : trialWords(m_eState);
        if (!words.empty()) {
            RECT box = trying;
            dc->drawText((std::string(kTryingText) + ' ' + words).c_str(), -1, &box, kTextFlags);
        }
        bottom = trying.top;
    }
    if (!m_bSearched) {
        dc->setTextColor(PIXEL_darkgray);
        for (const char* line : kIdleLines) {
            dc->drawText(line, -1, &row, kTextFlags);
            row.top += BAND;
            row.bottom += BAND;
        }
        return 0;
    }
    for (const char* line : m_reports) {
        if (row.bottom > bottom)
            break;  // no scrolling: what does not fit is not drawn
        dc->drawText(line, -1, &row, kTextFlags);
        row.top += BAND;
        row.bottom += BAND;
    }
    return 0;
}

int CAutoConfig::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    switch (id) {
    case ID_FAST: start(true); return 0;
    case ID_START: start(false); return 0;
    case ID_STOP: stop(); return 0;
    default: return CTabControl::onCommand(id, code, sender);
    }
}

int CAutoConfig::onTimer(int timerId)
{
    if (timerId == TIMER_STEP) {
        step();
        return 0;
    }
    if (timerId == TIMER_WORKER) {
        pollWorker();
        return 0;
    }
    return CWnd::onTimer(timerId);
}

void CAutoConfig::start(bool fast)
{
    if (!isAvailable() || m_bRunning || IsRunning())
        return;
    if (m_objects.read(Measure, CGuiObject::getGroup())) {
        popInfoDialog(POPUP_INFO, "Error", kMeasuringText, 0, -1, nullptr, 0x30, 0);
        return;
    }
    showChildWindow(ID_START, SW_HIDE);
    showChildWindow(ID_FAST, SW_HIDE);
    showChildWindow(ID_STOP, SW_SHOWNORMAL);
    m_reports.clear();
    m_bRunning = true;
    m_bSearched = true;
    m_ePassed = LevelLine;
    invalidateRect(nullptr, TRUE, 0);
    if (CParamManager* m = manager()) {
        const bool coupled = read(Coupled) != 0;
        m_before.take(m, CGuiObject::getGroup(), [&](const CParameter* p) { return searched(p, m_objects, coupled); });
        CWriteTransaction transaction(m, CGuiObject::getGroup());
        write(RxSdhRsTim, 0);
        write(RxSdhHpTim, 0);
        write(RxSdhLpTim, 0);
        write(RxSdhHpPlm, 1);
        write(RxSdhLpPlm, 1);
        if (fast)
            write(RxPrbsOos, 1);
        write(MeasClock, 0);
        transaction.Commit();  // a refusal is rolled back; the search starts either way
    }
    m_bStageLine = false;
    m_eState = fast ? acRapidInit : acPreInit;
    setTimer(TIMER_STEP, 50);
}

void CAutoConfig::stop()
{
    showChildWindow(ID_START, SW_SHOWNORMAL);
    showChildWindow(ID_FAST, SW_SHOWNORMAL);
    showChildWindow(ID_STOP, SW_HIDE);
    killTimer(TIMER_STEP);
    // A stop while Init is applied settles once the worker is done.
    if (!IsRunning() && !settle(true))
        Report(kNotRestoredText);
    postRefresh();
    m_bRunning = false;
    invalidateRect(nullptr, TRUE, 0);
}

void CAutoConfig::postRefresh()
{
    if (CMainFrame* frame = AfxGetMainFrame()) {
        const WPARAM word = uiCommandWord(UICODE_CHANGED, getID());
        CWnd::postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(getHwnd()));
    }
}

void CAutoConfig::step()
{
    killTimer(TIMER_STEP);
    if (!m_bRunning)
        return;
    const bool waiting = m_eState == acPreInit || m_eState == acRapidInit;
    switch (m_eState) {
    case acPreInit: m_eState = acInit; break;
    case acRapidInit: RapidStart(); break;
    default: EvalState(); break;
    }
    // The wait text goes with the first step, even when it reports nothing.
    if (waiting)
        invalidateRect(nullptr, TRUE, 0);
    else if (getHwnd() != HWND_INVALID) {
        const RECT trying = tryingRow();
        invalidateRect(&trying, FALSE, 0);
    }
    switch (m_eState) {
    case acEnd:
        if (!settle(true))
            Report(kNotRestoredText);
        CWnd::postWndMessage(this, MSG_COMMAND, ID_STOP, 0);
        postRefresh();
        return;
    case acInit: {
        auto* box = new CConfigMsgBox(this, nullptr);
        m_nBoxTag = box->getTag();
        box->show(POPUP_WAIT, 0x10, 0, 0);
        setTimer(TIMER_WORKER, kWorkerPoll);
        return;
    }
    default:
        SetState();
        setTimer(TIMER_STEP, waitTicks(m_eState));
        return;
    }
}

RECT CAutoConfig::tryingRow()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    return RECT{rc.left, rc.bottom - kButtonHeight - BAND, rc.right, rc.bottom - kButtonHeight};
}

void CAutoConfig::pollWorker()
{
    if (IsRunning())
        return;
    // The tag stays until the sheet goes: a box whose posted close has not
    // been handled yet is still closed with the sheet.
    CConfigMsgBox::postClose(POPUP_WAIT, kCloseResult, m_nBoxTag);
    killTimer(TIMER_WORKER);
    // A stop while Init was applied ends the search here.
    if (m_bRunning) {
        setTimer(TIMER_STEP, waitTicks(acInit));
        const RECT trying = tryingRow();
        invalidateRect(&trying, FALSE, 0);
    } else if (!settle(true)) {
        Report(kNotRestoredText);
    }
}

void CAutoConfig::Report(const char* text)
{
    if (!text)
        return;
    m_reports.push_back(text);
    if (getHwnd() == HWND_INVALID)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    rc.top += 20;
    rc.bottom -= 30;
    invalidateRect(&rc, FALSE, 0);
}

void CAutoConfig::reportPair(const char* sonetText, const char* sdhText)
{
    Report(sonet() ? sonetText : sdhText);
}

bool CAutoConfig::sonet() const
{
    return read(SonetMode) != 0;
}

int32_t CAutoConfig::read(EParam id) const
{
    return m_objects.read(id, CGuiObject::getGroup());
}
