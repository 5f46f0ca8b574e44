/*
 * Runs the spectrum analyser page: it starts the engine, passes the received records to the store
 * and the views, and turns taps and tool-box commands into changes of view, band and side panel.
 * The handlers write their choices into m_view, which the paint and readout code reads. The global
 * s_band picks the grid, the frequencies and the engine's option, so it has to be set before the
 * engine is started or the grid is sized. Data comes in through onMaintain, whose receive step
 * hands bins back through onBin for drawing.
 */
#include "platform-ui/wsa/KestaWSA.h"

#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "platform-ui/shell/controls/KestaToolColumn.h"
#include "platform-ui/wsa/KestaWSAEngine.h"
#include "platform-ui/wsa/WsaBand.h"
#include "store/strtable/QuorStrTable.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr DWORD kLabelStyle = WS_VISIBLE;
constexpr DWORD kButtonStyle = WS_VISIBLE;
constexpr DWORD kRadioStyle = WS_VISIBLE | 0x10;
// Held in milliseconds; the usleep fallback multiplies it by 1000, which gives 5,000,000
// microseconds.
constexpr int kRestartPauseMs = 5000;
constexpr int kConfiguringSeconds = 10;
constexpr int kMaxTimeSeconds = 20;

constexpr char kAdapterHint[] = "Please make sure your WiFi SA USB is properly connected to the unit";

}  // namespace

// A new page begins on band 0 whatever band the previous page left in the global. s_band is set
// first because initData, resizeGrid and the engine start all read it. The view callback and the
// bin sink both point back at this page, so they are valid only as long as the page lives.
CKestaWSA::CKestaWSA() : CMainPage("WSA", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    s_band = 0;
    initData();
    resizeGrid();
    m_views.onPlanarPainted = [this] { recolourLegends(); };
    m_store.setBinSink(this);
    startEngine();
}

CKestaWSA::~CKestaWSA()
{
    StopAppEngines();
}

// Empties the store for the current band and puts the view back to planar plus topographic. As
// RestartAppEngines calls this too, a band change also drops a single view the user had chosen.
void CKestaWSA::initData()
{
    m_store.initData(s_band);
    m_view.planar = true;
    m_view.topo = true;
    m_view.spectral = false;
    m_view.vstep = 10;
}

// Derives the rectangles, the grid step and the frequency limits from the band table. Call it
// again after s_band changes, or the labels and readouts keep the old band's frequencies.
void CKestaWSA::resizeGrid()
{
    const wsa::SBand& band = wsa::bandOf(s_band);
    const int R = band.right;
// Turns each row of the included layout into one assignment to the m_view rectangle it names; the
// rows are expanded inside this function, so they can use its locals.
#define WSA_RECT(rect, left, top, right, bottom) m_view.rect = RECT{left, top, right, bottom};
#include "platform-ui/wsa/WsaLayout.def"
#undef WSA_RECT
    m_view.hstep = band.hstep;
    m_iStartMHz = band.startMHz;
    m_iStopMHz = band.stopMHz;
}

// An index outside 0 to 4 falls back to the main rectangle, so the returned reference is valid for
// any argument.
const RECT& CKestaWSA::viewRect(int which) const
{
    const RECT* rects[] = {&m_view.main, &m_view.upper, &m_view.middle, &m_view.lower, &m_view.panel};
    return *rects[which >= 0 && which < 5 ? which : 0];
}

// Keeps a single information box: one still open is closed before the new one appears. It is
// closed with result 0, since onPopupClosed takes a result of 1 as the order to close the page.
void CKestaWSA::showInfo(const char* title, const char* text, int timeout, CWnd* owner)
{
    if (getPopupDialog(IDD_INFO))
        closePopupDialog(IDD_INFO, 0);
    popInfoDialog(IDD_INFO, title, text, 0, timeout, owner, 0, 0);
}

// A failed start leaves the page open with m_bEngine false and an error box whose timeout is 0.
void CKestaWSA::startEngine()
{
    m_bEngine = StartAppEngines();
    if (!m_bEngine) {
        char text[128];
        std::snprintf(text, sizeof text, "\n\n%s!", "The WiFi SA engine did not start");
        showInfo("Error", text, 0, nullptr);
    }
}

