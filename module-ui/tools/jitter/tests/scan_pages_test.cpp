// The jitter scan graphs and pages over engine objects of the test's own
// (the receive line, the scan results and switches, the masks): plot
// positions and grid, the mask polyline, the rows of each line, the
// transfer scan's prompts and their answers, the end messages, the refused
// close, the points' colours and the band refresh.
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/LineList.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/tools/jitter/CScanGraphs.h"
#include "module-ui/tools/jitter/CScanPages.h"
#include "module-ui/tools/jitter/CScanResultRows.h"
#include "module-ui/widgets/CGuiMeterResults.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace widgetstest;
using namespace scanpage;

namespace {

// The graphs' window: the plot spans x 100 to 615 and y 10 to 255.
constexpr int kWindowW = 640, kWindowH = 300;
constexpr int kLeft = 100, kRight = kWindowW - 25, kTop = 10, kBottom = kWindowH - 45;

// The pixel offset of a value on a logarithmic axis, cut to a whole number and not rounded. For
// 1.0 on 0.0001 to 100000 over 515 pixels it is 4 * 515 / 9 = 228.9, so 228 and x 328. The value
// and both limits must be above zero.
int logPos(double v, double min, double max, int span)
{
    return int((std::log10(v) - std::log10(min)) * span / (std::log10(max) - std::log10(min)));
}

// Keeps the fired events instead of handling them, so a start or stop leaves the measure switches
// as they were and tests set those by hand.
class CRecordingQueue : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    std::vector<CStatusEvent*> fired;
};

// Puts a test's object into entry 0 of an engine pointer table for the slot's lifetime and
// restores the former pointer afterwards. It owns neither object, and the other entries stay
// untouched.
template <class T>
class CSlot {
public:
    // The old pointer is saved in the initialiser list, before the body overwrites the entry.
    CSlot(T** slots, T* mine) : m_ppSlots(slots), m_pSaved(slots[0]) { slots[0] = mine; }
    ~CSlot() { m_ppSlots[0] = m_pSaved; }

private:
    T** m_ppSlots;
    T* m_pSaved;
};

// A graph that keeps what each refresh invalidated.
template <class TGraph>
class CProbe : public TGraph {
public:
    using TGraph::TGraph;
    int onPaint(CDC* dc) override
    {
        // The bounds are read before the graph draws and are added up over paints, so a test
        // clears the vector before the refresh it wants to look at.
        RECT r{0, 0, 0, 0};
        dc->getBoundsRect(&r);
        bounds.push_back(r);
        return TGraph::onPaint(dc);
    }
    std::vector<RECT> bounds;
};

