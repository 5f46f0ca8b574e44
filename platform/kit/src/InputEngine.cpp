// InitIAL and TerminateIAL: the input engine choice.
#include "platform/kit/src/Engine.h"
#include "platform/kit/src/InputEngineQvfb.h"

#include "kit/ext_api.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace kit {

namespace {

struct Ial {
    std::mutex mu;
    std::unique_ptr<CQvfbInput> qvfb;  // null for "dummy" (delivers nothing)
    bool running = false;
};

Ial& ial()
{
    static Ial* i = new Ial;
    return *i;
}

}  // namespace

bool initIAL()
{
    Ial& i = ial();
    std::lock_guard<std::mutex> lk(i.mu);
    if (i.running)
        return true;
    std::string engine = chooseEngine("ial_engine", "ial_engine");
    if (engine == "qvfb") {
        int display = 0;
        if (!qvfbDisplay(display))
            return false;
        const KITX_SETTINGS* st = kitx_settings();
        auto in = std::make_unique<CQvfbInput>();
        if (!in->start(display, st ? st->appindex : 0))
            return false;
        i.qvfb = std::move(in);
    } else if (engine != "dummy") {
        std::fprintf(stderr, "IAL: no input engine \"%s\"\n", engine.c_str());
        return false;
    }
    i.running = true;
    return true;
}

void terminateIAL()
{
    std::unique_ptr<CQvfbInput> q;
    {
        Ial& i = ial();
        std::lock_guard<std::mutex> lk(i.mu);
        i.running = false;
        q.swap(i.qvfb);
    }
    if (q)
        q->stop();
}

}  // namespace kit
