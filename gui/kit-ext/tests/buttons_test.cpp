// The own push button, check box and radio box: when a pen fires them
// (act-on-press on and off, on them or beside them), their looks from the
// image strips and the drawn face, and their own messages.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <string>

using namespace guitest;

namespace {

const gal_pixel kParent = 0x0010, kBack = 0x4208, kDisabledBack = 0x8010, kText = 0xFFE0;
const int kId = 31;

enum Kind { PUSH, CHECK, RADIO };
const char* const kClass[] = {"vbasebutton", "vcheckbox", "vradiobox"};

class ButtonsOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        ASSERT_NE(nullptr, quorspec_mg_opts);
        m_main = makeCommandWindow(320, 160, kParent, &m_commands);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override
    {
        DestroyMainWindow(m_main);
        for (BITMAP& b : m_images)
            UnloadBitmap(&b);
    }
    HWND make(Kind kind, const char* caption, DWORD style, RECT rc, DWORD_PTR data = 0)
    {
        HWND h = CreateWindowEx(kClass[kind], caption, WS_VISIBLE | style, 0, kId, rc.left, rc.top, rc.right - rc.left,
                                rc.bottom - rc.top, m_main, data);
        EXPECT_NE(HWND_INVALID, h);
        SetWindowBkColor(h, kBack);
        SetWindowElementColorEx(h, BKC_CONTROL_DISABLED, kDisabledBack);
        SetWindowElementColorEx(h, FGC_CONTROL_NORMAL, kText);
        return h;
    }
    BITMAP* image(const char* name)
    {
        m_images.emplace_back();
        const std::string path = std::string(GUI_TEST_RES_DIR "/res/bitmaps/") + name;
        EXPECT_EQ(0, LoadBitmapFromFile(HDC_SCREEN, &m_images.back(), path.c_str()));
        return &m_images.back();
    }
    bool pen(const char* what, POINT p)
    {
        const std::string line = std::string(what) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
        return m_screen.input(line, what[0] == 'd' ? MSG_LBUTTONDOWN : MSG_LBUTTONUP);
    }
    int state(HWND h, int message)
    {
        int v = -1;
        SendMessage(h, message, 0, reinterpret_cast<LPARAM>(&v));
        return v;
    }
    CShot shot()
    {
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }

    CScreenSession m_screen{1, 320, 160};
    std::vector<SCommand> m_commands;
    std::list<BITMAP> m_images;
    HWND m_main = 0;
};

TEST_F(ButtonsOnScreen, APenFiresByTheActOnPressWordAndNeverToggles)
{
    // The controls at (10, 10): the push button 100 x 40; the boxes 200 x 30
    // with their 20 x 20 mark at (5, 5) and the caption right of x = 30.
    const POINT on[] = {{60, 30}, {25, 25}, {25, 25}};
    const POINT beside[] = {{250, 30}, {190, 25}, {190, 25}};  // off the push button; on a box, off mark and caption
    const struct {
        int actOnPress;
        bool downOn, upOn;
        int afterDown, afterUp, afterUpOffBox;  // commands so far; the last for a box released beside
    } rows[] = {
        {1, true, true, 1, 1, 1}, {1, true, false, 1, 1, 1}, {1, false, true, 0, 0, 0},
        {0, true, true, 0, 1, 1}, {0, true, false, 0, 1, 0}, {0, false, true, 0, 0, 0},
    };
    for (const auto& r : rows) {
        for (Kind kind : {PUSH, CHECK, RADIO}) {
            SCOPED_TRACE(std::string(kClass[kind]) + " act-on-press " + std::to_string(r.actOnPress) +
                         (r.downOn ? " down on" : " down beside") + (r.upOn ? ", up on" : ", up beside"));
            quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = r.actOnPress;
            HWND h = make(kind, "Caption", 0, kind == PUSH ? RECT{10, 10, 110, 50} : RECT{10, 10, 210, 40});
            shot();  // the first paint places mark and caption
            m_commands.clear();
            ASSERT_TRUE(pen("down", r.downOn ? on[kind] : beside[kind]));
            EXPECT_EQ(static_cast<size_t>(r.afterDown), m_commands.size());
            ASSERT_TRUE(pen("up", r.upOn ? on[kind] : beside[kind]));
            const int up = kind != PUSH && !r.upOn ? r.afterUpOffBox : r.afterUp;
            ASSERT_EQ(static_cast<size_t>(up), m_commands.size());
            for (const SCommand& c : m_commands)
                EXPECT_EQ((SCommand{kId, BN_CLICKED, h}), c);
            if (kind != PUSH) {
                EXPECT_EQ(0, state(h, VBTNM_GETCHECKED)) << "the owner sets the state";
            }
            DestroyWindow(h);
        }
    }
}

