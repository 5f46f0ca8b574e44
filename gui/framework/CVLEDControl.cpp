/*
 * Draws an LED from an icon strip and flashes all LEDs from one shared phase. Creating a window
 * links the LED into a circular list guarded by a semaphore; destroying or detaching the window
 * unlinks it. onRealTimer sets the phase, marks the LEDs that want timer paints and invalidates
 * those whose phase or icon differs from the last one recorded. onPaint then draws, and
 * onPaint_done records phase and icon and clears the mark.
 */
#include "gui/framework/CVLEDControl.h"

#include "gui/framework/CDC.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/HideUIApp.h"

int CVLEDControl::UILIBVLED_DBGLEVEL = -1;
int CVLEDControl::g_flagVLEDS_flash = 0;
char CVLEDControl::UILIBVLED_DEFICON[128] = "";
// An empty list is the head pointing at itself, so linking and unlinking need no null checks.
CVLEDControl::SLedLink CVLEDControl::s_list = {&CVLEDControl::s_list, &CVLEDControl::s_list, nullptr};
int CVLEDControl::s_count = 0;
sem_t CVLEDControl::s_listSem;
bool CVLEDControl::s_listReady = false;

namespace {

int32_t ledLine(int offset)
{
    return quorAreaLine(CVLEDControl::UILIBVLED_DBGLEVEL, offset);
}

}  // namespace

CVLEDControl::CVLEDControl(const char* caption, const char* iconName)
    : CStatic(caption, iconName && *iconName ? iconName : UILIBVLED_DEFICON), m_iLastPhase(g_flagVLEDS_flash)
{
    if (!s_listReady) {
        UILIBVLED_DBGLEVEL = quorAreaLevel("UILIBVLED_DBGLEVEL");
        // The count of 1 makes the semaphore a lock between list changes and the timer's walk.
        sem_init(&s_listSem, 0, 1);
        s_listReady = true;
    }
}

CVLEDControl::~CVLEDControl()
{
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    leaveList();
}

void CVLEDControl::joinList()
{
    // A link with a next is already in the list; joining again would corrupt the ring and the
    // count.
    if (m_link.next)
        return;
    sem_wait(&s_listSem);
    m_link.prev = &s_list;
    m_link.next = s_list.next;
    s_list.next->prev = &m_link;
    s_list.next = &m_link;
    ++s_count;
    sem_post(&s_listSem);
}

void CVLEDControl::leaveList()
{
    if (!m_link.next)
        return;
    sem_wait(&s_listSem);
    m_link.prev->next = m_link.next;
    m_link.next->prev = m_link.prev;
    // The null links mark the LED as out, so destroyWindow, detach and destructor may each call
    // this in turn.
    m_link.next = m_link.prev = nullptr;
    --s_count;
    sem_post(&s_listSem);
}

int CVLEDControl::createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    const int made = CStatic::createWindow(x, y, w, h, id, parent, style, exStyle);
    if (m_hWnd != HWND_INVALID)
        joinList();
    return made;
}

int CVLEDControl::destroyWindow(int flag)
{
    leaveList();
    return CStatic::destroyWindow(flag);
}

int CVLEDControl::onDetachCplusplus()
{
    // A window that goes with its parent leaves the list too.
    leaveList();
    return CStatic::onDetachCplusplus();
}

int CVLEDControl::isNeedTimerPaint()
{
    return g_bHideUIApp ? 0 : isWindowVisible(1);
}

int CVLEDControl::getLEDState()
{
    return m_iState;
}

int CVLEDControl::setLEDState(int state)
{
    m_iState = state > 0 ? state : 0;
    return 0;
}

int CVLEDControl::getPaint_iconindex()
{
    switch (m_iState) {
    case 2: return 1;
    case 3: return 2;
    case 4: return g_flagVLEDS_flash ? 2 : 1;
    case 5: return g_flagVLEDS_flash ? 2 : 0;
    default: return 0;
    }
}

int CVLEDControl::getPaint_iconpart(int index, int* x, int* y, int* w, int* h)
{
    BITMAP* strip = image();
    if (!strip || index < 0)
        return -1;
    // Four icons lie side by side: a strip 64 wide gives 16 each, and index 2 starts at x = 32.
    const int iconW = static_cast<int>(strip->bmWidth) / 4;
    *x = iconW * index;
    *y = 0;
    *w = iconW;
    *h = static_cast<int>(strip->bmHeight);
    return 0;
}

int CVLEDControl::isNeedRealPaint(int index)
{
    if (!m_bTimerPaint)
        return 1;
    return m_iLastPhase != g_flagVLEDS_flash || m_iLastIndex != index;
}

int CVLEDControl::onPaint_real(CDC* dc, int index)
{
    int x = 0, y = 0, w = 0, h = 0;
    RECT rc{0, 0, 0, 0};
    if (getPaint_iconpart(index, &x, &y, &w, &h) != 0 || !getClientRect(&rc))
        return -1;
    dc->fillBoxWithBitmapPart((rc.right - w) / 2, (rc.bottom - h) / 2, w, h, 0, 0, image(), x, y);
    return 0;
}

int CVLEDControl::onPaint_done(int index)
{
    m_iLastPhase = g_flagVLEDS_flash;
    m_iLastIndex = index;
    m_bTimerPaint = 0;
    return 0;
}

int CVLEDControl::onPaint(CDC* dc)
{
    const int index = getPaint_iconindex();
    if (isNeedRealPaint(index))
        onPaint_real(dc, index);
    else
        quorlog(ledLine(1), "needn't real paint this time");
    onPaint_done(index);
    return 0;
}

int CVLEDControl::onRealTimer(CWnd*, int counter)
{
    if (s_count < 1)
        return -1;
    quorlog(ledLine(0), "start(counter=%d) ...", counter);
    // Does not wait: while the list is being changed, this flash step is skipped.
    if (sem_trywait(&s_listSem) != 0) {
        quorlog(ledLine(0), "done!(ret=%d)", 11);
        return -1;
    }
    // Counters ending in 0 or 1 give phase 1, those ending in 2 to 9 phase 0.
    g_flagVLEDS_flash = static_cast<unsigned>(counter) % 10 <= 1 ? 1 : 0;
    for (SLedLink* l = s_list.next; l != &s_list; l = l->next) {
        CVLEDControl* led = l->led;
        if (!led->isNeedTimerPaint())
            continue;
        // Must precede isNeedRealPaint, which answers 1 for an unmarked LED and would cause a
        // paint at each step.
        led->markTimerPaint();
        // An LED whose look stays sends no paint at all.
        if (led->isNeedRealPaint(led->getPaint_iconindex()))
            led->invalidateRect(nullptr, 0, 1);
        else
            led->onPaint_done(led->getPaint_iconindex());
    }
    sem_post(&s_listSem);
    quorlog(ledLine(0), "done!(ret=%d)", 0);
    return 0;
}