// Gives the pages and graphs parameters, results and events of its own through the port 0 slots,
// with no engine running. Tests play the engine's part by writing values and calling onCommand,
// onTimer or onPopupClosed themselves.
class ScanPages : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The masks are globals that may exist already. They are built only when absent, and the
        // flag makes TearDown destroy them only if this fixture built them.
        if (pJtfMask2M == nullptr) {
            SequenceMasksCtor();
            m_bMasks = true;
        }
        // The default is the PDH line at rate 0, whose masks are the 2M ones.
        Line(false, true, 0);
    }
    void TearDown() override
    {
        // The window goes first because a graph or sheet still refers to the masks and results;
        // the masks are freed only after it and the popups are gone.
        m_window.reset();
        CloseAll();
        if (m_bMasks)
            SequenceMasksDtor();
        FrameFixture::TearDown();
    }

    static void Put(CBoolParameter& p, bool value)
    {
        // A written value has to be committed before the widgets are asked to read it.
        p.Write(value, 0);
        p.Commit(0);
    }
    // Sets what the pages choose their points, mask and axes by. Call it before building a page,
    // tab or sheet.
    void Line(bool stm1, bool pdh, int rate)
    {
        Put(m_stm1, stm1);
        Put(m_pdh, pdh);
        m_rate.Write(rate, 0);
        m_rate.Commit(0);
    }
    // The scan's first `count` values, all valid.
    static void Results(CFloatArrayResult& values, CUint32Result& count, std::vector<float> v, uint32_t n)
    {
        for (uint32_t i = 0; i < v.size(); ++i)
            values.Write(i, v[i], 0);
        values.Validate(0);
        // The count is apart from the number of values written, so a test can publish fewer (2 of
        // 3) or more (9 of 8) than it wrote.
        count.Write(n, 0);
        count.Validate(0);
    }
    // Pumps first so that a popup just asked for is there. An empty title means that no popup with
    // the id is open.
    std::pair<std::string, std::string> Popup(int id)
    {
        pump();
        CDialog* d = m_frame->getPopupDialog(id);
        if (d == nullptr)
            return {};
        char title[96] = "", text[160] = "";
        d->getCaption(title, sizeof title);
        if (CWnd* t = d->getChild(CInfoDialog::IDC_INFOTEXT))
            t->getCaption(text, sizeof text);
        return {title, text};
    }
    // The default result 1 is OK; tests pass 0 to dismiss a prompt without confirming it.
    void CloseAll(int result = 1)
    {
        while (CDialog* d = m_frame->getPopupDialog(0)) {
            CDialog::closeDialog(d, result, 1);
            pump();
        }
    }
    // Shows a sheet or graph on the frame.
    template <class T>
    T* Show(T* w)
    {
        // The fixture takes ownership and the window shown before is deleted here. Pointers to the
        // earlier sheet or its rows must not be used after another Show.
        m_window.reset(w);
        EXPECT_EQ(1, w->createWindow(0, 0, kWindowW, kWindowH, 3000, m_frame, WS_VISIBLE, 0));
        pump();
        return w;
    }
    // The data rows of a sheet, drawn now.
    std::vector<CGuiScanResult*> Rows(CScanMeasSheet* sheet)
    {
        std::vector<CGuiScanResult*> rows;
        // The cast drops empty entries and those of other types, so the size of the result is the
        // count of points the line has.
        for (int i = CScanMeasSheet::FIRST_ROW; i < CScanMeasSheet::FIRST_ROW + CScanMeasSheet::ROWS; ++i)
            if (auto* r = dynamic_cast<CGuiScanResult*>(sheet->getEntry(i))) {
                // Rows of a sheet that was never shown have no window and are returned without
                // being redrawn.
                if (r->getHwnd() != HWND_INVALID)
                    r->invalidateRect(nullptr, 0, 0);
                rows.push_back(r);
            }
        pump();
        return rows;
    }
    gal_pixel At(int x, int y) { return pixelOf(m_window.get(), x, y); }

    // True when SetUp built the masks, and so TearDown must free them.
    bool m_bMasks = false;
    // The declaration order matters: members die in reverse, so the slots below restore the
    // engine's tables before the objects they point to are destroyed, and the managers outlive
    // what is registered with them.
    CResultManager m_results;
    CParamManager m_manager{nullptr, nullptr};
    CRecordingQueue m_queue;
    CBoolParameter m_stm1{&m_manager, "STM1O", nullptr, false};
    CBoolParameter m_pdh{&m_manager, "PDH", nullptr, false};
    CEnumParameter m_rate{&m_manager, 6, "HIRATE", nullptr, nullptr, 0};
    CBoolParameter m_jtfMeasure{&m_manager, "JTF", nullptr, false};
    CBoolParameter m_mtjMeasure{&m_manager, "MTJ", nullptr, false};
    CBoolParameter m_calibrate{&m_manager, "CAL", nullptr, false};
    CBoolParameter m_dut{&m_manager, "DUT", nullptr, false};
    CEnumResult m_jtfState{&m_results, "JTF:STATE", nullptr, false};
    CEnumResult m_mtjState{&m_results, "MTJ:STATE", nullptr, false};
    CUint32Result m_jtfCount{&m_results, "JTF:NUM", false};
    CUint32Result m_mtjCount{&m_results, "MTJ:NUM", false};
    CFloatArrayResult m_jtfValues{&m_results, "JTF:VAL", uint32_t(kJtfScanPoints), false};
    CFloatArrayResult m_mtjValues{&m_results, "MTJ:VAL", uint32_t(kMtjScanFrequencies), false};
    // Each pair is bound to its scan's switch, true for start and false for stop. They report to
    // the recording queue, so tests can compare the fired pointers.
    CBoolStatusEvent m_jtfStart{&m_queue, 0, &m_jtfMeasure, true, 0};
    CBoolStatusEvent m_jtfStop{&m_queue, 0, &m_jtfMeasure, false, 0};
    CBoolStatusEvent m_mtjStart{&m_queue, 0, &m_mtjMeasure, true, 0};
    CBoolStatusEvent m_mtjStop{&m_queue, 0, &m_mtjMeasure, false, 0};
    // From here on the tables' entry 0 points to the members above; the entries for other ports
    // are left alone.
    CSlot<CBoolParameter> m_params[6] = {{ppParamRxSdhStm1o, &m_stm1},        {ppParamRxPdhLine, &m_pdh},
                                         {ppJtfParamMeasure, &m_jtfMeasure},  {ppMtjParamMeasure, &m_mtjMeasure},
                                         {ppParamJtfCalibrate, &m_calibrate}, {ppParamJtfDut, &m_dut}};
    CSlot<CEnumParameter> m_rateSlot{ppParamRxPdhHiRate, &m_rate};
    CSlot<CEnumResult> m_states[2] = {{ppResultJtfState, &m_jtfState}, {ppResultMtjState, &m_mtjState}};
    CSlot<CUint32Result> m_counts[2] = {{ppResultJtfResultNumber, &m_jtfCount}, {ppResultMtjResultNumber, &m_mtjCount}};
    CSlot<CFloatArrayResult> m_values[2] = {{ppResultJtfValue, &m_jtfValues}, {ppResultMtjValue, &m_mtjValues}};
    CSlot<CBoolStatusEvent> m_events[4] = {{ppJtfStatusTrigStart, &m_jtfStart},
                                           {ppJtfStatusTrigStop, &m_jtfStop},
                                           {ppMtjStatusTrigStart, &m_mtjStart},
                                           {ppMtjStatusTrigStop, &m_mtjStop}};
    // Owns the sheet or graph on show. Declared last, it would be destroyed before the slots even
    // without TearDown.
    std::unique_ptr<CWnd> m_window;
};

