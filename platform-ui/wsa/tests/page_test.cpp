// The analyser page headless on the kit's memory screen: its layout and axis
// per band, the band change and its restart, the view commands and the tool
// box, the inspector's readouts from a prepared store, and the dialogs of the
// engine's records and of a missing engine.
#include "platform-ui/wsa/KestaWSAEngine.h"
#include "platform-ui/wsa/tests/support/WsaPageTest.h"
#include "platform-ui/wsa/tests/support/WsaRecords.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/CToolBox.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace wsatest;

const char* wsatest::wsaEngineBinary()
{
    return WSA_ENGINE_BIN;
}

const char* wsatest::wsaToolRecorder()
{
    return WSA_TOOL_RECORDER;
}

namespace {

// A sample record with bin `bin` at `dbm` and every other bin at -90.
wsa::SRecord sweep(int bin, int32_t dbm)
{
    // The values pass through the wire form and the decoder, so a test gets the record as decoding
    // yields it. The bin indexes the vector unchecked and has to lie within 0 to 422.
    std::vector<int32_t> v(423, -90);
    v[static_cast<size_t>(bin)] = dbm;
    const auto bytes = recordBytes(101, 423, v);
    wsa::SRecord rec{};
    wsa::decodeRecord(bytes.data(), &rec);
    return rec;
}

class WsaPage : public WsaPageTest {
protected:
    void prepare() override
    {
        // The mode is chosen before the base step so that it is already set when that step runs.
        // With a silent engine the store holds just what a test puts into it.
        m_mode = "silent";
        WsaPageTest::prepare();
    }
    // Dispatches until `done`, at most 5 s.
    template <class F>
    bool waitFor(F done)
    {
        // 250 rounds of 20 ms make up the 5 s. The condition is evaluated once more after the
        // loop, so it has to stay true once it has been true; a maintain step inside it runs that
        // one extra time as well.
        for (int i = 0; i < 250 && !done(); ++i) {
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return done();
    }
};

TEST_F(WsaPage, EachBandHasItsLayoutAndAxis)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    ASSERT_TRUE(p->withEngine());
    // At 2.4 GHz the view is 473 - 50 = 423 px wide, one pixel a bin, for 90 MHz. A label every 10
    // MHz therefore falls every 423 / 9 = 47 px. At 5 GHz the width is 455 px, seven steps of 65.
    struct Case {
        int band;
        int right, hstep;
        std::string labels;
    } cases[] = {{0, 473, 47, "2410 2420 2430 2440 2450 2460 2470 2480"},
                 {1, 505, 65, "5260 5360 5460 5560 5660 5760"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        // The page opens at 2.4 GHz, so the first case checks it untouched and the second gets
        // there by the band command. The order of the cases matters.
        if (c.band == 1)
            p->onCommand(CKestaWSA::IDC_BAND5, 0, nullptr);
        settle();
        EXPECT_EQ(c.band, s_band);
        // The rectangles come in the order main, upper, middle, lower, panel. The three stacked
        // views are 100 px high with 22 px between them (124 to 146, 246 to 268), and the panel is
        // the same in both bands.
        const RECT expected[] = {{50, 24, c.right, 324},
                                 {50, 24, c.right, 124},
                                 {50, 146, c.right, 246},
                                 {50, 268, c.right, 368},
                                 {508, 24, 656, 324}};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(expected[i].left, p->viewRect(i).left);
            EXPECT_EQ(expected[i].top, p->viewRect(i).top);
            EXPECT_EQ(expected[i].right, p->viewRect(i).right);
            EXPECT_EQ(expected[i].bottom, p->viewRect(i).bottom);
        }
        EXPECT_EQ(c.hstep, p->hstep());
        EXPECT_EQ(c.labels, p->frequencyLabels());
    }
}

TEST_F(WsaPage, TheOtherBandRestartsTheEngineAndTheSameBandDoesNot)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    // A restart shows in three places: an entry in m_pauses, a new process id and a further line
    // in the engine's log.
    const pid_t first = wsaEnginePid();
    p->onCommand(CKestaWSA::IDC_BAND24, 0, nullptr);
    EXPECT_TRUE(m_pauses.empty()) << "2.4 GHz again: no restart";
    EXPECT_EQ(first, wsaEnginePid());
    EXPECT_FALSE(infoDialog());