// Blocks the caller for the whole pause between stopping and starting, so the box is put up first.
// The data is cleared only after the old engine has stopped, and the grid is sized from the new
// s_band before the repaint is requested.
int CKestaWSA::RestartAppEngines()
{
    char text[64];
    std::snprintf(text, sizeof text, "\n\n%s!", "Configured");
    showInfo("Configuring", text, kConfiguringSeconds, nullptr);
    StopAppEngines();
    m_bEngine = false;
    // A pause function in the settings replaces the real sleep when one is set.
    if (wsaEngineSettings().pause)
        wsaEngineSettings().pause(kRestartPauseMs);
    else
        usleep(kRestartPauseMs * 1000);
    initData();
    startEngine();
    resizeGrid();
    invalidateRect(nullptr, 1, 0);
    return 0;
}

// Places the legends along the top of the upper view and the band controls up from the panel's
// bottom edge, so resizeGrid must have filled the rectangles already; the constructor sees to
// that. The legends sit 100 pixels apart, each label 18 pixels right of its button's left edge.
int CKestaWSA::onCreateChild()
{
    const _QUORCTRL_BUTTONDATA none{"", 0};
    const int x = m_view.upper.left, y = 2, bw = 14, bh = 14;
    const RECT& p = m_view.panel;
    const _QUOR_CTRLDATA rows[] = {
        {"pushbutton", kButtonStyle, x, y + 3, bw, bh, IDC_CURRENT_BTN, "", nullptr,
         const_cast<_QUORCTRL_BUTTONDATA*>(&none), 0, nullptr},
        {"quorstatic", kLabelStyle, x + 18, y, 70, 20, IDC_CURRENT, g_strCurrentInfo, nullptr, nullptr, 0, nullptr},
        {"pushbutton", kButtonStyle, x + 100, y + 3, bw, bh, IDC_AVERAGE_BTN, "", nullptr,
         const_cast<_QUORCTRL_BUTTONDATA*>(&none), 0, nullptr},
        {"quorstatic", kLabelStyle, x + 118, y, 70, 20, IDC_AVERAGE, "Average", nullptr, nullptr, 0, nullptr},
        {"pushbutton", kButtonStyle, x + 200, y + 3, bw, bh, IDC_MAX_BTN, "", nullptr,
         const_cast<_QUORCTRL_BUTTONDATA*>(&none), 0, nullptr},
        {"quorstatic", kLabelStyle, x + 218, y, 70, 20, IDC_MAX, "Max", nullptr, nullptr, 0, nullptr},
        {"quorstatic", kLabelStyle, p.left + 3, p.bottom - 80, p.right - p.left - 6, 20, IDC_SELECT, "Select Frequency",
         nullptr, nullptr, 0, nullptr},
        {"vradiobox", kRadioStyle, p.left + 3, p.bottom - 55, p.right - p.left - 6, 24, IDC_BAND24, "Full 2.4 GHz Band",
         nullptr, nullptr, 0, nullptr},
        {"vradiobox", kRadioStyle, p.left + 3, p.bottom - 28, p.right - p.left - 6, 24, IDC_BAND5, "Full 5 GHz Band",
         nullptr, nullptr, 0, nullptr},
    };
    initControls(1, static_cast<int>(sizeof rows / sizeof rows[0]), rows);
    const int rc = CMainPage::onCreateChild();
    // Colouring comes after the base class call because recolourLegend looks the labels up with
    // getChild and skips a label that does not exist yet.
    recolourLegend(IDC_CURRENT, m_view.current, PIXEL_yellow);
    recolourLegend(IDC_AVERAGE, m_view.average, PIXEL_green);
    recolourLegend(IDC_MAX, m_view.max, PIXEL_blue);
    return rc;
}

int CKestaWSA::onInitChild()
{
    setChildChecked(s_band == 1 ? IDC_BAND5 : IDC_BAND24, 1);
    for (int id : {IDC_SELECT, IDC_BAND24, IDC_BAND5})
        wsaShowChild(this, id, false);
    return CMainPage::onInitChild();
}

// A null or zero-sized buffer is left alone, and a text longer than the buffer is cut but still
// terminated. The result is 1 in either case.
int CKestaWSA::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size > 0)
        std::snprintf(buf, size, "%s", g_strWSA_TopNavigation);
    return 1;
}

CToolBox* CKestaWSA::allocToolBox()
{
    return new CKestaWSA_ToolBox(this);
}

