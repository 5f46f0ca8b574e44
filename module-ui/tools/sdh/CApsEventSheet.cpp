/*
 * Lists the captured K1/K2 events of a port, ten to a page, with a spin box for the page and one
 * Start or Stop button. Painting fetches copies of the page's events from the store and keeps them
 * in m_pShown. The timer compares these copies with the store, repaints from the first row that
 * differs and adjusts the page count. Start and Stop only fire status events; the button shown
 * changes when the watch on the capture flag reports back. A press on a K1/K2 row opens the
 * details box with its own copy of the event.
 */
#include "module-ui/tools/sdh/CApsEventSheet.h"

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/sdh/CApsDetailsBox.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/NumberText.h"
#include "store/strtable/QuorStrTable.h"

#include <cinttypes>
#include <cstdio>

using namespace sdhtools;

namespace {

constexpr int kRowHeight = 20;
// With rows of 20 pixels the list ends at 220, above the buttons at y 320.
constexpr int kListBottom = kRowHeight * (CApsEventSheet::ROWS + 1);  // heading and ten rows
constexpr int kSpinWidth = 240;
constexpr int kSpinHeight = 30;
constexpr int kSpinAboveBottom = 90;
constexpr unsigned kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// Both buttons on one spot, hidden until the capture flag picks one.
const _QUOR_CTRLDATA kButtons[2] = {
    {"pushbutton", 0, 280, 320, 100, 20, CApsEventSheet::ID_START, g_pStartStr, nullptr, nullptr, 0, nullptr},
    {"pushbutton", 0, 280, 320, 100, 20, CApsEventSheet::ID_STOP, g_pStopStr, nullptr, nullptr, 0, nullptr},
};

// The three columns: x from, x to.
struct SColumn {
    int from, to;
};
const SColumn kHeadings[3] = {{1, 76}, {78, 155}, {155, 232}};
const SColumn kCells[3] = {{1, 78}, {79, 156}, {156, 233}};
const int kSeparators[3] = {77, 156, 233};

bool isStartStop(const CEvent* e)
{
    return e->getEventId() == 0 && e->getType() == EVENT_START_STOP;
}

void drawCell(CDC* dc, const char* text, const RECT& rc, const SColumn& col, int top)
{
    RECT cell{rc.left + col.from, top, rc.left + col.to, top + kRowHeight - 2};
    dc->drawText(text, -1, &cell, kFormat);
}

}  // namespace

CApsEventSheet::CApsEventSheet(int port, CEventStore* store)
    : CGuiTabSheet("CApsEventSheet", 2, kButtons), m_pStore(store), m_nPort(portOf(port)),
      m_pCapture(ppByteCapParamMeasure[portOf(port)])
{
}

// The store and the watch let go first, so that neither reports to a sheet that is being taken
// down.
CApsEventSheet::~CApsEventSheet()
{
    if (m_pStore)
        m_pStore->Unregister(this);
    m_bRegistered = false;
    delete m_pWatch;
    m_pWatch = nullptr;
    // This call already deletes the spin box and clears the pointer; the delete below matters when
    // there was no window.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pSpin;
    m_pSpin = nullptr;
    dropShown();
}

// The flag and the null check keep a repeated attach from registering twice or making a second
// watch.
int CApsEventSheet::onAttachCplusplus(HWND hWnd)
{
    const int ret = CGuiTabSheet::onAttachCplusplus(hWnd);
    if (m_pStore && !m_bRegistered) {
        m_pStore->Register(this);
        m_bRegistered = true;
    }
    if (m_pCapture && !m_pWatch)
        m_pWatch = new CGuiBoolExecutable(this, ID_CAPTURE_CHANGED, m_pCapture, false);
    return ret;
}

int CApsEventSheet::onDetachCplusplus()
{
    // Once both have let go, no other thread posts to this window.
    delete m_pWatch;
    m_pWatch = nullptr;
    if (m_pStore && m_bRegistered)
        m_pStore->Unregister(this);
    // Cleared so that a later attach registers again.
    m_bRegistered = false;
    return CGuiTabSheet::onDetachCplusplus();
}