    // A record in the store and the spectral view give the band change something to undo. Without
    // them the checks for an empty store and the combined view would pass on a freshly opened page
    // as well.
    wsa::SRecord rec = sweep(5, -40);
    p->store().sampleStep(rec);
    p->procSpectral();
    p->onCommand(CKestaWSA::IDC_BAND5, 0, nullptr);
    EXPECT_EQ(std::vector<int>{5000}, m_pauses);
    EXPECT_EQ(1, s_band);
    EXPECT_EQ(1, p->getChildChecked(CKestaWSA::IDC_BAND5));
    EXPECT_EQ(0, p->getChildChecked(CKestaWSA::IDC_BAND24));
    EXPECT_TRUE(p->withEngine());
    EXPECT_NE(first, wsaEnginePid());
    EXPECT_EQ("wsa_raw\nwsa_raw -r 2\n", file("/engine.log"));
    std::string title, text;
    // The owner starts as the page itself, so the inequality below holds only if infoDialog has
    // really written another owner.
    CWnd* owner = p;
    ASSERT_TRUE(infoDialog(&title, &text, &owner));
    EXPECT_EQ("Configuring", title);
    EXPECT_EQ("\n\nConfigured!", text);
    EXPECT_NE(static_cast<CWnd*>(p), owner) << "not the page's";
    EXPECT_EQ(0, p->store().recordCount()) << "the data reset";
    EXPECT_EQ(-100, p->store().floorDbm());
    EXPECT_TRUE(p->planar() && p->topographic() && !p->spectral()) << "back to the combined view";

    p->setChildChecked(CKestaWSA::IDC_BAND5, 0);  // the kit's own turn on a tap
    p->onCommand(CKestaWSA::IDC_BAND5, 0, nullptr);
    EXPECT_EQ(1u, m_pauses.size()) << "5 GHz again: no restart";
    EXPECT_EQ(1, p->getChildChecked(CKestaWSA::IDC_BAND5)) << "and still checked";
    p->onCommand(CKestaWSA::IDC_BAND24, 0, nullptr);
    EXPECT_EQ(2u, m_pauses.size());
    EXPECT_EQ(0, s_band);
    EXPECT_EQ("wsa_raw\nwsa_raw -r 2\nwsa_raw\n", file("/engine.log"));
}

TEST_F(WsaPage, ViewCommandsSelectTheViewsAndLeaveThreeTools)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    struct Case {
        int id;
        bool planar, topo, spectral;
        // The grid has ten rows either way: 30 px in a single view 300 px high, 10 px in the
        // combined views of 100 px. Both commands for the combined view follow a single view, so
        // each has a change to make.
        int vstep;
    } cases[] = {{30507, true, false, false, 30}, {30506, false, true, false, 30}, {30505, false, false, true, 30},
                 {30501, true, true, false, 10},  {30505, false, false, true, 30}, {30508, true, true, false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        p->onCommand(static_cast<unsigned>(c.id), 0, nullptr);
        EXPECT_EQ(c.planar, p->planar());
        EXPECT_EQ(c.topo, p->topographic());
        EXPECT_EQ(c.spectral, p->spectral());
        EXPECT_EQ(c.vstep, p->vstep());
        CToolBox* box = m_frame->getToolBox();
        ASSERT_NE(nullptr, box);
        for (int id : {30501, 30507, 30506})
            EXPECT_TRUE(shown(box, id)) << id;
        for (int id : {30505, 30502, 30503, 30504})
            EXPECT_FALSE(shown(box, id)) << id;
    }
    // The last case left the combined view on. Had this command been obeyed, the topographic view
    // would be gone.
    p->onCommand(30507, 1, nullptr);
    EXPECT_TRUE(p->planar() && p->topographic()) << "a command acts only on a click";
}

