#pragma once
// The loop pages' and boxes' screenshot tests: the frame-buffer program
// with the framework's test frame over every engine block of port 0, the
// loop events held, the frame opening the test's page, and taps, polls
// and shots on it.

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "module-ui/wexa/tests/support/HeldEvents.h"
#include "module-ui/wexa/tests/support/WexaTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wexatest {

// The frame, keeping each popup's close and its result.
class CLoopFrame : public CWexaFrame {
public:
    int onPopupClosed(int popupId, int result) override;
    std::vector<std::pair<int, int>> closed;
};

// The window's client rectangle rc on the screen.
RECT OnScreen(CWnd* w, RECT rc);
// The screen rectangle of the window's client area.
RECT OnScreen(CWnd* w);
// The pixels of rc that differ between two shots.
int Changed(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc);

class LoopScreen : public ::testing::Test {
protected:
    static constexpr int kWidth = 140 + 640 + 1 + 140, kHeight = 60 + 1 + 480 + 1;

    LoopScreen(std::vector<SEventSlot> events, std::function<CMainPage*(int pageId)> make);

    void SetUp() override;
    void TearDown() override;

    // One poll of a box's half-second timer.
    static void Poll();
    guitest::CShot Shot();
    static gal_pixel Background(CWnd* box);
    // A tap at the middle of the window, or `x` pixels in from its left
    // (a check box takes taps on its mark and caption only).
    bool Tap(CWnd* w, int x = -1);

    guitest::CScreenSession m_screen{2, kWidth, kHeight};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CHeldEvents m_held;
    CLoopFrame* m_frame = nullptr;

private:
    std::vector<SEventSlot> m_slots;
    std::function<CMainPage*(int pageId)> m_make;
};

}  // namespace wexatest