// ---- the plot ----

TEST_F(ScanPages, PositionsOnBothKindsOfAxisAreCutAndHeldOnThePlot)
{
    auto* g = Show(new CLogGraph("graph"));
    const int w = kRight - kLeft, h = kBottom - kTop;
    // The default x axis, 0.0001 to 100000, logarithmic.
    const struct {
        // Zero and negative values have no logarithm, so they must land on the left edge like
        // those below the minimum; values above the maximum are held on the right edge.
        float v;
        int x;
    } xs[] = {{0.0f, kLeft},
              {-1.0f, kLeft},
              {0.00001f, kLeft},
              {0.0001f, kLeft},
              {1.0f, kLeft + logPos(1.0, 0.0001, 100000.0, w)},
              {1000.0f, kLeft + logPos(1000.0, 0.0001, 100000.0, w)},
              {100000.0f, kRight},
              {1e7f, kRight}};
    for (const auto& c : xs) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(g->getXPos(c.v), c.x);
    }
    // The default y axis, 0.09 to 90, logarithmic, measured upwards.
    EXPECT_EQ(g->getYPos(0.0f), kBottom);
    EXPECT_EQ(g->getYPos(-1.0f), kBottom);
    EXPECT_EQ(g->getYPos(0.01f), kBottom);
    // Here 1.0 lies 1.0458 of 3 decades up, 85.4 of 245 pixels, which is cut to 85 and gives y
    // 170. The cut is made before the subtraction from the bottom.
    EXPECT_EQ(g->getYPos(1.0f), kBottom - logPos(1.0, 0.09, 90.0, h));
    EXPECT_EQ(g->getYPos(900.0f), kTop);
    // A linear y axis from -80 to 10 dB.
    g->setYAxis(-80.0f, 10.0f, false, "dB");
    // On the linear axis 90 dB span 245 pixels: -35 is 45 dB up, 122.5 cut to 122, so y 133; 0 dB
    // is 217 pixels up, at y 38.
    const struct {
        float v;
        int y;
    } ys[] = {{-100.0f, kBottom},
              {-80.0f, kBottom},
              {-35.0f, kBottom - int(45.0 * h / 90.0)},
              {0.0f, kBottom - int(80.0 * h / 90.0)},
              {10.0f, kTop},
              {50.0f, kTop}};
    for (const auto& c : ys) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(g->getYPos(c.v), c.y);
    }
}