TEST_F(WsaPage, SideModesSwitchTheInspectorAndTheBandPanel)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    pump();
    EXPECT_TRUE(shown(p, CKestaWSA::IDC_BAND24));
    p->onCommand(30502, 0, nullptr);
    EXPECT_FALSE(p->inspector());
    for (int id : {CKestaWSA::IDC_SELECT, CKestaWSA::IDC_BAND24, CKestaWSA::IDC_BAND5})
        EXPECT_FALSE(shown(p, id)) << id;
    // The same point gives a readout in the prepared-store test below, so the empty line comes
    // from the inspector being off and not from a miss.
    p->onLeftButtonDown(0, 150, 74);
    EXPECT_STREQ("", p->inspectorLine(0)) << "no readout with the inspector off";
    p->onCommand(30504, 0, nullptr);
    for (int id : {CKestaWSA::IDC_SELECT, CKestaWSA::IDC_BAND24, CKestaWSA::IDC_BAND5})
        EXPECT_TRUE(shown(p, id)) << id;
    p->onCommand(30503, 0, nullptr);
    EXPECT_TRUE(p->inspector());
    char nav[128] = {};
    EXPECT_EQ(1, p->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Home -> Tools -> WiFi Spectrum Analyzer", nav);
}

TEST_F(WsaPage, TheInspectorReadsThePreparedStore)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    CKestaWSAStore& s = p->store();
    const int bin = 100;
    // There is no socket to read from, so this call brings no record; it moves the store on by one
    // second. The four sweeps that follow belong to second 1, the one after the next call to
    // second 2.
    s.receive(wsaEngineReader(), -1, nullptr);  // second 1
    for (int32_t dbm : {-70, -50, -109, -109}) {
        wsa::SRecord rec = sweep(bin, dbm);
        s.sampleStep(rec);
    }
    s.receive(wsaEngineReader(), -1, nullptr);  // second 2
    wsa::SRecord last = sweep(bin, -44);
    s.sampleStep(last);
    // Bin 100 now holds five readings. Their average is 382 / 5 = 76 in whole numbers, the maximum
    // is -44, and two of the five are at -109, which gives the density of 40.00.
    const int count = 5, sum = 70 + 50 + 109 + 109 + 44;

    // Frequency of x in a view from `left` to 473: 2400 + 90 (x - left) / 423.
    const int x = 50 + bin, f = 2400 + 90 * bin / 423;
    const std::string freq = "Frequency :  " + std::to_string(f);
    struct Case {
        int view;  // command
        int y;
        std::vector<std::string> lines;
    } cases[] = {
        // Upper view 24..124: -10 - 100 (y - 24) / 100 dBm.
        {30501, 74, {freq, "Current :  -60", "Average :  -" + std::to_string(sum / count), "Maximum :  -44"}},
        // Middle view 146..246: the floor's edge reads level 109.
        {30501, 245, {freq, "Amplitude :  -109", "Density :  40.00", ""}},
        {30501, 196, {freq, "Amplitude :  -60", "Density :  0.00", ""}},
        // Main view 24..324 holding the spectral view: second 2 near the top, 1 near the bottom.
        {30505, 25, {freq, "Amplitude :  -44", "Time :  0:0:2", ""}},
        {30505, 323, {freq, "Amplitude :  -109", "Time :  0:0:1", ""}},
        {30506, 174, {freq, "Amplitude :  -60", "Density :  0.00", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + " y " + std::to_string(c.y));
        p->onCommand(static_cast<unsigned>(c.view), 0, nullptr);
        p->onLeftButtonDown(0, x, c.y);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.lines[static_cast<size_t>(i)], p->inspectorLine(i)) << i;
    }
}

