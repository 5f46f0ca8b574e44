// Running kits for the GUI tests: on the dummy engines of the build's
// configuration, or on a frame-buffer program of the test's own, with
// screenshots through its dump line and taps through its control FIFO.
#pragma once

#include "gui/kit-ext/KitExt.h"
#include "kit/testing.h"
#include "platform/qvfb/tests/support/QvfbChild.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

// Rectangles compared and printed by the GUI tests.
bool operator==(const RECT& a, const RECT& b);
void PrintTo(const RECT& r, std::ostream* os);

namespace guitest {

// Something is at the path (a link is not followed).
bool exists(const std::string& path);

// Waits up to 30 s for a child program to end: its exit status, -1
// otherwise (then it is killed).
int waitFor(pid_t pid);

// The kit's name of the own font h pixels high.
std::string fontName(int h);

// The own font list as the platform frame publishes it, largest first
// (29, 24, 17, 15 and 12 pixels); made after InitGUI (which clears the
// slots), emptied again when this goes.
class COwnFonts {
public:
    static constexpr int kCount = 5;
    static constexpr int kHeights[kCount] = {29, 24, 17, 15, 12};
    COwnFonts();
    ~COwnFonts();
    COwnFonts(const COwnFonts&) = delete;
    COwnFonts& operator=(const COwnFonts&) = delete;
    bool ok() const;
    PLOGFONT operator[](int slot) const { return quorspec_fonts[slot]; }
};

// A traced delivery: window and message.
struct Ev {
    HWND hwnd;
    int message;
    bool operator==(const Ev& o) const { return hwnd == o.hwnd && message == o.message; }
};
void PrintTo(const Ev& e, std::ostream* os);
// The traced deliveries of the listed messages (all when empty), of one window
// when `of` is not 0.
std::vector<Ev> traced(const std::vector<int>& only, HWND of = 0);

// A main window of the kit's default procedure at (0, 0), w x h, with that
// background; HWND_INVALID when it cannot be made.
HWND makeMainWindow(int w, int h, DWORD style = WS_VISIBLE, gal_pixel background = 0);

// Dispatches the calling thread's queue until `done` holds; false after 10 s.
bool pumpUntil(const std::function<bool()>& done);

// The kit on the dummy engines with this application index and the manual
// clock; stopped (TerminateGUI) by the destructor.
class CKitSession {
public:
    explicit CKitSession(int appindex = 0);
    ~CKitSession();
    CKitSession(const CKitSession&) = delete;
    CKitSession& operator=(const CKitSession&) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

struct SRgb {
    uint8_t r, g, b;
    bool operator==(const SRgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
void PrintTo(const SRgb& c, std::ostream* os);

// The kit's pixel-to-RGB conversion of a 5-6-5 pixel.
SRgb rgbOf(uint16_t pixel);

struct CShot {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;
    SRgb at(int x, int y) const;
    // Pixels of the rectangle that differ from the colour.
    int countOther(const RECT& rc, SRgb colour) const;
};

// Reads an 8-bit RGB PNG; false when it is not one.
bool readPng(const std::string& path, CShot* shot);

// Pixels of the shot's rectangle that differ from the memory context's
// pixels at the same offsets (the context holds what should be there).
int countDiff(const CShot& shot, const RECT& rc, HDC expected);
// Pixels of the shot's w x h box at (x, y) that differ from the bitmap's
// box at (xo, yo).
int countDiff(const CShot& shot, int x, int y, const BITMAP& bmp, int xo, int yo, int w, int h);
// The bounding box (shot coordinates) of the rectangle's pixels in the
// colour; empty (all 0) when there is none.
RECT inkBox(const CShot& shot, const RECT& rc, SRgb colour);
// A w x h memory context filled with the pixel; DeleteMemDC when done.
HDC makeMemDc(int w, int h, gal_pixel fill);
// Pixels of the shot's rectangle that differ from the text drawn there in
// that font, colour and format over the background colour.
int countDiffText(const CShot& shot, const RECT& rc, const char* text, PLOGFONT font, gal_pixel fg, gal_pixel bg,
                  UINT format);

// A MSG_COMMAND a window received.
struct SCommand {
    int id;
    int code;
    HWND from;
    bool operator==(const SCommand& o) const { return id == o.id && code == o.code && from == o.from; }
};
void PrintTo(const SCommand& c, std::ostream* os);
// A main window (as makeMainWindow) that adds every MSG_COMMAND it receives
// to `sink`; one such window at a time.
HWND makeCommandWindow(int w, int h, gal_pixel background, std::vector<SCommand>* sink);

// A run root whose kit configuration is the build's one with the given
// engines and frame-buffer display.
class CRunRoot {
public:
    CRunRoot(const std::string& engine, int display);
    const std::string& path() const { return m_dir.Path(); }
    std::string file(const std::string& name) const { return m_dir.File(name); }

private:
    qvfb::test::CTempDir m_dir;
};

// A frame-buffer program for application index `app` and the kit started on
// it (gal and ial "qvfb", with the screen), with the manual clock.
class CScreenSession {
public:
    CScreenSession(int app, int width, int height);
    ~CScreenSession();
    CScreenSession(const CScreenSession&) = delete;
    CScreenSession& operator=(const CScreenSession&) = delete;

    bool ok() const { return m_ok; }
    qvfb::test::CQvfbChild& child() { return *m_child; }
    // A control line to the program; taps come back as input to the kit.
    bool control(const std::string& line);
    // The program's screenshot, taken after the queue is empty.
    bool dump(CShot* shot);
    // Sends an input line ("tap X Y", "key 28", ...) and dispatches until
    // the kit has delivered `message` to a window for it (for a tap's
    // release: or routed it after its press closed the window). Starts the trace,
    // so what the input caused can be read from it afterwards.
    bool input(const std::string& line, int message);

private:
    std::unique_ptr<qvfb::test::CQvfbChild> m_child;
    std::unique_ptr<CRunRoot> m_root;
    bool m_ok = false;
    int m_dumps = 0;
};

}  // namespace guitest