TEST_F(ScanPages, GridLinesSitAtTheDecadesAndTheMaskIsClampedToTheEdges)
{
    auto* g = Show(new CProbe<CMaskLogGraph>("graph"));
    g->setXAxis(19.3f, 2000000.0f, true, "Hz");
    g->setYAxis(-80.0f, 10.0f, false, "dB");
    CLogLinLineList mask("test mask");
    // The outer points lie beyond the axes in both directions, so that the polyline has to be held
    // at two opposite corners.
    mask.addPoint(1.0f, 50.0f);  // left of the axis, above it
    mask.addPoint(10000.0f, -30.0f);
    mask.addPoint(1e8f, -200.0f);  // right of it, below it
    g->setMask(&mask);
    g->invalidateRect(nullptr, 0, 0);
    pump();
    const int w = kRight - kLeft, h = kBottom - kTop;
    // The decade 10 lies below the minimum: on the left edge with the frame.
    for (double d : {100.0, 1000.0, 10000.0, 100000.0, 1000000.0}) {
        SCOPED_TRACE(d);
        // For 100 Hz this is 0.714 of 5.015 decades, 73 pixels from the left edge, so x 173.
        const int x = kLeft + logPos(d, 19.3, 2000000.0, w);
        // Five rows below the top is clear of the frame and above the first horizontal line, so
        // blue here can come only from the vertical line.
        EXPECT_EQ(At(x, kTop + 5), PIXEL_blue);
    }
    EXPECT_EQ(At(kLeft, kTop + 5), PIXEL_blue);
    // Linear steps of 10 from -80: lines at -80 ... 0, none between.
    for (int v = -70; v <= 0; v += 10) {
        SCOPED_TRACE(v);
        // Sampled three columns inside the frame, well before the first decade line at x 173, so
        // that only a horizontal line can give the blue. For -70 the row is 255 - 27 = 228.
        EXPECT_EQ(At(kLeft + 3, kBottom - int((v + 80.0) * h / 90.0)), PIXEL_blue);
    }
    // The mask starts at the top-left corner and ends on the bottom edge.
    EXPECT_EQ(At(kLeft, kTop), PIXEL_lightwhite);
    // The middle point is inside both axes and is not moved: x 378, y 119.
    const int x1 = kLeft + logPos(10000.0, 19.3, 2000000.0, w), y1 = kBottom - int(50.0 * h / 90.0);
    EXPECT_EQ(At(x1, y1), PIXEL_lightwhite);
    EXPECT_EQ(At(kRight, kBottom), PIXEL_lightwhite);
    // The mask is a local that dies before the fixture's window, so the graph must let go of it
    // first.
    g->setMask(nullptr);
}

TEST_F(ScanPages, AnAxisThatCannotBeDrawnLeavesTheFrameOnly)
{
    auto* g = Show(new CMaskLogGraph("graph"));
    // Both points would be visible on an ordinary axis, so their absence below is due to the axes
    // and not to the mask.
    CLogLinLineList mask("test mask");
    mask.addPoint(10.0f, 0.0f);
    mask.addPoint(1000.0f, 0.0f);
    g->setMask(&mask);
    // Equal limits give an axis of no length, on which a position would mean a division by zero.
    g->setXAxis(0.0f, 0.0f, false, "Hz");
    g->setYAxis(0.0f, 0.0f, false, "dB");
    g->invalidateRect(nullptr, 0, 0);
    pump();
    EXPECT_EQ(At(kLeft, (kTop + kBottom) / 2), PIXEL_blue) << "the frame";
    // The rectangle is drawn in from each edge so that no pixel of the frame is counted.
    RECT inside{kLeft + 1, kTop + 1, kRight - 2, kBottom - 2};
    EXPECT_EQ(commonOther(g, inside, PIXEL_black), PIXEL_black) << "no grid and no mask";
    g->setMask(nullptr);
}

// ---- the transfer page ----

