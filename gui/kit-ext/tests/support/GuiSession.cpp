/*
 * Starts and stops the GUI library for tests and turns what it shows into pixel counts. A screen
 * session starts a frame-buffer child, writes a configuration that points to it, sets the
 * library's globals and only then initialises the library. Input goes to the child as a text line,
 * and the messages are pumped until the trace shows the expected one. Pictures come back as PNG
 * files and are compared with bitmaps or with text drawn into a memory context. The globals, the
 * message trace and the command sink are shared by the whole process, so sessions must not
 * overlap.
 */
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Defined outside the namespace because RECT is a global type: the test macros find the operator
// and the printer below by argument-dependent lookup.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void PrintTo(const RECT& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace guitest {

// Uses lstat, so a symbolic link counts as existing even when its target does not.
bool exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Waits for a child of this process and returns its exit code, or -1 if a signal ended it or it
// had to be killed after 30 seconds. The pidfd becomes readable when the process ends, which gives
// the wait its time limit. waitpid runs in either case, so no zombie is left.
int waitFor(pid_t pid)
{
    int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    bool ended = true;
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        ended = poll(&p, 1, 30000) == 1;
        close(fd);
    }
    if (!ended)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// InitGUI with the manual clock and the start's messages handled.
bool startKit()
{
    if (InitGUI(0, nullptr) != 0)
        return false;
    kit_test_set_manual_clock(TRUE);
    kit_test_pump();
    return true;
}

// Undoes startKit and must run only after it succeeded; the sessions keep m_ok for that.
void stopKit()
{
    kit_test_trace_stop();
    TerminateGUI(0);
    kit_test_set_manual_clock(FALSE);
}

}  // namespace

// Builds the name from the height and a third of it, rounded down: 24 gives the fields 8 and 24,
// 29 gives 9 and 29.
std::string fontName(int h)
{
    return "qpf-quor-rrncnn-" + std::to_string(h / 3) + "-" + std::to_string(h) + "-UTF-8";
}

// Fills the library's global font table. The count is set last and cleared first in the
// destructor, so it never covers an entry that is not yet made or already destroyed.
COwnFonts::COwnFonts()
{
    for (int i = 0; i < kCount; ++i)
        quorspec_fonts[i] = CreateLogFontByName(fontName(kHeights[i]).c_str());
    quorspec_fonts_number = kCount;
}

COwnFonts::~COwnFonts()
{
    quorspec_fonts_number = 0;
    for (int i = 0; i < kCount; ++i) {
        DestroyLogFont(quorspec_fonts[i]);
        quorspec_fonts[i] = nullptr;
    }
}

bool COwnFonts::ok() const
{
    // Comparing the size as well catches a font that was created with another height than the one
    // asked for.
    for (int i = 0; i < kCount; ++i)
        if (!quorspec_fonts[i] || quorspec_fonts[i]->size != kHeights[i])
            return false;
    return true;
}

void PrintTo(const Ev& e, std::ostream* os)
{
    *os << "{" << e.hwnd << ", " << Message2Str(e.message) << "}";
}

// Returns the matching trace entries in the order they were recorded. An empty list of messages
// keeps every message, and window 0 keeps every window.
std::vector<Ev> traced(const std::vector<int>& only, HWND of)
{
    std::vector<Ev> out;
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i) {
        bool keep = only.empty();
        for (int m : only)
            keep = keep || m == e.message;
        if (keep && (of == 0 || e.hwnd == of))
            out.push_back(Ev{e.hwnd, e.message});
    }
    return out;
}

namespace {

HWND mainWindow(int w, int h, DWORD style, gal_pixel background, WNDPROC proc)
{
    // The left and top stay 0, so the right and bottom coordinates set below equal the width and
    // height.
    MAINWINCREATE info{};
    info.dwStyle = style;
    info.spCaption = "main";
    info.hHosting = HWND_DESKTOP;
    info.MainWindowProc = proc;
    info.iBkColor = background;
    info.rx = w;
    info.by = h;
    return CreateMainWindow(&info);
}

}  // namespace

HWND makeMainWindow(int w, int h, DWORD style, gal_pixel background)
{
    return mainWindow(w, h, style, background, DefaultMainWinProc);
}

// Checks the condition after each pump and looks at the deadline only when it does not hold. The
// 10 seconds are real time, independent of the library's manual clock, and the short sleep gives
// the child time to work.
bool pumpUntil(const std::function<bool()>& done)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        kit_test_pump();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

CKitSession::CKitSession(int appindex)
{
    quorspec_mg_appindex = appindex;
    quorspec_mg_withgui = 0;
    quorspec_mg_runroot[0] = '\0';
    m_ok = startKit();
}