TEST_F(WsaPage, ATouchOnABorderGivesNoReadout)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    struct Case {
        // The points lie on the edges of the views, in the gap between the middle and lower view
        // (y 260) and in the side panel (x 600). None of them counts as inside a view.
        int view, x, y;
    } cases[] = {{30501, 50, 74},   {30501, 473, 74},  {30501, 150, 24},  {30501, 150, 124}, {30501, 150, 146},
                 {30501, 150, 246}, {30501, 150, 260}, {30507, 150, 324}, {30507, 600, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        p->onCommand(static_cast<unsigned>(c.view), 0, nullptr);
        p->onLeftButtonDown(0, c.x, c.y);
        EXPECT_STREQ("", p->inspectorLine(0));
    }
    // This touch comes last because the loop expects an empty readout throughout. The view is
    // still the planar one of the last case, and the point is one pixel inside its top left
    // corner.
    p->onLeftButtonDown(0, 51, 25);
    EXPECT_STRNE("", p->inspectorLine(0)) << "just inside";
    EXPECT_STREQ("Average :  -0", p->inspectorLine(2)) << "no record held";
}

// With the stand-in sending its sweeps.
class WsaPageLive : public WsaPage {
protected:
    // This skips the step of WsaPage, which would silence the engine, and goes straight to the
    // base fixture.
    void prepare() override { WsaPageTest::prepare(); }
};

TEST_F(WsaPageLive, AnAdapterRecordShowsItsDialogOwnedByThePageAndOkLeavesIt)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    ASSERT_TRUE(p->withEngine());
    struct Case {
        int signal;
        const char* title;
        const char* text;
    } cases[] = {
        {SIGUSR1, "Information",
         "\n\nUSB operation error\n     Please make sure your WiFi SA USB is properly connected to the unit ..."},
        {SIGUSR2, "Error",
         "\n\nNo WiFi SA USB is detected\n     Please make sure your WiFi SA USB is properly connected to the "
         "unit..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_EQ(0, kill(wsaEnginePid(), c.signal));
        std::string title, text;
        CWnd* owner = nullptr;
        ASSERT_TRUE(waitFor([&] {
            // The page is looked up again in each round instead of using p, so a page that has
            // closed is not called.
            if (page())
                page()->onMaintain(0);
            return infoDialog(&title, &text, &owner);
        }));
        EXPECT_EQ(c.title, title);
        EXPECT_EQ(c.text, text);
        EXPECT_EQ(static_cast<CWnd*>(p), owner);
        // Result 0 is a dialog that timed out; it also clears the way for the second one. The
        // second dialog stays open and is closed with OK after the loop, which takes the page with
        // it, so p is not used from there on.
        if (c.signal == SIGUSR1) {
            m_frame->closePopupDialog(CKestaWSA::IDD_INFO, 0);
            settle();
            EXPECT_EQ(p, page()) << "a dialog that times out leaves the page";
        }
    }
    m_frame->closePopupDialog(CKestaWSA::IDD_INFO, 1);
    settle();
    EXPECT_EQ(nullptr, page()) << "OK closed the page";
    EXPECT_EQ(0, wsaEnginePid()) << "and stopped the engine";
}

TEST_F(WsaPage, TheRecordingTimeDialogClosesItselfAndOkKeepsThePage)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    // These calls stop one second short of the hour, so no dialog may be up yet. The maintain step
    // supplies second 3600, which brings the dialog and starts the count again at 1.
    for (int s = 0; s < 3599; ++s)
        p->store().receive(wsaEngineReader(), -1, nullptr);
    EXPECT_FALSE(infoDialog());
    p->onMaintain(0);
    EXPECT_EQ(1, p->store().seconds());
    std::string title, text;
    CWnd* owner = p;
    ASSERT_TRUE(infoDialog(&title, &text, &owner));
    EXPECT_EQ("Information", title);
    EXPECT_EQ("\n\n Reach the max recording time.", text);
    // The owner decides what OK does: the adapter dialog belongs to the page and closes it, while
    // this one belongs to another window and leaves the page open.
    EXPECT_NE(static_cast<CWnd*>(p), owner);
    m_frame->closePopupDialog(CKestaWSA::IDD_INFO, 1);
    settle();
    EXPECT_EQ(p, page());
}