TEST_F(ScanPages, EachLineGivesItsRowsMaskAndAxes)
{
    // Rates 3 and 4 share a mask name, so the point count and the end of the x axis are what tell
    // them apart. Rate 2 and the case with no line at all have no scan: no rows, no mask and no
    // axes.
    const struct {
        bool stm1, pdh;
        int rate, points;
        float xMax;
        const char* mask;
    } lines[] = {{true, false, 0, 6, 2000000.0f, "ITU-T G.958 Mask"},
                 {false, true, 0, 6, 150000.0f, "ITU-T G.735 Mask"},
                 {false, true, 1, 8, 900000.0f, "ITU-T G.751 Mask"},
                 {false, true, 3, 7, 50000.0f, "Bellcore GR-499 Mask"},
                 {false, true, 4, 5, 40000.0f, "Bellcore GR-499 Mask"},
                 {false, true, 2, 0, 0.0f, nullptr},
                 {false, false, 0, 0, 0.0f, nullptr}};
    for (const auto& l : lines) {
        SCOPED_TRACE(testing::Message() << l.stm1 << l.pdh << " rate " << l.rate);
        // The line is set before the tab is built, as each case needs a new tab laid out for its
        // own line.
        Line(l.stm1, l.pdh, l.rate);
        CCJtfTab tab(0);
        auto* sheet = tab.getSheet();
        int rows = 0;
        for (int i = CScanMeasSheet::FIRST_ROW; i < CScanMeasSheet::FIRST_ROW + CScanMeasSheet::ROWS; ++i)
            rows += sheet->getEntry(i) != nullptr;
        EXPECT_EQ(rows, l.points);
        CGuiObject* progress = sheet->getEntry(CScanMeasSheet::ENTRIES - 1);
        auto* bar = dynamic_cast<CGuiProgressResult*>(progress);
        ASSERT_NE(bar, nullptr);
        // Left out for lines without points: points - 1 would be -1 and turn into a huge unsigned
        // count.
        if (l.points > 0) {
            // Full at the line's count of points.
            m_jtfCount.Write(uint32_t(l.points), 0);
            m_jtfCount.Validate(0);
            EXPECT_EQ(bar->barWidth(100), 100);
            // One point short must not fill the bar, which shows that full means this line's own
            // count and not a fixed one.
            m_jtfCount.Write(uint32_t(l.points - 1), 0);
            EXPECT_LT(bar->barWidth(100), 100);
        }
        // Entry 2 is the mask's label and exists just where the line has a mask.
        auto* label = dynamic_cast<CGuiLabel*>(sheet->getEntry(2));
        EXPECT_EQ(label != nullptr, l.mask != nullptr);
        CScanGraph* graph = tab.getGraph();
        EXPECT_EQ(graph->getPoints(), l.points);
        if (l.mask != nullptr) {
            EXPECT_STREQ(graph->getMask()->getName(), l.mask);
            EXPECT_FLOAT_EQ(graph->xAxis().max, l.xMax);
            EXPECT_FLOAT_EQ(graph->yAxis().min, -80.0f);
            // The gains are in dB and mostly below zero, so their axis has to be linear.
            EXPECT_FALSE(graph->yAxis().logarithmic);
        } else {
            EXPECT_EQ(graph->getMask(), nullptr);
            // Without a mask there are no axes either, and the graph must report that it cannot be
            // drawn.
            EXPECT_FALSE(graph->drawable());
        }
    }
}

TEST_F(ScanPages, StartAndStopFireAndTheToolBoxFollowsTheSwitch)
{
    CJtfPage page(0);
    page.onCommand(JTF_START, 0, nullptr);
    page.onCommand(JTF_STOP, 0, nullptr);
    // Comparing the whole vector checks the order as well, and that nothing else was fired.
    EXPECT_EQ(m_queue.fired, (std::vector<CStatusEvent*>{&m_jtfStart, &m_jtfStop}));
    m_queue.fired.clear();
    page.onCommand(JTF_START, 1, nullptr);
    EXPECT_TRUE(m_queue.fired.empty()) << "only code 0 starts";
    CMtjPage mtj(0);
    mtj.onCommand(MTJ_START, 0, nullptr);
    mtj.onCommand(MTJ_STOP, 0, nullptr);
    EXPECT_EQ(m_queue.fired, (std::vector<CStatusEvent*>{&m_mtjStart, &m_mtjStop}));
}

TEST_F(ScanPages, ThePromptsAskAndOkClearsTheirFlag)
{
    CJtfPage page(0);
    const struct {
        int command, popup;
        CBoolParameter* flag;
        const char* title;
        const char* text;
    } prompts[] = {{JTF_CALIBRATE_CHANGED, POPUP_CALIBRATE, &m_calibrate, "Calibrate", "Please loop RX back to TX"},
                   {JTF_DUT_CHANGED, POPUP_DUT, &m_dut, "Start Test", "Please connect the Device Under Test"}};
    for (const auto& p : prompts) {
        SCOPED_TRACE(p.text);
        // The flag is set as the scan would set it, before the page hears of the change.
        Put(*p.flag, true);
        // Code 0 tells of the flag going off and must not ask, even though the flag reads true
        // here.
        page.onCommand(p.command, 0, nullptr);
        EXPECT_EQ(Popup(p.popup).first, "") << "code 0 asks nothing";
        page.onCommand(p.command, 1, nullptr);
        EXPECT_EQ(Popup(p.popup), std::make_pair(std::string(p.title), std::string(p.text)));
        // The answer is handed straight to the page with a result other than OK; the dialog itself
        // is still open.
        page.onPopupClosed(p.popup, 2);
        EXPECT_TRUE(p.flag->Read(0)) << "not OK: the flag stays";
        CloseAll(1);
        page.onPopupClosed(p.popup, 1);
        EXPECT_FALSE(p.flag->Read(0)) << "OK clears it";
        // The page looks at its flags again when another popup closes. With this one cleared, the
        // prompt must not come back.
        page.onPopupClosed(POPUP_MESSAGE, 1);
        EXPECT_EQ(Popup(p.popup).first, "");
    }
}