// The null entries make the next updateResult() treat each row that has an event in the store as
// changed.
void CApsEventSheet::dropShown()
{
    for (CEvent*& e : m_pShown) {
        delete e;
        e = nullptr;
    }
}

// Falls back to page 0 when there is no spin box, the read fails or the index is negative.
int CApsEventSheet::selectedPage()
{
    int page = 0;
    if (!m_pSpin || m_pSpin->getSelIndex(&page) != 0 || page < 0)
        return 0;
    return page;
}

// An index of -1 changes the number of pages and leaves the reader's page alone. The spin box is
// touched only where its size or index differs.
void CApsEventSheet::setPages(int count, int index)
{
    m_nPageCount = count;
    if (!m_pSpin)
        return;
    int size = 0, current = -1;
    m_pSpin->getSize(&size);
    m_pSpin->getCurIndex(&current);
    if (size != count)
        m_pSpin->setSize(count);
    if (index >= 0 && current != index)
        m_pSpin->setCurIndex(index);
}

// The area stops at the list's lower edge, so a refresh of the rows leaves the spin box and the
// buttons below alone.
void CApsEventSheet::invalidateFrom(int top, bool erase)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    RECT area{rc.left, top, rc.right, rc.top + kListBottom};
    invalidateRect(&area, erase ? 1 : 0, 0);
}

void CApsEventSheet::showButtons()
{
    const bool running = reads(m_pCapture);
    showChildWindow(ID_START, running ? SW_HIDE : SW_SHOWNORMAL);
    showChildWindow(ID_STOP, running ? SW_SHOWNORMAL : SW_HIDE);
}

int CApsEventSheet::onCreateChild()
{
    setTimer(TIMER_ID, PERIOD);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    delete m_pSpin;
    m_pSpin = new CHorizSpinBox(g_strPageInfoText, 1);
    m_pSpin->createWindow(rc.left + (rc.right - rc.left - kSpinWidth) / 2, rc.bottom - kSpinAboveBottom, kSpinWidth,
                          kSpinHeight, ID_SPIN, this, WS_VISIBLE, 0);
    m_pSpin->setCurIndex(0);
    const unsigned n = m_pStore ? m_pStore->getNumberEvents() : 0;
    // Rounds up without counting a full page twice: 10 events give 1 page, 11 give 2. An empty
    // store still has one page.
    m_nPageCount = n == 0 ? 1 : static_cast<int>((n - 1) / ROWS + 1);
    m_pSpin->setSize(m_nPageCount);
    if (m_pStore)
        m_pStore->updateData();
    const int ret = CGuiTabSheet::onCreateChild();
    // Must follow the base call, as it shows and hides the buttons by id.
    showButtons();
    return ret;
}

int CApsEventSheet::destroyWindow(int flag)
{
    if (m_pSpin) {
        m_pSpin->destroyWindow(0);
        delete m_pSpin;
        m_pSpin = nullptr;
    }
    return CGuiTabSheet::destroyWindow(flag);
}

int CApsEventSheet::onDeleteChild(int deleteAll)
{
    if (m_pSpin && (deleteAll || isNeedRecreate(m_pSpin)))
        m_pSpin = nullptr;
    return CGuiTabSheet::onDeleteChild(deleteAll);
}

// The backgrounds go first, since they would cover the headings, lines and row texts drawn after
// them.
int CApsEventSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int l = rc.left, t = rc.top, w = rc.right - rc.left;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(l, t, w, kRowHeight);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(l, t + kRowHeight, w, kListBottom - kRowHeight);
    dc->setTextColor(PIXEL_lightwhite);
    const char* const headings[3] = {g_pFrameStr, "K1", "K2"};
    for (int c = 0; c < 3; ++c) {
        RECT cell{l + kHeadings[c].from, t + 1, l + kHeadings[c].to, t + 1 + 18};
        dc->drawText(headings[c], -1, &cell, kFormat);
    }
    dc->setPenColor(PIXEL_black);
    for (int x : kSeparators) {
        dc->moveTo(l + x, t);
        dc->lineTo(l + x, t + kListBottom);
    }
    dc->setTextColor(PIXEL_black);
    for (int r = 0; r < ROWS; ++r) {
        // The line under row r: 40 for row 0, 220 for row 9, which is the list's lower edge.
        const int y = t + 2 * kRowHeight + kRowHeight * r;
        dc->moveTo(l, y);
        dc->lineTo(rc.right, y);
    }
    if (m_pSpin)
        onDraw(dc);
    return 0;
}