class WsaPageWithoutEngine : public WsaPage {
protected:
    void prepare() override
    {
        // The base step runs first, so whatever it sets, the absent mode and the short wait are
        // what remains in force afterwards.
        WsaPage::prepare();
        setenv("WSA_ENGINE_MODE", "absent", 1);
        wsaEngineSettings().connectWaitMs = 300;
    }
};

TEST_F(WsaPageWithoutEngine, NoConnectionInTimeShowsTheErrorAndAnEmptyPage)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    EXPECT_FALSE(p->withEngine());
    EXPECT_EQ(0, wsaEnginePid());
    std::string title, text;
    ASSERT_TRUE(infoDialog(&title, &text));
    EXPECT_EQ("Error", title);
    p->onMaintain(0);
    EXPECT_EQ(0, p->store().recordCount());
    m_frame->closePopupDialog(CKestaWSA::IDD_INFO, 1);
    settle();
    EXPECT_EQ(p, page()) << "the program goes on with the page";
}

}  // namespace

namespace {

TEST_F(WsaPageLive, SweepsArriveThroughTheMaintainStepInEachBand)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    for (int band : {0, 1}) {
        SCOPED_TRACE(band);
        // The band change empties the store, so the wait below ends on a record of the new band
        // and not on one left from 2.4 GHz.
        if (band == 1)
            p->onCommand(CKestaWSA::IDC_BAND5, 0, nullptr);
        ASSERT_TRUE(waitFor([&] {
            p->onMaintain(0);
            return p->store().recordCount() > 0;
        }));
        EXPECT_EQ(423, p->store().maxHold().count) << "one bin a word, or a pair of words at 5 GHz";
        const wsa::SRecord& last = p->store().ring(p->store().latestSlot());
        for (int i = 1; i < 423; ++i) {
            ASSERT_GE(last.v[i], p->store().floorDbm()) << i;
            ASSERT_LE(last.v[i], p->store().ceilingDbm()) << i;
        }
    }
}

}  // namespace

namespace {

// Pixels of the page's window in `rc` (inclusive) of colour `c`.
int countOf(CKestaWSA* p, const RECT& rc, gal_pixel c)
{
    CDC dc(p, 0);
    int n = 0;
    for (int y = rc.top; y <= rc.bottom; ++y)
        for (int x = rc.left; x <= rc.right; ++x)
            n += GetPixel(dc.getClientDC(), x, y) == c ? 1 : 0;
    return n;
}

TEST_F(WsaPageLive, SweepsFillTheCombinedViewAndATraceToggleRepaintsItOnce)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    settle();
    ASSERT_TRUE(waitFor([&] {
        p->onMaintain(0);
        return p->store().recordCount() >= 3;
    }));
    const RECT planar = p->viewRect(1), topo = p->viewRect(2);
    EXPECT_GT(countOf(p, planar, PIXEL_yellow), 100) << "the current trace";
    EXPECT_GT(countOf(p, planar, PIXEL_green), 100) << "the average bars";
    int densities = 0;
    // Four entries spread over the colour table are summed, so the test does not depend on how the
    // live sweeps divide among the densities.
    for (int i : {0, 60, 120, 239})
        densities += countOf(p, topo, p->views().colour(i));
    EXPECT_GT(densities, 100) << "the density colours";