TEST_F(ScanPages, APromptBehindAnotherPopupShowsWhenItCloses)
{
    CJtfPage page(0);
    // A popup with an id the page has no use for, to occupy the frame before the prompt is due.
    ASSERT_EQ(0, page.popInfoDialog(777, "other", "other", 0, 0, nullptr, 0x20, 0));
    Put(m_calibrate, true);
    page.onCommand(JTF_CALIBRATE_CHANGED, 1, nullptr);
    EXPECT_EQ(Popup(POPUP_CALIBRATE).first, "") << "not over another popup";
    CloseAll();
    // The prompt held back earlier is shown now because the flag is still set; no second change
    // command is needed.
    page.onPopupClosed(777, 1);
    EXPECT_EQ(Popup(POPUP_CALIBRATE).first, "Calibrate");
    // Dismissed without OK, so the flag stays set and the refresh timer asks again.
    CloseAll(0);
    page.onTimer(1033);
    EXPECT_EQ(Popup(POPUP_CALIBRATE).first, "Calibrate") << "and at the next refresh while the flag is set";
    CloseAll(0);
    // Once the flag is off the same timer shows nothing, so the prompt follows the flag and not
    // the earlier command.
    Put(m_calibrate, false);
    page.onTimer(1033);
    EXPECT_EQ(Popup(POPUP_CALIBRATE).first, "");
}

TEST_F(ScanPages, RowsFillAsTheCountGrowsAndStopAtTheLinesPoints)
{
    Line(false, true, 4);  // 45M: five points
    auto* sheet = Show(new CJtfMeasSheet(0));
    auto rows = Rows(sheet);
    ASSERT_EQ(rows.size(), 5u);
    for (auto* r : rows) {
        // With no count validated yet, the rows hold a star in place of a value and a verdict.
        EXPECT_STREQ(r->valueShown(), "*");
        EXPECT_STREQ(r->statusShown(), "*");
    }
    EXPECT_EQ(rows[0]->getFrequency(), 10u);
    EXPECT_FLOAT_EQ(rows[0]->getMask(), pJtfMask45M->getY(10.0f));
    // Three values are written but only two counted, so the third row must keep its star: rows go
    // by the count, not by the values present.
    Results(m_jtfValues, m_jtfCount, {-1.0f, 0.5f, -3.25f}, 2);
    rows = Rows(sheet);
    EXPECT_STREQ(rows[0]->valueShown(), "-1.00");
    EXPECT_STREQ(rows[0]->statusShown(), "Pass");
    EXPECT_STREQ(rows[1]->valueShown(), "0.50");
    EXPECT_STREQ(rows[1]->statusShown(), "Fail");
    EXPECT_STREQ(rows[2]->valueShown(), "*");
    // A count of 9 exceeds both the five rows and the eight values. The rows must stop at the
    // line's five points, and the last shows index 4.
    Results(m_jtfValues, m_jtfCount, {-1.0f, 0.5f, -3.25f, -4.0f, -30.0f, -1.0f, -1.0f, -1.0f}, 9);
    rows = Rows(sheet);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_STREQ(rows[4]->valueShown(), "-30.00");
}

TEST_F(ScanPages, AValueEqualToTheMaskPassesInTheTableAndIsGreenOnTheGraph)
{
    // A gain that does not exceed the mask passes, as the scan's verdict has it.
    const float mask = pJtfMask2M->getY(10.0f);
    // The very float the mask returns is stored, so the comparison meets exact equality and not a
    // rounded neighbour.
    Results(m_jtfValues, m_jtfCount, {mask}, 1);
    {
        auto* sheet = Show(new CJtfMeasSheet(0));
        auto rows = Rows(sheet);
        EXPECT_STREQ(rows[0]->statusShown(), "Pass");
        // The area right of the label has three equal columns. This point is one pixel into the
        // third, the status column, near its top corner and so on the background rather than the
        // text.
        EXPECT_EQ(pixelOf(rows[0], rows[0]->getLabelWidth() + 2 * ((kWindowW - rows[0]->getLabelWidth()) / 3) + 1, 2),
                  PIXEL_lightwhite);
    }
    // This deletes the sheet, which is why its rows are kept to the block above.
    auto* g = Show(new CJtfGraph(0));
    const int x = g->getXPos(10.0f), y = g->getYPos(mask);
    // The mask runs through the centre: the cross's arms show its colour.
    EXPECT_EQ(At(x - 7, y - 7), PIXEL_green);
    EXPECT_EQ(At(x + 7, y + 7), PIXEL_green);
    // One counted point leaves index 0 as the last drawn.
    EXPECT_EQ(g->getLastDrawn(), 0);
}