// One receive step. The store reads from the engine's socket and calls the lambda for an error
// record; the lambda picks the message by type, a USB operation error or otherwise a missing
// adapter. Bins drawn meanwhile through onBin share the context in m_pass, which is dropped before
// the method ends, so no context outlives its step.
int CKestaWSA::onMaintain(int)
{
    const CKestaWSAStore::STick tick = m_store.receive(wsaEngineReader(), sockFd, [this](int type) {
        char text[256];
        if (type == wsa::TYPE_USB_ERROR) {
            std::snprintf(text, sizeof text, "\n\n%s\n     %s ...", "USB operation error", kAdapterHint);
            showInfo("Information", text, 0, this);
        } else {
            std::snprintf(text, sizeof text, "\n\n%s\n     %s...", "No WiFi SA USB is detected", kAdapterHint);
            showInfo("Error", text, 0, this);
        }
    });
    if (tick.samples) {
        // The context may exist already from onBin; it is made here when samples arrived without
        // any bin having been drawn.
        if (!m_pass)
            m_pass = std::make_unique<CDC>(this, 0);
        onMaintain_SpectralView(m_pass.get(), 0, 0, 0, 0);
        m_views.drawDashes(m_pass.get());
    }
    m_pass.reset();
    if (tick.wrapped) {
        char text[64];
        std::snprintf(text, sizeof text, "\n\n %s.", "Reach the max recording time");
        showInfo("Information", text, kMaxTimeSeconds, nullptr);
    }
    return 0;
}

// Called by the store during receive. The context is created at the first bin, so a step that
// brings nothing new makes none.
void CKestaWSA::onBin(int i, const wsa::SRecord& rec, int32_t cell, bool raised)
{
    if (!m_pass)
        m_pass = std::make_unique<CDC>(this, 0);
    m_views.binUpdate(m_pass.get(), i, rec, cell, raised);
}

void CKestaWSA::onMaintain_SpectralView(CDC* dc, int, int, int, int)
{
    m_views.maintainSpectral(dc);
}

// A result of 1 from the information box closes the whole page. The request is posted to the main
// frame, so the page is not torn down while its own handler is still running.
int CKestaWSA::onPopupClosed(int id, int result)
{
    if (id == IDD_INFO && result == 1)
        postWndMessage(AfxGetMainFrame(), MSG_CLOSEPAGE, static_cast<WPARAM>(getID()), 1);
    return 0;
}

// Resets the tool box first, then runs the first row whose id matches and whose code is accepted:
// rows marked anyCode take every notification, the others only code 0. An id without a row returns
// 0.
int CKestaWSA::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (CMainFrame* frame = AfxGetMainFrame())
        if (CToolBox* box = frame->getToolBox())
            box->resetContent(-1);
    struct SCommand {
        unsigned int id;
        bool anyCode;
        int (CKestaWSA::*act)();
    };
#define WSA_COMMAND(id, any, member) SCommand{id, any, &CKestaWSA::member},
    static constexpr SCommand rows[] = {
#include "platform-ui/wsa/WsaCommands.def"
    };
#undef WSA_COMMAND
    for (const SCommand& c : rows)
        if (c.id == id && (c.anyCode || code == 0))
            return (this->*c.act)();
    return 0;
}

// Posted rather than done at once, because onCommand reaches this through a member call on the
// page and must return before the page goes away.
int CKestaWSA::closeSelf()
{
    postWndMessage(this, MSG_CLOSE, static_cast<WPARAM>(getID()), 1);
    return 0;
}

// Brings the labels in line with m_view by comparing it with m_legendOn, the state last coloured.
// The three arrays are parallel and share the order of m_legendOn.
void CKestaWSA::recolourLegends()
{
    // Only a legend whose state changed: an update of a child during the
    // page's paint would ask for another paint of the page.
    const bool on[] = {m_view.current, m_view.average, m_view.max};
    const int ids[] = {IDC_CURRENT, IDC_AVERAGE, IDC_MAX};
    const gal_pixel colours[] = {PIXEL_yellow, PIXEL_green, PIXEL_blue};
    for (int i = 0; i < 3; ++i) {
        if (m_legendOn[i] == on[i])
            continue;
        if (ids[i] == IDC_MAX)
            setChildCaption(IDC_MAX, "Max");
        recolourLegend(ids[i], on[i], colours[i]);
    }
}

// Records the state before colouring, so that the next recolourLegends finds nothing to do for
// this label.
void CKestaWSA::recolourLegend(int id, bool on, gal_pixel onColour)
{
    // The label ids are two apart, with the button ids between them: 51, 53 and 55 give (0, 2, 4)
    // / 2, which is index 0, 1 and 2.
    m_legendOn[(id - IDC_CURRENT) / 2 % 3] = on;
    if (CWnd* label = getChild(id)) {
        label->setWindowFgColor(on ? onColour : PIXEL_lightwhite, 1, 1);
        label->updateWindow(1);
    }
}