CKitSession::~CKitSession()
{
    if (m_ok)
        stopKit();
}

void PrintTo(const SRgb& c, std::ostream* os)
{
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

// Widens a 5-6-5 pixel to 8 bits per channel with the low bits set to ones, to match the colours
// in the child's pictures. 0xF800 becomes (255, 3, 7) and 0x4208 becomes (71, 67, 71).
SRgb rgbOf(uint16_t p)
{
    return SRgb{static_cast<uint8_t>(((p >> 11) & 0x1F) << 3 | 7), static_cast<uint8_t>(((p >> 5) & 0x3F) << 2 | 3),
                static_cast<uint8_t>((p & 0x1F) << 3 | 7)};
}

// Rows follow each other without padding, three bytes per pixel: in a picture 320 wide, (2, 1)
// starts at byte 966. The coordinates are not checked and must lie inside the picture.
SRgb CShot::at(int x, int y) const
{
    size_t i = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 3;
    return SRgb{rgb[i], rgb[i + 1], rgb[i + 2]};
}

// The right and bottom edges are excluded. An empty rectangle gives 0, so a check for 0 needs a
// rectangle that has an area.
int CShot::countOther(const RECT& rc, SRgb colour) const
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += at(x, y) == colour ? 0 : 1;
    return n;
}

bool readPng(const std::string& path, CShot* shot)
{
    int type = 0, depth = 0;
    // Accepts only 8-bit RGB without alpha, since CShot::at counts on three bytes per pixel.
    return qvfb::test::ReadPng(path, &shot->width, &shot->height, &type, &depth, &shot->rgb) && type == 2 && depth == 8;
}

// The context's origin stands for the top left corner of rc, and the context must be at least as
// large as rc.
int countDiff(const CShot& shot, const RECT& rc, HDC expected)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += shot.at(x, y) == rgbOf(static_cast<uint16_t>(GetPixel(expected, x - rc.left, y - rc.top))) ? 0 : 1;
    return n;
}

int countDiff(const CShot& shot, int x, int y, const BITMAP& bmp, int xo, int yo, int w, int h)
{
    int n = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Rows are bmPitch bytes apart and a pixel takes two bytes, low byte first: 0xE0
            // followed by 0xFF is 0xFFE0. The bitmap must therefore be 16 bits deep.
            const uint8_t* p = bmp.bmBits + static_cast<size_t>(yo + j) * bmp.bmPitch + static_cast<size_t>(xo + i) * 2;
            const uint16_t pixel = static_cast<uint16_t>(p[0] | p[1] << 8);
            n += shot.at(x + i, y + j) == rgbOf(pixel) ? 0 : 1;
        }
    return n;
}

// Returns the smallest rectangle around all pixels of the colour, right and bottom excluded: a
// single pixel at (5, 7) gives (5, 7, 6, 8). Without a match the box is all zeros.
RECT inkBox(const CShot& shot, const RECT& rc, SRgb colour)
{
    RECT box{0, 0, 0, 0};
    bool any = false;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            if (!(shot.at(x, y) == colour))
                continue;
            // The first match replaces the zero box; otherwise left and top would stay at 0.
            if (!any)
                box = RECT{x, y, x + 1, y + 1};
            box.left = std::min<int>(box.left, x);
            box.top = std::min<int>(box.top, y);
            box.right = std::max<int>(box.right, x + 1);
            box.bottom = std::max<int>(box.bottom, y + 1);
            any = true;
        }
    return box;
}

HDC makeMemDc(int w, int h, gal_pixel fill)
{
    // The masks describe the same 5-6-5 layout that rgbOf takes apart. The caller frees the
    // context with DeleteMemDC.
    HDC dc = CreateMemDC(w, h, 16, 0, 0xF800, 0x07E0, 0x001F, 0);
    SetBrushColor(dc, fill);
    FillBox(dc, 0, 0, w, h);
    return dc;
}

// Draws the expected text with the library itself and counts the differing pixels. Glyph shapes
// thus come from the same font code, and a difference points to position, font, colour or wording.
// Anything outside rc is neither drawn nor compared.
int countDiffText(const CShot& shot, const RECT& rc, const char* text, PLOGFONT font, gal_pixel fg, gal_pixel bg,
                  UINT format)
{
    HDC dc = makeMemDc(rc.right - rc.left, rc.bottom - rc.top, bg);
    SelectFont(dc, font);
    SetTextColor(dc, fg);
    SetBkMode(dc, BM_TRANSPARENT);
    RECT box{0, 0, rc.right - rc.left, rc.bottom - rc.top};
    DrawText(dc, text, -1, &box, format);
    const int n = countDiff(shot, rc, dc);
    DeleteMemDC(dc);
    return n;
}

