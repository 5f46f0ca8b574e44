// The demo end to end: the program on a frame buffer of its own shows the
// page of the own controls (or the frame with its dialogs), writes the
// screenshot and ends by itself (--once); tapped, it opens its page of tabs
// and keyboards, where an IPv4 text is corrected and accepted.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace guitest;

namespace {

// The demo on a frame buffer of its own, ended by itself: its screenshot.
class Demo : public ::testing::Test {
protected:
    void run(const std::vector<std::string>& extra, CShot* shot)
    {
        qvfb::test::SChildConfig c;
        c.app = 9;
        c.width = 800;
        c.height = 460;
        qvfb::test::CQvfbChild qvfb(c);
        ASSERT_TRUE(qvfb.WaitUp());
        CRunRoot run("qvfb", c.display);
        // Images come from <root>/usr/local/share/res/bitmaps.
        const std::string root = run.file("root");
        for (const char* d : {"", "/usr", "/usr/local", "/usr/local/share"})
            mkdir((root + d).c_str(), 0700);
        ASSERT_EQ(0, symlink(GUI_TEST_RES_DIR "/res", (root + "/usr/local/share/res").c_str()));
        const std::string path = run.file("demo.png");
        std::vector<std::string> args = {UI_DEMO_PROGRAM, "--appindex", "9",      "--runroot", run.path(),
                                         "--root",        root,         "--shot", path};
        if (!m_steps)
            args.push_back("--once");
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        pid_t pid = -1;
        ASSERT_EQ(0, posix_spawn(&pid, UI_DEMO_PROGRAM, nullptr, nullptr, argv.data(), environ));
        if (m_steps) {
            // Running on: the page is up once its screenshot is written.
            EXPECT_TRUE(until([&] { return exists(path); }));
            m_steps(qvfb);
            kill(pid, SIGTERM);
        }
        EXPECT_EQ(0, waitFor(pid));
        ASSERT_TRUE(readPng(path, shot));
        ASSERT_EQ(800u, shot->width);
    }
    // Polls the condition for up to 10 s.
    static bool until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // The frame buffer's screen now.
    static bool dump(qvfb::test::CQvfbChild& qvfb, CShot* shot)
    {
        static int n = 0;
        const std::string path = qvfb.TempFile("now" + std::to_string(++n) + ".png");
        return qvfb.Control("dump " + path) && until([&] { return exists(path); }) && readPng(path, shot);
    }
    // Taps, then waits until the screen shows what `shown` looks for.
    static bool tapUntil(qvfb::test::CQvfbChild& qvfb, int x, int y, const std::function<bool(const CShot&)>& shown)
    {
        if (!qvfb.Control("tap " + std::to_string(x) + " " + std::to_string(y)))
            return false;
        CShot s;
        return until([&] { return dump(qvfb, &s) && shown(s); });
    }
    // Steps run against the running demo instead of --once.
    std::function<void(qvfb::test::CQvfbChild&)> m_steps;
};

// A generated image, as the screen shows it.
struct CImage {
    explicit CImage(const std::string& file) { EXPECT_TRUE(readPng(GUI_TEST_RES_DIR "/" + file, &png)) << file; }
    SRgb at(int x, int y) const
    {
        const SRgb c = png.at(x, y);
        return rgbOf(static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3)));
    }
    // Pixels of the screen's w x h box at (x, y) unlike the image's at (xo, yo).
    int diff(const CShot& s, int x, int y, int xo, int yo, int w, int h) const
    {
        int n = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                n += s.at(x + i, y + j) == at(xo + i, yo + j) ? 0 : 1;
        return n;
    }
    CShot png;
};