    // Current off: the planar view is repainted whole by the next sample
    // record, then updated again bin by bin.
    p->onCommand(CKestaWSA::IDC_CURRENT_BTN, 0, nullptr);
    EXPECT_TRUE(p->viewState().planarRefresh);
    // The count is taken after the toggle, so the wait ends on a sample record that came later,
    // the one that has to clear the refresh flag. The wait's extra maintain step may bring a
    // further record, and that must not draw the trace again.
    const int records = p->store().recordCount();
    ASSERT_TRUE(waitFor([&] {
        p->onMaintain(0);
        return p->store().recordCount() > records;
    }));
    EXPECT_FALSE(p->viewState().planarRefresh);
    EXPECT_EQ(0, countOf(p, planar, PIXEL_yellow)) << "no current trace left";
    EXPECT_GT(countOf(p, planar, PIXEL_blue), 100) << "the max-hold bars of the whole repaint";
}

}  // namespace

namespace {

// Waterfall pixels (colour entries 1 to 239) left of the spectral legend.
int waterfallPixels(CKestaWSA* p, const RECT& rc)
{
    // The legend is 240 px wide and centred, and it uses the same colours as the data. At 2.4 GHz
    // it begins at 50 + 183 / 2 = 141, so stopping there keeps it out of the count.
    const int x0 = rc.left + (rc.right - rc.left - 240) / 2;
    std::vector<gal_pixel> colours;
    for (int i = 1; i < 240; ++i)
        colours.push_back(p->views().colour(i));
    CDC dc(p, 0);
    int n = 0;
    for (int y = rc.top + 1; y < rc.bottom; ++y)
        for (int x = rc.left + 1; x < x0; ++x) {
            const gal_pixel c = GetPixel(dc.getClientDC(), x, y);
            n += std::find(colours.begin(), colours.end(), c) != colours.end() ? 1 : 0;
        }
    return n;
}

TEST_F(WsaPage, SpectralShowsTheOneMinuteFormThenTheWaterfall)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    p->onCommand(30505, 0, nullptr);
    settle();
    ASSERT_TRUE(p->spectral());
    const RECT rc = p->viewRect(0);
    wsa::CRecordReader none;
    // One fixture sweep a second, as the receive step takes them.
    auto second = [&] {
        p->store().receive(none, -1, nullptr);
        // Bin 200 lies to the right of the column where waterfallPixels stops, so what that
        // function counts are the bins at -90.
        wsa::SRecord rec = sweep(200, -30);
        p->store().sampleStep(rec);
        CDC dc(p, 0);
        p->onMaintain_SpectralView(&dc, 0, 0, 0, 0);
    };
    for (int s = 1; s <= 4; ++s)
        second();
    EXPECT_GT(waterfallPixels(p, rc), 50) << "the one-minute form";
    EXPECT_STREQ("sec 1 2", p->views().timeLabels());
    // Up to here the view had the one-minute form with labels a second apart. At 61 s it has to
    // change to the waterfall, whose labels are 20 s apart.
    while (p->store().seconds() < 61)
        second();
    EXPECT_STREQ("sec 20 40", p->views().timeLabels()) << "the waterfall at 61 s";
    second();
    CDC dc(p, 0);
    // The store is at 62 s, an even second, so the unforced call returns 3. The forced call after
    // it returns 0 at the same second.
    EXPECT_EQ(3, p->draw_waterfall(&dc, false)) << "62 s: an odd second only";
    EXPECT_EQ(0, p->draw_waterfall(&dc, true));
    EXPECT_GT(waterfallPixels(p, rc), 50) << "the waterfall";
    // Bins start one pixel inside the left border, which puts bin 100 at x 151. The oldest second
    // is in the row just above the bottom border, y 323.
    const int x = rc.left + 1 + 100, y = rc.bottom - 1;
    EXPECT_EQ(p->views().colour(wsa::amplitudeColour(-90, 110, 100)), GetPixel(dc.getClientDC(), x, y))
        << "bin 100 of second 1 in the bottom row";
}

}  // namespace