TEST_F(ButtonsOnScreen, BeforeTheFirstPaintOnlyTheOriginHits)
{
    quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 1;
    for (Kind kind : {CHECK, RADIO}) {
        SCOPED_TRACE(kClass[kind]);
        HWND h = CreateWindowEx(kClass[kind], "Caption", 0, 0, kId, 10, 10, 200, 30, m_main, 0);
        m_commands.clear();
        SendMessage(h, MSG_LBUTTONDOWN, 0, MAKELONG(1, 1));
        SendMessage(h, MSG_LBUTTONDOWN, 0, MAKELONG(10, 20));
        kit_test_pump();
        EXPECT_TRUE(m_commands.empty());
        SendMessage(h, MSG_LBUTTONDOWN, 0, MAKELONG(0, 0));
        kit_test_pump();
        EXPECT_EQ(1u, m_commands.size());
        DestroyWindow(h);
    }
}

TEST_F(ButtonsOnScreen, FaceStripColumnsByStateAndDisabledStrips)
{
    // A 4-cell strip (20 x 20 cells) and a 3-cell one (120 x 40 cells).
    BITMAP* four = image("MISC_LEDL_4states.png");
    BITMAP* three = image("RCTB_BUTTONGREEN_3states.png");
    VBUTTON_CREATEDATA fourData{four}, threeData{three};
    HWND h4 = make(PUSH, "", 0, RECT{10, 10, 30, 30}, reinterpret_cast<DWORD_PTR>(&fourData));
    HWND h3 = make(PUSH, "", VBTNS_3STATEIMAGE, RECT{10, 50, 130, 90}, reinterpret_cast<DWORD_PTR>(&threeData));
    CShot s = shot();
    EXPECT_EQ(0, countDiff(s, 10, 10, *four, 0, 0, 20, 20)) << "column 0: not pushed, not active";
    EXPECT_EQ(0, countDiff(s, 10, 50, *three, 0, 0, 120, 40));
    SendMessage(h4, VBTNM_SETPUSHED, 0, 1);
    InvalidateRect(h4, nullptr, TRUE);
    SetFocusChild(h3);
    s = shot();
    EXPECT_EQ(0, countDiff(s, 10, 10, *four, 20, 0, 20, 20)) << "column 1: pushed";
    EXPECT_EQ(0, countDiff(s, 10, 50, *three, 240, 0, 120, 40)) << "column 2: active";
    for (HWND h : {h3, h4}) {
        EnableWindow(h, FALSE);
        InvalidateRect(h, nullptr, TRUE);
    }
    s = shot();
    EXPECT_EQ(0, countDiff(s, 10, 10, *four, 60, 0, 20, 20)) << "column 3: disabled";
    EXPECT_EQ(0, s.countOther(RECT{10, 50, 130, 90}, rgbOf(kDisabledBack))) << "no face of a 3-cell strip";
    BITMAP* seen = nullptr;
    SendMessage(h3, VBTNM_GETIMAGE, reinterpret_cast<WPARAM>(&seen), 0);
    EXPECT_EQ(three, seen);
}

TEST_F(ButtonsOnScreen, LatchedKeepsItsLookUnlatchedFollowsThePen)
{
    BITMAP* four = image("MISC_LEDL_4states.png");
    VBUTTON_CREATEDATA data{four};
    quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 0;
    const POINT at{20, 20};
    for (bool latched : {true, false}) {
        SCOPED_TRACE(latched ? "latched" : "unlatched");
        HWND h = make(PUSH, "", latched ? VBTNS_LATCHED : 0, RECT{10, 10, 30, 30}, reinterpret_cast<DWORD_PTR>(&data));
        if (latched)
            SendMessage(h, VBTNM_SETPUSHED, 0, 1);
        const int pushedColumn = 20;  // column 1: pushed, not active
        ASSERT_TRUE(pen("down", at));
        EXPECT_EQ(1, state(h, VBTNM_GETPUSHED));
        EXPECT_EQ(0, countDiff(shot(), 10, 10, *four, pushedColumn, 0, 20, 20));
        ASSERT_TRUE(pen("up", at));
        EXPECT_EQ(latched ? 1 : 0, state(h, VBTNM_GETPUSHED));
        EXPECT_EQ(0, countDiff(shot(), 10, 10, *four, latched ? pushedColumn : 0, 0, 20, 20));
        // Focus loss while the pen is down.
        SetFocusChild(h);
        ASSERT_TRUE(pen("down", at));
        SetNullFocus(m_main);
        EXPECT_EQ(latched ? 1 : 0, state(h, VBTNM_GETPUSHED));
        EXPECT_EQ(0, countDiff(shot(), 10, 10, *four, latched ? pushedColumn : 0, 0, 20, 20));
        ASSERT_TRUE(pen("up", at));
        DestroyWindow(h);
    }
}