TEST_F(Demo, ShowsThePageOfTheOwnControls)
{
    CShot s;
    run({}, &s);
    // The page fills the frame below its 60 px top. A page is a tab control
    // with a thin frame on its top, right and bottom sides only (the menu
    // entry's place is at its left), so its controls are in page coordinates
    // from (x0, y0) = (0, 61).
    const int x0 = 0, y0 = 61;
    const SRgb frame = s.at(x0 + 5, y0 - 1), inside = s.at(x0 + 5, y0 + 39);
    EXPECT_FALSE(frame == inside);
    EXPECT_EQ(inside, s.at(x0, y0 + 39)) << "no line on the left";
    EXPECT_EQ(frame, s.at(799, y0 + 39)) << "the right side";
    EXPECT_EQ(frame, s.at(x0 + 5, 459)) << "the bottom side";
    // LEDs in states 0 to 5, 24 px apart by 56, between their flashes.
    CImage leds("res/bitmaps/MISC_LEDL_4states.png");
    const int icon[6] = {0, 0, 1, 2, 1, 0};
    for (int state = 0; state < 6; ++state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(0, leds.diff(s, x0 + 10 + 56 * state + 2, y0 + 140 + 2, 20 * icon[state], 0, 20, 20));
    }
    // Labels: blue on light white, in each corner of their box.
    const RECT leftTop{x0 + 10, y0 + 10, x0 + 120, y0 + 46}, rightBottom{x0 + 238, y0 + 90, x0 + 348, y0 + 126};
    const RECT a = inkBox(s, leftTop, rgbOf(PIXEL_blue)), b = inkBox(s, rightBottom, rgbOf(PIXEL_blue));
    EXPECT_LT(a.left, leftTop.left + 4);
    EXPECT_LT(a.top, leftTop.top + 6);
    EXPECT_GT(b.right, rightBottom.right - 4);
    EXPECT_GT(b.bottom, rightBottom.bottom - 6);
    EXPECT_EQ(rgbOf(PIXEL_lightwhite), s.at(x0 + 60, y0 + 40));
    // The boxes (marks 5 px inside): the check box unchecked, the first
    // radio box checked.
    CImage checks("kit/checkbox_states.png"), radios("kit/radiobox_states.png");
    EXPECT_EQ(0, checks.diff(s, x0 + 645, y0 + 115, 0, 0, 20, 20));
    EXPECT_EQ(0, radios.diff(s, x0 + 645, y0 + 150, 0, 20, 20, 20));
    EXPECT_EQ(0, radios.diff(s, x0 + 645, y0 + 185, 0, 0, 20, 20));
    // The face strip of the image button, left of its caption.
    CImage face("res/bitmaps/RCTB_BUTTONGREEN_3states.png");
    EXPECT_EQ(0, face.diff(s, x0 + 640, y0 + 60, 0, 0, 20, 40));
    // The skin button's red tab, the blue blocks of the stepped bar.
    EXPECT_EQ(rgbOf(0xF800), s.at(x0 + 10 + 40, y0 + 200 + 4));
    const int blue = 260 - s.countOther(RECT{x0 + 360, y0 + 302, x0 + 620, y0 + 303}, rgbOf(PIXEL_blue));
    EXPECT_GT(blue, 10);
}

TEST_F(Demo, ShowsTheFormPage)
{
    CShot s;
    run({"--form"}, &s);
    const int x0 = 0, y0 = 61;
    // The combo box with its first item and the arrow, in black on white.
    EXPECT_GT(s.countOther(RECT{x0 + 220, y0 + 10, x0 + 440, y0 + 40}, rgbOf(65535)), 20) << "its text";
    EXPECT_GT(s.countOther(RECT{x0 + 440, y0 + 15, x0 + 460, y0 + 35}, rgbOf(65535)), 20) << "its arrow";
    // The clock shows a frame of its strip (the frames are solid colours
    // with a darker border): not the page's background.
    EXPECT_FALSE(s.at(x0 + 5, y0 + 125) == s.at(x0 + 245, y0 + 125));
    // The track bar's thumb at 40 of 0 to 100 on a 290-pixel travel.
    const int thumb = x0 + 220 + 40 * 290 / 100;
    EXPECT_EQ(rgbOf(PIXEL_lightgray), s.at(thumb + 5, y0 + 195));
}

TEST_F(Demo, ShowsItsSideMenuWithTheLEDMenuAndANotice)
{
    CShot s;
    run({"--menu"}, &s);
    // The menu at (0, 60) with a thin frame: the LED menu active at the top,
    // its big LEDs at (1 + 11, 61 + 60 + 48 row); row 0 lit (icon 1), row 2 off.
    CImage big("res/bitmaps/MISC_LEDB_4states.png");
    EXPECT_EQ(0, big.diff(s, 12, 121, 28, 0, 28, 28));
    EXPECT_EQ(0, big.diff(s, 12, 121 + 96, 0, 0, 28, 28));
    // The notice at the right edge: 320 + 2 x 2 wide, so from x 476; its
    // green caption from the border (2) to the right corner box's end at
    // w - 1 - 2.
    const RECT caption = inkBox(s, RECT{400, 60, 800, 460}, rgbOf(PIXEL_green));
    EXPECT_EQ(476 + 2, caption.left);
    EXPECT_EQ(476 + 324 - 1 - 2, caption.right);
}