// Start and stop events put their word in the K1 column and leave K2 empty; other types without a
// value show just the frame number. A null event leaves all three texts empty.
void CApsEventSheet::rowTexts(const CEvent* e, char* frame, char* k1, char* k2, size_t size)
{
    frame[0] = k1[0] = k2[0] = '\0';
    if (!e)
        return;
    // In 64 bits: a capture of more than 149 hours does not wrap.
    uint64_t frames = static_cast<uint64_t>(e->getTime()) * EVENT_FRAMES_PER_TICK;
    if (e->getType() == EVENT_VALUE_EXT) {
        const auto* v = static_cast<const CValueEventExt*>(e);
        // The tick count is coarse; the extra value adds the frames within the tick.
        frames += v->getExtraValue();
        char bits[9];
        // Eight digits and the terminator need 9 bytes; with less room both byte columns stay
        // empty.
        if (size >= sizeof bits) {
            uint8ToBstr(bits, static_cast<uint8_t>(v->getValue() & 0xFF), 8, sizeof bits);
            std::snprintf(k1, size, "%s", bits);
            uint8ToBstr(bits, static_cast<uint8_t>((v->getValue() >> 8) & 0xFF), 8, sizeof bits);
            std::snprintf(k2, size, "%s", bits);
        }
    } else if (isStartStop(e)) {
        std::snprintf(k1, size, "%s", static_cast<const CEventStartStop*>(e)->getStart() ? g_pStartStr : g_pStopStr);
    }
    std::snprintf(frame, size, "%" PRIu64, frames);
}

void CApsEventSheet::onDraw(CDC* dc)
{
    if (!m_pStore)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setTextColor(PIXEL_black);
    dc->setBkMode(BM_TRANSPARENT);
    // Page 2 starts at event 20.
    const unsigned first = static_cast<unsigned>(selectedPage()) * ROWS;
    int r = 0;
    for (; r < ROWS; ++r) {
        delete m_pShown[r];
        // The sheet owns the copy that getEvent() returns, so the one held before is deleted
        // first.
        m_pShown[r] = m_pStore->getEvent(first + r);
        if (!m_pShown[r])
            break;
        char frame[32], k1[32], k2[32];
        rowTexts(m_pShown[r], frame, k1, k2, sizeof frame);
        const int top = rc.top + kRowHeight + 1 + kRowHeight * r;
        drawCell(dc, frame, rc, kCells[0], top);
        drawCell(dc, k1, rc, kCells[1], top);
        drawCell(dc, k2, rc, kCells[2], top);
        // An index from 0, not a count: after a full first page it is 9.
        m_nLastDrawn = first + r;
    }
    // Rows without an event hold no copy, so the refresh finds nothing to redraw.
    for (; r < ROWS; ++r) {
        delete m_pShown[r];
        m_pShown[r] = nullptr;
    }
}

