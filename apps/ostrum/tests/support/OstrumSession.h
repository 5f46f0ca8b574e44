// A test with one ostrum process: a run root of its own (the kit
// configuration on the frame buffer's engines, the images, the English
// string table, the module directory under home/2g5), kesta-daemons on free
// loopback ports, and ostrum started through feldan's process support with
// the frame-buffer and USB server stand-ins, on a display of the test's own.
#pragma once

#include "apps/feldan/tests/support/FeldanProcess.h"
#include "apps/ostrum/tests/support/OstrumKeyboards.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrumtest {

using feldantest::Seconds;

// The screen centre of the home page's button in column 1 or 2 and row 1 to
// 4: the page area, 520 x 400 at (140, 60), shares its spare width and
// height out around the 240 x 80 buttons.
constexpr int kHomePageX = 140, kHomePageY = 60, kHomePageW = 520, kHomePageH = 400;
constexpr int HomeButtonX(int column)
{
    return kHomePageX + (column == 1 ? (kHomePageW - 480) / 4 : 3 * ((kHomePageW - 480) / 4) + 240) + 120;
}
constexpr int HomeButtonY(int row)
{
    return kHomePageY + (2 * row - 1) * ((kHomePageH - 320) / 8) + (row - 1) * 80 + 40;
}

// The screen places the tests of the module's pages share. The home page's
// button grid and its Setup button.
const RECT kHomeButtons{290, 70, 730, 300};
constexpr int kSetupX = HomeButtonX(1), kSetupY = HomeButtonY(1);
// The setup page: the tab strip's row and its Measurements tab, the Signal
// tab's TX heading (dark blue left of its caption), and the tab's rows, 27
// high from y 96, the value boxes from x 395.
constexpr int kTabY = 75, kMeasurementsTabX = 335;
const RECT kSignalBand{160, 106, 240, 130};
constexpr int kValueX = 520, kRowY0 = 96, kRowHeight = 27;
inline RECT RowTitle(int row)
{
    return RECT{142, kRowY0 + row * kRowHeight, 390, kRowY0 + (row + 1) * kRowHeight};
}
// A drop-down list's first offered entry (below the caption and the current
// value) and the spacing of the entries.
constexpr int kFirstEntryY = 173, kEntryHeight = 20;
// The tool box at the right and its Start, first from the top.
constexpr int kToolX = 730, kStartY = 82;
// The error box's OK button.
constexpr int kOkX = 399, kOkY = 358;
const guitest::SRgb kWhite{255, 255, 255};

// A heading or title band: dark blue over the whole rectangle.
inline bool DarkBlue(const guitest::CShot& shot, const RECT& rc)
{
    const guitest::SRgb c = shot.at(rc.left, rc.top);
    return c.b > 100 && c.r < 40 && c.g < 40 && shot.countOther(rc, c) == 0;
}

class OstrumSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts ostrum with the options and the remote port's --appindex.
    void Start(const std::vector<std::string>& options = {});
    // Waits for the home page's log line.
    void WaitForHome();
    // SIGTERM, then its exit status (raw), -1 at the deadline.
    int Terminate();
    // A new process object on the same root (what is left of the old one
    // ends), for a start after an exit.
    void NewProcess();

    const std::string& Root() const { return m_root; }
    std::string ModuleDirectory() const { return m_root + "/home/2g5"; }
    int AppIndex() const;
    int Display() const { return m_display; }
    std::string ControlPath() const;
    std::string KeyPath() const;
    // A screenshot through the frame buffer's control FIFO; false when none came.
    bool Shot(guitest::CShot* shot);
    // The bounding box of what differs from the background in the rectangle.
    static RECT Ink(const guitest::CShot& shot, const RECT& rc);
    // A tap through the control FIFO.
    void Tap(int x, int y);
    // Waits until a screenshot satisfies the condition; false at the deadline.
    bool ScreenShows(const std::function<bool(const guitest::CShot&)>& condition);
    // Waits until a pixel of the rectangle differs from `before`.
    bool Changes(const guitest::CShot& before, const RECT& rc);
    // Types on the keyboard that the last tap opens: waits for it, clears
    // its line, taps the keys of `text` and Apply, and waits until it has
    // gone. `text` keeps to the keys OstrumKeyboards knows.
    bool TypeOnPad(const std::string& text);
    bool TypeOnKeyboard(const std::string& text);

    std::unique_ptr<feldantest::CFeldan> ostrum;
    std::unique_ptr<daemonsim::test::CDaemonsProcess> daemons;
    // The generated images and configuration the root takes: the test
    // pattern unless a fixture picks another set before SetUp.
    std::string imageSet = GUI_TEST_RES_DIR;

private:
    bool TypeOn(bool (*key)(const std::string&, SPoint*), const std::string& text);

    feldantest::CTempDir m_temp;
    std::string m_root;
    int m_display = 0;
    int m_shots = 0;
};

}  // namespace ostrumtest