TEST_F(Demo, ShowsItsDialogsOverTheFrame)
{
    CShot s;
    run({"--dialogs"}, &s);
    // The modal dialog in the middle of the dialog area: thick frame (4), red
    // caption, 320 x 160 client: (236, 161) to (564, 359).
    EXPECT_EQ(0, s.countOther(RECT{236, 161, 564, 165}, rgbOf(PIXEL_darkgray))) << "its frame";
    EXPECT_EQ(0, s.countOther(RECT{240, 165, 290, 195}, rgbOf(PIXEL_red))) << "its caption";
    // The non-modal ones at the corners: the large one top left with its
    // green caption, the medium one top right with its red one.
    EXPECT_EQ(0, s.countOther(RECT{2, 62, 100, 92}, rgbOf(PIXEL_green)));
    EXPECT_EQ(0, s.countOther(RECT{700, 60, 800, 90}, rgbOf(PIXEL_red)));
    // The frame's own title band above the dialog area.
    EXPECT_EQ(0, s.countOther(RECT{0, 0, 200, 10}, rgbOf(0x0010)));
}

TEST_F(Demo, TypesOnItsKeyboardsAndCorrectsAnIpv4Address)
{
    // Screen coordinates: the page from y 60; on it the keyboards at (0, 0),
    // their keys below the input line, the family tabs at (530, 0) and the
    // label of the accepted text at (530, 270).
    const int top = 60;
    const SRgb black = rgbOf(PIXEL_black);
    const RECT label{531, top + 271, 795, top + 330};
    auto sameLabel = [&](const CShot& a, const CShot& b) {
        for (int y = label.top; y < label.bottom; ++y)
            for (int x = label.left; x < label.right; ++x)
                if (!(a.at(x, y) == b.at(x, y)))
                    return false;
        return true;
    };
    CShot before, after;
    m_steps = [&](qvfb::test::CQvfbChild& qvfb) {
        // "Tabs and keys": the text keyboard on black.
        ASSERT_TRUE(tapUntil(qvfb, 715, top + 350, [&](const CShot& s) { return s.at(5, top + 390) == black; }));
        // The IPv4 tab: its keyboard (black where the text one has keys),
        // its input line holding 300.1.1.1, selected.
        ASSERT_TRUE(tapUntil(qvfb, 630, top + 15, [&](const CShot& s) { return s.at(30, top + 175) == black; }));
        // On a slow run the page may still be switching its keyboards when
        // the new one shows: wait for a screen that holds still.
        CShot settled;
        ASSERT_TRUE(dump(qvfb, &settled));
        ASSERT_TRUE(until([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (!dump(qvfb, &before))
                return false;
            const bool still = before.rgb == settled.rgb;
            settled = before;
            return still;
        }));
        // Apply refuses, Apply corrects to 255.1.1.1: the label stays.
        const std::string apply = "tap " + std::to_string(274 + 45) + " " + std::to_string(top + 75 + 268 + 20);
        ASSERT_TRUE(qvfb.Control(apply));
        ASSERT_TRUE(qvfb.Control(apply));
        CShot corrected;
        ASSERT_TRUE(until([&] {
            return dump(qvfb, &corrected) &&
                   corrected.countOther(RECT{80, top + 40, 430, top + 75}, rgbOf(PIXEL_lightwhite)) !=
                       before.countOther(RECT{80, top + 40, 430, top + 75}, rgbOf(PIXEL_lightwhite));
        })) << "the input line shows the corrected text";
        EXPECT_TRUE(sameLabel(before, corrected)) << "nothing accepted yet";
        // The third Apply accepts: the label shows the text.
        ASSERT_TRUE(qvfb.Control(apply));
        ASSERT_TRUE(until([&] { return dump(qvfb, &after) && !sameLabel(before, after); }));
    };
    CShot s;
    run({}, &s);
    EXPECT_GT(inkBox(after, label, rgbOf(PIXEL_blue)).right, label.left + 60) << "Accepted: 255.1.1.1";
}

TEST_F(Demo, AnEditOpensTheKeyboardDialog)
{
    // Screen coordinates: the page from y 60; the edit page's text edit at
    // (140, 10); the dialog 520 x 400, its keyboard dark.
    const int top = 60;
    const SRgb black = rgbOf(PIXEL_black);
    CShot form;
    m_steps = [&](qvfb::test::CQvfbChild& qvfb) {
        // "Edits": the edit boxes and the tab page with its sub-page box.
        ASSERT_TRUE(tapUntil(qvfb, 555, top + 350, [&](const CShot& s) { return !(s.at(5, top + 15) == black); }));
        ASSERT_TRUE(until([&] { return dump(qvfb, &form) && !(form.at(150, top + 25) == black); }));
        // A tap on the text edit opens the dialog: black over the page's middle.
        ASSERT_TRUE(tapUntil(qvfb, 250, top + 25, [&](const CShot& s) { return s.at(400, 250) == black; }));
    };
    CShot s;
    run({}, &s);
}