// The label is recoloured at once, while the curve itself waits for planarRefresh to be picked up
// by the views. The other two toggles work the same way.
int CKestaWSA::toggleCurrent()
{
    m_view.current = !m_view.current;
    recolourLegend(IDC_CURRENT, m_view.current, PIXEL_yellow);
    m_view.planarRefresh = true;
    return 0;
}

int CKestaWSA::toggleAverage()
{
    m_view.average = !m_view.average;
    recolourLegend(IDC_AVERAGE, m_view.average, PIXEL_green);
    m_view.planarRefresh = true;
    return 0;
}

int CKestaWSA::toggleMax()
{
    m_view.max = !m_view.max;
    setChildCaption(IDC_MAX, "Max");
    recolourLegend(IDC_MAX, m_view.max, PIXEL_blue);
    m_view.planarRefresh = true;
    return 0;
}

// Takes the wanted band and the radio of the other one. For procBand5 these are 1 and IDC_BAND24,
// so own becomes IDC_BAND5. Tapping the band already in use restarts nothing and only checks its
// radio again.
int CKestaWSA::changeBand(int band, int other)
{
    // The kit's radio box turns itself over on a tap; the band's own stays checked.
    const int own = other == IDC_BAND5 ? IDC_BAND24 : IDC_BAND5;
    if (s_band != band) {
        setChildChecked(other, 0);
        // Must come before the restart, which reads s_band for the engine's option, the store and
        // the grid.
        s_band = band;
        RestartAppEngines();
    }
    setChildChecked(own, 1);
    return 0;
}

int CKestaWSA::procBand24()
{
    return changeBand(0, IDC_BAND5);
}

int CKestaWSA::procBand5()
{
    return changeBand(1, IDC_BAND24);
}

// Sets the three view flags together, so that no flag of the previous selection survives, and
// repaints the page. The callers pass a vertical step of 10 when two views share the page and 30
// for a single view.
void CKestaWSA::showView(bool planar, bool topo, bool spectral, int vstep)
{
    m_view.planar = planar;
    m_view.topo = topo;
    m_view.spectral = spectral;
    m_view.vstep = vstep;
    invalidateRect(nullptr, 1, 0);
}

int CKestaWSA::procViewAll()
{
    showView(true, true, false, 10);
    return 0;
}

int CKestaWSA::procPlanar()
{
    showView(true, false, false, 30);
    return 0;
}

int CKestaWSA::procTopographic()
{
    showView(false, true, false, 30);
    return 0;
}

int CKestaWSA::procSpectral()
{
    showView(false, false, true, 30);
    return 0;
}

int CKestaWSA::procSignatures()
{
    CDC dc(this, 0);
    dc.setBrushColor(PIXEL_darkgray);
    dc.fillBox(m_view.panel.left, m_view.panel.top, m_view.panel.right - m_view.panel.left,
               m_view.panel.bottom - m_view.panel.top);
    // With the flag off, onPaint stops drawing the hint and touches no longer produce a readout.
    m_bInspector = false;
    if (m_bBandPanel) {
        m_bBandPanel = false;
        for (int id : {IDC_SELECT, IDC_BAND24, IDC_BAND5})
            wsaShowChild(this, id, false);
    }
    return 0;
}

// Sets the flag that both onPaint and onLeftButtonDown test, then draws the hint directly instead
// of waiting for a repaint.
int CKestaWSA::procInspector()
{
    m_bInspector = true;
    CDC dc(this, 0);
    drawInspectorHint(&dc);
    return 0;
}

int CKestaWSA::procFrequency()
{
    m_bBandPanel = true;
    CDC dc(this, 0);
    dc.setBrushColor(PIXEL_darkgray);
    dc.fillBox(m_view.panel.left, m_view.panel.top, m_view.panel.right - m_view.panel.left,
               m_view.panel.bottom - m_view.panel.top);
    // The fill above has painted over the area of these children, so they are hidden and then
    // shown again.
    for (int id : {IDC_SELECT, IDC_BAND24, IDC_BAND5})
        wsaShowChild(this, id, false);
    for (int id : {IDC_SELECT, IDC_BAND24, IDC_BAND5})
        wsaShowChild(this, id, true);
    return 0;
}