// First looks for a changed row on the visible page, then brings the page count up to date. Time
// and event id alone decide whether a row has changed.
void CApsEventSheet::updateResult()
{
    if (!m_pStore || !m_pSpin)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const unsigned first = static_cast<unsigned>(selectedPage()) * ROWS;
    for (int r = 0; r < ROWS; ++r) {
        CEvent* now = m_pStore->getEvent(first + r);
        const CEvent* held = m_pShown[r];
        const bool changed = (now == nullptr) != (held == nullptr) ||
                             (now && (now->getTime() != held->getTime() || now->getEventId() != held->getEventId()));
        delete now;
        if (!changed)
            continue;
        if (m_nLastDrawn > m_pStore->getNumberEvents()) {
            // The store lost events: back to the first page.
            m_pSpin->setCurIndex(0);
            dropShown();
            invalidateFrom(rc.top + kRowHeight * (r + 1), true);
        } else {
            invalidateFrom(rc.top + kRowHeight * (r + 1), false);
        }
        // One hit is enough, as the invalidated area reaches from this row to the end of the list.
        break;
    }

    const unsigned n = m_pStore->getNumberEvents();
    // Nothing to do while the last drawn event lies on the store's last page: with 9 drawn last,
    // 10 events return here and 11 go on. For n of 0 the unsigned subtraction wraps to a huge page
    // number, so the empty case below is still reached.
    if (m_nLastDrawn / ROWS == (n - 1) / ROWS)
        return;
    if (n == 0) {
        setPages(1, 0);
        return;
    }
    const int count = static_cast<int>((n - 1) / ROWS + 1);
    // m_nPageCount still holds the old count here, so this asks whether the reader was on the last
    // page before it grew. It must be tested before setPages() overwrites it.
    if (selectedPage() == m_nPageCount - 1) {
        // On the last page: follow the newest events.
        setPages(count, count - 1);
        invalidateFrom(rc.top + kRowHeight, true);
    } else if (count != m_nPageCount) {
        // A reader on an earlier page stays there; only the number of pages changes.
        setPages(count, -1);
    }
}

int CApsEventSheet::onTimer(int timerId)
{
    if (timerId == TIMER_ID) {
        updateResult();
        return 0;
    }
    return CGuiTabSheet::onTimer(timerId);
}

int CApsEventSheet::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == ID_SPIN) {
        int page = 0;
        if (m_pSpin && m_pSpin->getSelIndex(&page) == 0)
            m_pSpin->setCurIndex(page);
        invalidateRect(nullptr, 1, 0);
        return 0;
    }
    // Recognised by its code, whatever the id, so it has to come before the button tests.
    if (code == UICODE_EVENTS_CLEARED) {
        dropShown();
        m_nLastDrawn = 0;
        setPages(1, 0);
        invalidateRect(nullptr, 1, 0);
        return 0;
    }
    if (id == ID_START && code == 0) {
        // The status thread starts the capture; the buttons follow the watch.
        if (CBoolStatusEvent* start = ppByteCapStatusTrigStart[m_nPort])
            start->FireEvent();
        return 0;
    }
    if (id == ID_STOP && code == 0) {
        if (CBoolStatusEvent* stop = ppByteCapStatusTrigStop[m_nPort])
            stop->FireEvent();
        return 0;
    }
    if (id == ID_CAPTURE_CHANGED) {
        // Sent by the watch made in onAttachCplusplus(); the flag is read afresh, so the buttons
        // show its present state.
        showButtons();
        return 0;
    }
    return CGuiTabSheet::onCommand(id, code, sender);
}

int CApsEventSheet::onLeftButtonDown(unsigned int flags, int x, int y)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int t = rc.top;
    if (m_pStore && y > t + kRowHeight && y < t + kListBottom) {
        // A press 65 pixels below the top gives (65 - 20) / 20 = 2, the third row of the page. The
        // bounds above keep the row between 0 and 9.
        const unsigned index = static_cast<unsigned>(selectedPage()) * ROWS + (y - t - kRowHeight) / kRowHeight;
        CEvent* copy = m_pStore->getEvent(index);
        if (!copy)
            return 0;
        if (copy->getType() == EVENT_VALUE_EXT) {
            // The box takes over the copy, so deleting the box after a failed show() frees the
            // event too.
            auto* box = new CApsDetailsBox(m_nPort, copy);
            if (!box->show(DETAILS_ID, DETAILS_FLAGS, 0, 0))
                delete box;
        } else {
            // Start, stop and other events have no details, so their copy is freed here.
            delete copy;
        }
    }
    return CGuiTabSheet::onLeftButtonDown(flags, x, y);
}