TEST_F(ButtonsOnScreen, ClickIsSynchronousOnlyForThePushButton)
{
    quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 0;
    HWND push = make(PUSH, "Push", 0, RECT{10, 10, 110, 50});
    HWND check = make(CHECK, "Check", 0, RECT{10, 60, 210, 90});
    shot();
    for (HWND h : {push, check}) {
        SCOPED_TRACE(h == push ? "push" : "check");
        m_commands.clear();
        kit_test_trace_start();
        EXPECT_EQ(0, SendMessage(h, VBTNM_CLICK, 0, 0));
        kit_test_trace_stop();
        const size_t pens = traced({MSG_LBUTTONDOWN, MSG_LBUTTONUP}, h).size();
        EXPECT_EQ(h == push ? 2u : 0u, pens);
        kit_test_pump();
        EXPECT_EQ(std::vector<SCommand>{(SCommand{kId, BN_CLICKED, h})}, m_commands);
    }
}

TEST_F(ButtonsOnScreen, TheMarkShowsTheCheckedRowAndTheFocusFrame)
{
    const BITMAP* states = GetStockBitmap("checkbox_states", -1, -1);
    ASSERT_NE(nullptr, states);
    HWND check = make(CHECK, "Check", 0, RECT{10, 10, 210, 40});
    HWND radio = make(RADIO, "Radio", 0, RECT{10, 50, 210, 80});
    EXPECT_EQ(0, SendMessage(check, VBTNM_SETCHECKED, 0, 5));
    EXPECT_EQ(1, state(check, VBTNM_GETCHECKED));
    SendMessage(radio, VBTNM_SETCHECKED, 0, 1);
    SetFocusChild(check);
    CShot s = shot();
    EXPECT_EQ(0, countDiff(s, 15, 15, *states, 2 * 20, 20, 20, 20)) << "focused, checked";
    const BITMAP* radios = GetStockBitmap("radiobox_states", -1, -1);
    EXPECT_EQ(0, countDiff(s, 15, 55, *radios, 0, 20, 20, 20)) << "normal, checked";
    // The focus frame: dotted, two pixels thick, 2 pixels inside the caption's
    // box (its measured text widened by 3).
    HDC dc = makeMemDc(10, 10, 0);
    SelectFont(dc, GetWindowFont(check));
    RECT text{30, 0, 200, 30};
    DrawText(dc, "Check", -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_CALCRECT);
    DeleteMemDC(dc);
    const int left = 10 + text.left - 3 + 2, top = 10 + text.top - 3 + 2;
    EXPECT_EQ(rgbOf(PIXEL_black), s.at(left, top));
    EXPECT_EQ(rgbOf(PIXEL_black), s.at(left, top + 1));
    EXPECT_EQ(rgbOf(GetVCtrlBkColor(check, 0)), s.at(left + 3, top)) << "dotted, on the active background";
    EXPECT_EQ(0, s.countOther(RECT{10, 50, 210, 51}, rgbOf(kBack))) << "the unfocused radio box has none";
}

// The drawn face: 16.16 fixed-point steps from the centre row to the edges.
SRgb faceColour(const int c0[3], const int c1[3], int span, int k)
{
    uint8_t v[3];
    for (int i = 0; i < 3; ++i) {
        const int32_t step = static_cast<int32_t>(std::lround((c1[i] - c0[i]) * 65536.0 / span));
        v[i] = static_cast<uint8_t>((c0[i] * 65536 + k * step) >> 16);
    }
    return rgbOf(static_cast<uint16_t>((v[0] >> 3) << 11 | (v[1] >> 2) << 5 | (v[2] >> 3)));
}

TEST_F(ButtonsOnScreen, TheDrawnFaceFollowsTheGradient)
{
    HWND h = make(PUSH, "", 0, RECT{10, 10, 110, 50});
    const int normalC0[3] = {255, 255, 255}, normalC1[3] = {85, 85, 85};
    const int pushedC0[3] = {152, 180, 255}, pushedC1[3] = {221, 221, 221};
    for (bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "pushed" : "normal");
        SendMessage(h, VBTNM_SETPUSHED, 0, pushed ? 1 : 0);
        InvalidateRect(h, nullptr, TRUE);
        CShot s = shot();
        const int* c0 = pushed ? pushedC0 : normalC0;
        const int* c1 = pushed ? pushedC1 : normalC1;
        const int span = pushed ? 20 : 40;
        // Rows of the 40 px face at its middle column: 20 up to 2 and 21 to 37
        // count steps from the centre; rows 1 and 38 take one more.
        for (int y = 1; y < 39; ++y) {
            int k = y <= 20 ? 20 - y : y - 21;
            if (y == 1)
                k = 19;
            if (y == 38)
                k = 17;
            SCOPED_TRACE(y);
            EXPECT_EQ(faceColour(c0, c1, span, k), s.at(60, 10 + y));
        }
        EXPECT_EQ(rgbOf(PIXEL_black), s.at(60, 10)) << "the border";
        EXPECT_EQ(rgbOf(PIXEL_black), s.at(60, 49));
        EXPECT_EQ(rgbOf(PIXEL_black), s.at(10, 30));
        EXPECT_EQ(rgbOf(PIXEL_black), s.at(109, 30));
        EXPECT_EQ(rgbOf(kBack), s.at(10, 10)) << "a cut corner";
    }
}

}  // namespace