TEST_F(ScanPages, TheRefreshInvalidatesTheNewBandOrTheWholePlotAfterARestart)
{
    auto* g = Show(new CProbe<CJtfGraph>(0));
    // The values are there from the start and only the count moves afterwards, so the refreshes
    // below depend on the count alone.
    Results(m_jtfValues, m_jtfCount, {-1.0f, -2.0f, -3.0f}, 0);
    // Drops the paint from first showing the window, leaving only what updateResult causes.
    g->bounds.clear();
    g->updateResult();
    pump();
    EXPECT_TRUE(g->bounds.empty()) << "no new point";
    m_jtfCount.Write(2, 0);
    g->updateResult();
    pump();
    ASSERT_EQ(g->bounds.size(), 1u);
    // The band reaches ten pixels beyond the first and the last new point, at 10 and 100 Hz, so
    // that whole crosses are redrawn and not just their centres.
    EXPECT_EQ(g->bounds[0].left, g->getXPos(10.0f) - 10);
    EXPECT_EQ(g->bounds[0].right, g->getXPos(100.0f) + 10);
    // The last drawn index is the count less one; it is what the next refresh compares with to
    // find new points.
    EXPECT_EQ(g->getLastDrawn(), 1);
    g->bounds.clear();
    g->updateResult();
    pump();
    EXPECT_TRUE(g->bounds.empty()) << "drawn already";
    // A count below what is drawn means that a new scan has begun. The old crosses must go, so the
    // area from the plot's left edge to the window's right edge is redrawn.
    m_jtfCount.Write(0, 0);
    g->updateResult();
    pump();
    ASSERT_EQ(g->bounds.size(), 1u);
    EXPECT_EQ(g->bounds[0].left, kLeft);
    EXPECT_EQ(g->bounds[0].right, kWindowW);
    // -1 stands for no point drawn, so the next scan's band starts at index 0 again.
    EXPECT_EQ(g->getLastDrawn(), -1);
}

TEST_F(ScanPages, TheEndMessagesShowOnceWhenTheSwitchGoesOff)
{
    // The message depends on both the switch and the state. State 3 while still measuring shows
    // nothing, and state 4 has a message for the tolerance scan only.
    const struct {
        bool mtj;
        bool measuring;
        int state;
        const char* text;  // null: nothing
    } cases[] = {
        {false, false, 3, "JTF measurement aborted due to LOS"},
        {false, true, 3, nullptr},
        {false, false, 1, nullptr},
        {false, false, 4, nullptr},
        {true, false, 3, "Loss of Signal Detected! The MTJ test has been stopped."},
        {true, false, 4,
         "Verify that the test signal is properly configured, in sync, and error free before starting the MTJ test."},
        {true, false, 5, nullptr},
        {true, false, 6, nullptr},
        {true, true, 4, nullptr},
    };
    // Both pages serve all the cases, so a message must not depend on what an earlier case left
    // behind.
    CJtfPage jtf(0);
    CMtjPage mtj(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mtj ? "MTJ" : "JTF") << " state " << c.state);
        // Switch and state are in place before the command, since the page reads them when it is
        // told of the change.
        Put(c.mtj ? m_mtjMeasure : m_jtfMeasure, c.measuring);
        CEnumResult& state = c.mtj ? m_mtjState : m_jtfState;
        state.Write(c.state, 0);
        state.Validate(0);
        if (c.mtj)
            mtj.onCommand(MTJ_MEASURE_CHANGED, 0, nullptr);
        else
            jtf.onCommand(JTF_MEASURE_CHANGED, 0, nullptr);
        if (c.text != nullptr)
            EXPECT_EQ(Popup(POPUP_MESSAGE), std::make_pair(std::string("Error"), std::string(c.text)));
        else
            EXPECT_EQ(Popup(POPUP_MESSAGE).first, "");
        // Behind another popup nothing more shows.
        if (c.text != nullptr) {
            // The same change is reported again with the first message still open; the loop below
            // counts the dialogs and must find just one.
            if (c.mtj)
                mtj.onCommand(MTJ_MEASURE_CHANGED, 0, nullptr);
            else
                jtf.onCommand(JTF_MEASURE_CHANGED, 0, nullptr);
            pump();
            int open = 0;
            while (CDialog* d = m_frame->getPopupDialog(0)) {
                ++open;
                CDialog::closeDialog(d, 1, 1);
                pump();
            }
            EXPECT_EQ(open, 1);
        }
        CloseAll();
    }
}