// The whole frame: skinned top and bottom bars with their texts and buttons,
// the side menu with the LED menu active, the Settings page of tabs with its
// tool box, and the notice over them.
TEST_F(Demo, ShowsTheWholeFrame)
{
    CShot s;
    run({"--frame"}, &s);
    // The skins are stretched single cells: their fill colour away from the
    // texts and buttons.
    CImage top("res/bitmaps/TB_BKGROUND.png"), bottom("res/bitmaps/BB_BKGROUND.png");
    EXPECT_EQ(top.at(400, 20), s.at(500, 30)) << "top bar, between its text and its button";
    EXPECT_EQ(bottom.at(400, 20), s.at(250, 440)) << "bottom bar, between its button and its text";
    EXPECT_GT(inkBox(s, RECT{10, 10, 390, 50}, rgbOf(PIXEL_blue)).right, 60) << "the top page's text";
    EXPECT_GT(inkBox(s, RECT{310, 424, 790, 456}, rgbOf(PIXEL_blue)).right, 340) << "the number of pages";
    // The menu at (0, 60): big LEDs on the rows of the active LED menu, row 0
    // lit (icon 1), row 1 flashing (icon 1 or 2), row 2 off (icon 0).
    CImage big("res/bitmaps/MISC_LEDB_4states.png");
    EXPECT_EQ(0, big.diff(s, 12, 121, 28, 0, 28, 28));
    EXPECT_TRUE(big.diff(s, 12, 169, 28, 0, 28, 28) == 0 || big.diff(s, 12, 169, 56, 0, 28, 28) == 0);
    EXPECT_EQ(0, big.diff(s, 12, 217, 0, 0, 28, 28));
    // The page between the menu and the tool box: its content label names
    // the current tab left of the notice.
    EXPECT_GT(inkBox(s, RECT{160, 110, 236, 160}, rgbOf(PIXEL_blue)).right, 170) << "Settings: Signal";
    // The tool box at the right: three buttons on its background.
    const SRgb box = s.at(665, 400);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(s.countOther(RECT{672, 72 + 60 * i, 788, 118 + 60 * i}, box), 500) << "a button";
        EXPECT_EQ(box, s.at(730, 125 + 60 * i)) << "between the buttons";
    }
    // The notice in the middle of the dialog area, its green caption centred.
    const RECT caption = inkBox(s, RECT{140, 60, 660, 420}, rgbOf(PIXEL_green));
    EXPECT_NEAR(400, (caption.left + caption.right) / 2, 1);
}

// Closing the Settings page asks first: No keeps it, Yes closes it and the
// Results page below comes up.
TEST_F(Demo, ClosingTheSettingsPageAsksFirst)
{
    const RECT topText{10, 10, 390, 50}, area{140, 60, 800, 420};
    const SRgb button = CImage("res/bitmaps/RCTB_BUTTONGRAY_3states.png").at(60, 20);
    auto same = [](const CShot& a, const CShot& b, const RECT& rc) {
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (!(a.at(x, y) == b.at(x, y)))
                    return false;
        return true;
    };
    auto asked = [&](const CShot& s) { return inkBox(s, area, button).right > 0; };
    CShot settings, kept, closed;
    m_steps = [&](qvfb::test::CQvfbChild& qvfb) {
        // The notice goes by itself after its 5 seconds.
        ASSERT_TRUE(
            until([&] { return dump(qvfb, &settings) && inkBox(settings, area, rgbOf(PIXEL_green)).right == 0; }));
        ASSERT_TRUE(tapUntil(qvfb, 715, 30, asked)) << "the question is up";
        CShot question;
        ASSERT_TRUE(dump(qvfb, &question));
        const RECT buttons = inkBox(question, area, button);  // Yes at the left, No at the right
        const int y = (buttons.top + buttons.bottom) / 2;
        ASSERT_TRUE(tapUntil(qvfb, buttons.right - 60, y, [&](const CShot& s) { return !asked(s); }));
        // The page under the question may still be repainting: give it time,
        // the checks below tell whether it came back as it was.
        until([&] { return dump(qvfb, &kept) && same(settings, kept, area) && same(settings, kept, topText); });
        ASSERT_TRUE(tapUntil(qvfb, 715, 30, asked));
        ASSERT_TRUE(tapUntil(qvfb, buttons.left + 60, y, [&](const CShot& s) { return !same(s, settings, topText); }));
        ASSERT_TRUE(dump(qvfb, &closed));
    };
    CShot s;
    run({"--frame"}, &s);
    // (The menu's LED flashes meanwhile.)
    EXPECT_TRUE(same(settings, kept, area)) << "No: the page and its tool box as before";
    EXPECT_TRUE(same(settings, kept, topText));
    EXPECT_FALSE(same(settings, closed, RECT{660, 60, 800, 420})) << "Yes: the tool box went with the page";
    EXPECT_FALSE(asked(closed));
}

}  // namespace
