#include "platform/qvfb/QvfbOptions.h"

#include "platform/qvfb/QvfbLayout.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace qvfb {

const char kUsage[] = "usage: qvfb -app A [-no-deco] -left L -top T -width W -height H -depth 16\n"
                      "            [-display N] [-ctl PATH] [-dump-on-exit PNG] [-headless]\n";

namespace {

bool Decimal(const char* s, long lo, long hi, int* out)
{
    const char* digits = *s == '-' ? s + 1 : s;
    if (!std::isdigit(static_cast<unsigned char>(*digits)))
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    if (errno || *end || v < lo || v > hi)
        return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

int ParseOptions(int argc, const char* const argv[], SQvfbOptions* out, std::string* error)
{
    SQvfbOptions o;
    struct SIntOption {
        const char* name;
        int* value;
        long lo, hi;
    };
    const SIntOption ints[] = {
        {"-app", &o.app, 0, INT_MAX},           {"-display", &o.display, 0, INT_MAX},
        {"-left", &o.left, INT_MIN, INT_MAX},   {"-top", &o.top, INT_MIN, INT_MAX},
        {"-width", &o.width, 1, kMaxSide},      {"-height", &o.height, 1, kMaxSide},
        {"-depth", &o.depth, INT_MIN, INT_MAX},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-no-deco" || arg == "-headless") {
            (arg == "-no-deco" ? o.noDeco : o.headless) = true;
            continue;
        }
        const SIntOption* io = nullptr;
        for (const SIntOption& c : ints)
            if (arg == c.name)
                io = &c;
        const bool text = arg == "-ctl" || arg == "-dump-on-exit";
        if (!io && !text) {
            *error = "unknown option \"" + arg + "\"";
            return -1;
        }
        if (i + 1 >= argc) {
            *error = arg + " needs a value";
            return -1;
        }
        const char* value = argv[++i];
        if (io) {
            if (!Decimal(value, io->lo, io->hi, io->value)) {
                *error = "bad value \"" + std::string(value) + "\" for " + arg;
                return -1;
            }
        } else if (!*value) {
            *error = arg + " needs a path";
            return -1;
        } else {
            (arg == "-ctl" ? o.ctl : o.dumpOnExit) = value;
        }
    }
    if (o.depth != static_cast<int>(kDepth)) {
        *error = "only depth 16 is supported";
        return -1;
    }
    if (o.ctl.empty())
        o.ctl = ControlPath(o.display, o.app);
    *out = o;
    return 0;
}

}  // namespace qvfb