TEST_F(ScanPages, LeavingWhileTheScanRunsIsRefused)
{
    CJtfPage jtf(0);
    CMtjPage mtj(0);
    const struct {
        CScanPage* page;
        CBoolParameter* measure;
        const char* text;
    } cases[] = {{&jtf, &m_jtfMeasure, "Please stop the JTF measurement first"},
                 {&mtj, &m_mtjMeasure, "Please stop the MTJ measurement first"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // With no scan running the page may close; 1 means yes.
        EXPECT_EQ(c.page->isAbleClose(0), 1);
        Put(*c.measure, true);
        // A forced close goes through during a scan, and without the warning.
        EXPECT_EQ(c.page->isAbleClose(1), 1) << "forced";
        EXPECT_EQ(Popup(POPUP_MESSAGE).first, "");
        // Only the unforced close is refused, and the refusal itself opens the warning.
        EXPECT_EQ(c.page->isAbleClose(0), 0);
        EXPECT_EQ(Popup(POPUP_MESSAGE), std::make_pair(std::string("Warning"), std::string(c.text)));
        CloseAll();
        Put(*c.measure, false);
    }
}

// ---- the tolerance page ----

TEST_F(ScanPages, TheGeneratorsLimitShowsAsGreaterThanAndAYellowArrowhead)
{
    const float limit = CE1TxJitterMaxAmpAuto::MaxJitter(20);
    ASSERT_FLOAT_EQ(limit, 10.0f);
    // 200 Hz is the second frequency, so this value belongs to index 1 and tests equality with the
    // mask there.
    const float mask1 = pMtjMask2M->getY(200.0f);
    // The largest float marks a frequency at which the generator's limit was reached. It must not
    // be shown or plotted as a number; the limit, 10 UI at 20 Hz, takes its place.
    Results(m_mtjValues, m_mtjCount, {FLT_MAX, mask1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 8);
    {
        auto* sheet = Show(new CMtjMeasSheet(0));
        auto rows = Rows(sheet);
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(rows[0]->getFrequency(), 20u);
        // The limit with two decimals behind a greater-than sign, and the verdict is a pass.
        EXPECT_STREQ(rows[0]->valueShown(), ">10.00");
        EXPECT_STREQ(rows[0]->statusShown(), "Pass");
        EXPECT_STREQ(rows[1]->statusShown(), "Pass") << "equal to the mask";
        // The progress is full at the eighth frequency.
        auto* bar = dynamic_cast<CGuiProgressResult*>(sheet->getEntry(CScanMeasSheet::ENTRIES - 1));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->barWidth(100), 100);
        m_mtjCount.Write(7, 0);
        EXPECT_LT(bar->barWidth(100), 100);
        // The count goes back to eight because the graph below must draw the last frequency as
        // well.
        m_mtjCount.Write(8, 0);
    }
    auto* g = Show(new CMtjGraph(0));
    // The height comes from the limit. The stored value itself would only be held at the top edge
    // of the plot.
    const int x = g->getXPos(20.0f), y = g->getYPos(limit);
    EXPECT_EQ(At(x, y), PIXEL_yellow) << "the apex at the limit";
    // The arrowhead widens downwards: six rows below the apex it reaches six columns to either
    // side.
    EXPECT_EQ(At(x - 6, y + 6), PIXEL_yellow);
    EXPECT_EQ(At(x + 6, y + 6), PIXEL_yellow);
    // An arm of the cross is sampled, as the mask runs through its centre when the value equals
    // it.
    EXPECT_EQ(At(g->getXPos(200.0f) - 7, g->getYPos(mask1) - 7), PIXEL_green) << "equal: green";
    // The last frequency lies off the mask line, so here the centre of the cross shows its own
    // colour.
    EXPECT_EQ(At(g->getXPos(100000.0f), g->getYPos(0.5f)), PIXEL_green);
    EXPECT_EQ(g->getLastDrawn(), 7);
}

TEST_F(ScanPages, BothPagesAreBuiltAndDeletedWhileAScanRunsWithAPromptOpen)
{
    // The switches and the flag are on before the pages are built, so they start in the middle of
    // a scan.
    Put(m_jtfMeasure, true);
    Put(m_mtjMeasure, true);
    Put(m_calibrate, true);
    // Only entry 0 of the tables holds this fixture's objects, so port 1 is built over whatever
    // the tables hold there.
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        auto* jtf = new CJtfPage(port);
        // Opens the prompt so that the pages are deleted with it still on the frame.
        jtf->onCommand(JTF_CALIBRATE_CHANGED, 1, nullptr);
        pump();
        auto* mtj = new CMtjPage(port);
        delete mtj;
        delete jtf;
        // The dialog outlives the page that asked for it, so closing it here must not reach back
        // into the deleted page.
        CloseAll();
    }
}

}  // namespace