void PrintTo(const SCommand& c, std::ostream* os)
{
    *os << "{id " << c.id << ", code 0x" << std::hex << c.code << std::dec << ", from " << c.from << "}";
}

namespace {

// A window procedure gets no pointer from the test, so the target is kept here. It must outlive
// the window, and a later makeCommandWindow redirects the commands of an earlier window too.
std::vector<SCommand>* g_commandSink = nullptr;

int commandProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_COMMAND && g_commandSink)
        g_commandSink->push_back(SCommand{LOWORD(wParam), HIWORD(wParam), static_cast<HWND>(lParam)});
    return DefaultMainWinProc(hWnd, message, wParam, lParam);
}

}  // namespace

HWND makeCommandWindow(int w, int h, gal_pixel background, std::vector<SCommand>* sink)
{
    // Set before the window exists, so that a command sent during its creation is recorded as
    // well.
    g_commandSink = sink;
    return mainWindow(w, h, WS_VISIBLE, background, commandProc);
}

namespace {

// The build's configuration (in the working directory) with other engines.
std::string configText(const std::string& engine, int display)
{
    std::ifstream in("MiniGUI.cfg");
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        // Only lines that begin with the key are replaced, in whichever section they stand. A key
        // absent from the file is not added.
        if (line.rfind("gal_engine=", 0) == 0)
            line = "gal_engine=" + engine;
        else if (line.rfind("ial_engine=", 0) == 0)
            line = "ial_engine=" + engine;
        else if (line.rfind("display=", 0) == 0)
            line = "display=" + std::to_string(display);
        out << line << "\n";
    }
    return out.str();
}

}  // namespace

CRunRoot::CRunRoot(const std::string& engine, int display)
{
    std::string dir = m_dir.Path();
    // Parents come first because mkdir makes one level at a time. After the loop dir is the
    // deepest directory, where the configuration belongs.
    for (const char* sub : {"/usr", "/usr/local", "/usr/local/etc"}) {
        dir = m_dir.Path() + sub;
        mkdir(dir.c_str(), 0700);
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the library reads it.
    std::ofstream(dir + "/MiniGUI.cfg") << configText(engine, display);
}

CScreenSession::CScreenSession(int app, int width, int height)
{
    qvfb::test::SChildConfig c;
    c.app = app;
    c.width = width;
    c.height = height;
    m_child = std::make_unique<qvfb::test::CQvfbChild>(c);
    // If the child does not come up, m_ok stays false, the library is not started and the
    // destructor does not stop it.
    if (!m_child->WaitUp())
        return;
    m_root = std::make_unique<CRunRoot>("qvfb", c.display);
    std::snprintf(quorspec_mg_runroot, sizeof quorspec_mg_runroot, "%s", m_root->path().c_str());
    quorspec_mg_appindex = app;
    quorspec_mg_withgui = 1;
    m_ok = startKit();
}

// The members are destroyed after this body, so the library shuts down while the child is still
// running.
CScreenSession::~CScreenSession()
{
    if (m_ok)
        stopKit();
    quorspec_mg_runroot[0] = '\0';
    quorspec_mg_withgui = 0;
}

bool CScreenSession::control(const std::string& line)
{
    return m_child->Control(line);
}

bool CScreenSession::dump(CShot* shot)
{
    // Handles pending paint messages first, so that the picture shows the current state.
    kit_test_pump();
    // The number gives each picture a new name; with a reused one, the wait below would end at
    // once on the old file.
    std::string path = m_child->TempFile("shot" + std::to_string(++m_dumps) + ".png");
    if (!control("dump " + path))
        return false;
    if (!pumpUntil([&] { return exists(path); }))
        return false;
    return readPng(path, shot);
}

// Older messages are pumped away before the trace starts, and the trace starts before the line is
// sent, so what it holds belongs to this input. It keeps running afterwards for the test to read.
bool CScreenSession::input(const std::string& line, int message)
{
    kit_test_pump();
    kit_test_trace_start();
    if (!control(line))
        return false;
    // A press may close the window it hit (a key acting on the press): its
    // release, when it comes later, finds no window. Then the release routed
    // is enough; a release routed to a window was dispatched by the pump.
    return pumpUntil([message] {
        // No button is down before the press arrives either, so the button state counts only once
        // a press was seen.
        bool pressed = false;
        KIT_TRACE_ENTRY e;
        for (int i = 0; kit_test_trace_get(i, &e); ++i) {
            if (e.message == message)
                return true;
            pressed = pressed || e.message == MSG_LBUTTONDOWN;
        }
        return message == MSG_LBUTTONUP && pressed && kit_test_mouse_buttons() == 0;
    });
}

}  // namespace guitest
