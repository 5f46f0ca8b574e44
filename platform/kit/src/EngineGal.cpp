// InitGAL and TerminateGAL: the engine choice, the screen surface and the
// screen rectangle.
#include "platform/kit/src/Config.h"
#include "platform/kit/src/Dc.h"
#include "platform/kit/src/Engine.h"
#include "platform/kit/src/EngineDummy.h"
#include "platform/kit/src/EngineQvfb.h"

#include "kit/ext_api.h"
#include "kit/init.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

extern "C" {
RECT g_rcScr = {0, 0, 800, 460};
}

namespace kit {

namespace {

struct Gal {
    std::mutex mu;
    bool running = false;
    std::shared_ptr<CQvfbScreen> qvfb;  // set while the "qvfb" engine runs
};

Gal& gal()
{
    static Gal* g = new Gal;
    return *g;
}

const KITX_SETTINGS* settings()
{
    return kitx_settings();
}

// GAL_SetVideoMode: the new screen starts black unless the extension keeps it.
void setVideoMode(CSurface& s)
{
    const KITX_SETTINGS* st = settings();
    if (st && st->noclean_initscr)
        return;
    for (int y = 0; y < s.height; ++y)
        std::memset(s.row(y), 0, static_cast<size_t>(s.width) * 2);
}

}  // namespace

std::string chooseEngine(const char* variable, const char* key)
{
    const KITX_SETTINGS* st = settings();
    if (st && !st->withgui)
        return "dummy";
    if (const char* env = std::getenv(variable); env && *env)
        return env;
    std::string v;
    if (configGet("system", key, v) == ETC_RESULT_OK)
        return v;
    return std::string();
}

bool qvfbDisplay(int& display)
{
    int d = 0;
    // The program may name its frame buffer's display over the configuration's.
    if (const char* env = std::getenv("qvfb_display"); env && *env) {
        if (!parseConfigInt(env, d) || d < 0)
            return false;
        display = d;
        return true;
    }
    if (!configInt("qvfb", "display", d) || d < 0)
        return false;
    display = d;
    return true;
}

void galFlush()
{
    std::shared_ptr<CQvfbScreen> q;
    {
        Gal& g = gal();
        std::lock_guard<std::mutex> lk(g.mu);
        q = g.qvfb;
    }
    if (q)
        q->flush();
}

bool galRunning()
{
    Gal& g = gal();
    std::lock_guard<std::mutex> lk(g.mu);
    return g.running;
}

}  // namespace kit

using namespace kit;

extern "C" int InitGAL(void)
{
    Gal& g = gal();
    std::lock_guard<std::mutex> lk(g.mu);
    if (g.running)
        return 0;
    std::string engine = chooseEngine("gal_engine", "gal_engine");

    // Read whatever the engine: a bad mode is reported even when it is not used.
    CVideoMode mode;
    std::string modeText;
    if (configGet("system", "defaultmode", modeText) == ETC_RESULT_OK && !parseVideoMode(modeText, mode)) {
        std::fprintf(stderr, "GAL: bad video mode \"%s\" (WIDTHxHEIGHT-16bpp)\n", modeText.c_str());
        return -1;
    }
    std::string mouse;
    configGet("system", "mdev", mouse);  // mouse device settings: read, not used
    configGet("system", "mtype", mouse);

    std::shared_ptr<CSurface> screen;
    std::shared_ptr<CQvfbScreen> qvfb;
    if (engine == "dummy") {
        screen = dummyVideoInit(mode);
    } else if (engine == "qvfb") {
        int display = 0;
        qvfbDisplay(display);  // a missing display counts as 0
        const KITX_SETTINGS* st = settings();
        int app = st ? st->appindex : 0;
        qvfb = std::make_shared<CQvfbScreen>();
        if (qvfbAvailable(display, app) && qvfb->attach(display, app)) {
            screen = CQvfbScreen::surfaceOf(qvfb);
        } else {
            std::fprintf(stderr, "QVFB NEWGAL Engine: Unable to attach to virtual FrameBuffer server.\n");
            qvfb.reset();
        }
    } else {
        std::fprintf(stderr, "GAL: no graphics engine \"%s\"\n", engine.c_str());
    }
    if (!screen)
        return -1;
    setVideoMode(*screen);
    setScreenSurface(screen);
    g_rcScr = RECT{0, 0, screen->width, screen->height};
    g.qvfb = qvfb;
    g.running = true;
    return 0;
}

extern "C" void TerminateGAL(void)
{
    std::shared_ptr<CQvfbScreen> q;
    {
        Gal& g = gal();
        std::lock_guard<std::mutex> lk(g.mu);
        if (!g.running)
            return;
        g.running = false;
        q.swap(g.qvfb);
    }
    if (q)
        q->flush();
    // Back to the memory screen; the segment is detached when the last
    // reference to its surface goes.
    setScreenSurface(nullptr);
}

extern "C" BOOL InitClipRgnInfo(void)
{
    return TRUE;
}

extern "C" BOOL InitMiniGUIExt(void)
{
    return TRUE;
}

extern "C" void MiniGUIExtCleanUp(void) {}