void CKestaWSA::drawInspectorHint(CDC* dc)
{
    const RECT& p = m_view.panel;
    dc->setBrushColor(PIXEL_darkgray);
    dc->fillBox(p.left, p.top, p.right - p.left, p.bottom - p.top);
    dc->setBkMode(1);
    dc->setTextColor(PIXEL_lightwhite);
    const char* hint[] = {"Hover over view", "for frequency", "and amplitude", "information"};
    for (int i = 0; i < 4; ++i)
        dc->textOut(p.left + 3, p.top + 20 + 20 * i, hint[i], -1);
    dc->setPenColor(PIXEL_black);
    dc->rectangle(p.left + 3, p.top + 100, p.right - 3, p.top + 220);
}

// Fills the background first, since everything after it is drawn on top, and leaves the children
// to the base class call at the end.
int CKestaWSA::onPaint(CDC* dc)
{
    RECT page{};
    getClientRect(&page);
    dc->setBrushColor(PIXEL_darkgray);
    dc->fillBox(page.left, page.top, page.right - page.left, page.bottom - page.top);
    if (m_view.planar)
        for (int id : {IDC_CURRENT_BTN, IDC_AVERAGE_BTN, IDC_MAX_BTN})
            wsaShowChild(this, id, true);
    onPaint_SpectralView(dc);
    onPaint_TopoView(dc);
    onPaint_PlanarView(dc);

    // With planar and topographic stacked, the frequency axis runs under the middle rectangle; a
    // single view has it under the main one.
    const RECT& axis = m_view.planar && m_view.topo ? m_view.middle : m_view.main;
    const int grid = wsa::bandOf(s_band).gridMHz;
    dc->setBkMode(1);
    dc->setTextColor(PIXEL_lightwhite);
    m_frequencyLabels.clear();
    // Labels the inner grid lines only. With a width of 450 and an hstep of 50, k runs from 1 to 8
    // and both edges stay bare. The hstep test comes first because the next condition divides by
    // it.
    for (int k = 1; m_view.hstep > 0 && k < (axis.right - axis.left) / m_view.hstep; ++k) {
        char label[16];
        std::snprintf(label, sizeof label, "%d", m_iStartMHz + k * grid);
        dc->textOut(axis.left + k * m_view.hstep - 15, axis.bottom + 5, label, -1);
        m_frequencyLabels += (m_frequencyLabels.empty() ? "" : " ") + std::string(label);
    }
    if (m_bInspector)
        drawInspectorHint(dc);
    // The kit paints a page's children over it: hiding them here would only
    // ask for another paint of the page.
    for (int id : {IDC_SELECT, IDC_BAND24, IDC_BAND5})
        wsaShowChild(this, id, true);
    return CMainPage::onPaint(dc);
}

namespace {

// The borders do not count as inside. A hit therefore means a width and height of at least 2, so
// readout can divide by both.
bool inside(const RECT& rc, int x, int y)
{
    return x > rc.left && x < rc.right && y > rc.top && y < rc.bottom;
}

}  // namespace

// Finds the view under the point, then converts the pixel offset into frequency and level and
// writes the text lines. On a miss it returns before clearing, so the previous readout stays.
bool CKestaWSA::readout(int x, int y)
{
    // Has no value until a view is hit; it is set on the same branches as rc and read only after
    // the null test.
    enum { PLANAR, TOPO, SPECTRAL } view;
    const RECT* rc = nullptr;
    if (m_view.planar && m_view.topo) {
        if (inside(m_view.upper, x, y)) {
            view = PLANAR, rc = &m_view.upper;
        } else if (inside(m_view.middle, x, y)) {
            view = TOPO, rc = &m_view.middle;
        } else if (m_view.spectral && inside(m_view.lower, x, y)) {
            view = SPECTRAL, rc = &m_view.lower;
        }
    } else if (inside(m_view.main, x, y)) {
        rc = &m_view.main;
        view = m_view.planar ? PLANAR : m_view.topo ? TOPO : SPECTRAL;
    }
    if (!rc)
        return false;
    std::memset(m_szInspector, 0, sizeof m_szInspector);
    const int b = x - rc->left, w = rc->right - rc->left, h = rc->bottom - rc->top;
    // Linear across the view: with limits 2400 and 2490, offset 225 of 450 gives 2400 + 90 * 225 /
    // 450 = 2445. Multiplying before dividing keeps the integer result from collapsing to zero.
    const int f = m_iStartMHz + (m_iStopMHz - m_iStartMHz) * (x - rc->left) / w;
    const int count = m_store.recordCount();
    // The top edge stands for the ceiling, and the level falls by the store's range down to the
    // bottom edge.
    const int a = m_store.ceilingDbm() - m_store.range() * (y - rc->top) / h;
    char(&line)[INSPECTOR_LINES][INSPECTOR_CHARS] = m_szInspector;
    std::snprintf(line[0], INSPECTOR_CHARS, "%s :  %d", "Frequency", f);
    if (view == PLANAR) {
        std::snprintf(line[1], INSPECTOR_CHARS, "%s :  %d", "Current", a);
        // The minus sign is part of the format: a sum of 500 over 10 records prints as -50.
        // Without records the division is skipped.
        if (count > 0)
            std::snprintf(line[2], INSPECTOR_CHARS, "%s :  -%d", "Average", m_store.sum(b) / count);
        else
            std::snprintf(line[2], INSPECTOR_CHARS, "%s :  -0", "Average");
        std::snprintf(line[3], INSPECTOR_CHARS, "%s :  %d", "Maximum", m_store.maxHold().v[b]);
    } else if (view == TOPO) {
        // The level is looked up by its magnitude, capped at 109, so -120 is counted as 109.
        const int level = std::min(std::abs(a), 109);
        const double density = count > 0 ? m_store.density(b, level) * 100.0 / count : 0.0;
        std::snprintf(line[1], INSPECTOR_CHARS, "%s :  %d", "Amplitude", a);
        std::snprintf(line[2], INSPECTOR_CHARS, "%s :  %.2f", "Density", density);
    } else {
        const int s = m_store.seconds();
        // Time runs upwards, with the latest second at the top. Of 3725 seconds, the middle of the
        // view gives 3725 - 1862 = 1863, shown as 0:31:3.
        const int n = s - s * (y - rc->top) / h;
        std::snprintf(line[1], INSPECTOR_CHARS, "%s :  %d", "Amplitude", m_store.timeAxis(n).v[b]);
        std::snprintf(line[2], INSPECTOR_CHARS, "%s :  %d:%d:%d", "Time", n / 3600, (n / 60) % 60, n % 60);
    }
    return true;
}

// The readout is drawn straight onto the panel, after the box has been filled to remove the
// earlier lines. The base class gets the touch in every case.
int CKestaWSA::onLeftButtonDown(unsigned int keyFlags, int x, int y)
{
    if (m_bInspector && readout(x, y)) {
        const RECT& p = m_view.panel;
        CDC dc(this, 0);
        dc.setBrushColor(PIXEL_darkgray);
        dc.fillBox(p.left + 6, p.top + 120, p.right - p.left - 9, 100);
        dc.setBkMode(1);
        dc.setTextColor(PIXEL_lightwhite);
        for (int i = 0; i < INSPECTOR_LINES; ++i)
            dc.textOut(p.left + 9, p.top + 120 + 20 * i, m_szInspector[i], -1);
    }
    return CMainPage::onLeftButtonDown(keyFlags, x, y);
}

// ---- tool box ----

namespace {

struct STool {
    int row;
    int id;
    const char* caption;
    const char* skin;
    bool shownAfterCommand;
};
#define WSA_TOOL(row, id, caption, skin, shown) STool{row, id, caption, skin, shown},
constexpr STool kTools[] = {
#include "platform-ui/wsa/WsaTools.def"
};
#undef WSA_TOOL

}  // namespace

// Builds the buttons from the table and gives up with -1 at the first one that cannot be added;
// those added before it stay.
int CKestaWSA_ToolBox::createTools()
{
    CToolBox::createTools();
    const SKestaToolColumn column(this);
    for (const STool& t : kTools)
        if (column.addButton(this, t.id, t.caption, t.skin, column.rowTop(t.row), WS_VISIBLE | VBTNS_3STATEIMAGE, 32) !=
            0)
            return -1;
    return 0;
}

// The page calls this at the start of each command, so buttons whose row says not shown disappear
// until something shows them again.
int CKestaWSA_ToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    for (const STool& t : kTools)
        wsaShowChild(this, t.id, t.shownAfterCommand);
    return 0;
}

// A missing parent or child is ignored. The visible state is read back after showWindow and set by
// hand if it did not follow.
void wsaShowChild(CWnd* parent, int id, bool show)
{
    CWnd* child = parent ? parent->getChild(id) : nullptr;
    if (!child)
        return;
    child->showWindow(show ? SW_SHOW : SW_HIDE, 0);
    // Before the parent is first on the screen showWindow leaves the style as it is.
    if ((child->isWindowVisible(0) != 0) != show)
        child->markWindowVisible(show ? 1 : 0);
}
