/*
 * Overlays environment variables on a settings object whose members already hold their defaults.
 * Every lookup goes through one helper that treats an empty variable as unset, so neither changes
 * a default. Flags, numbers and the loop word are checked before they are stored, and the first
 * malformed one ends the reading with a reason. Values taken before it stay stored, so a caller
 * that gets false holds a partly updated object.
 */
#include "module-ui/engine/ModuleSettings.h"

#include <cerrno>
#include <cstdlib>

namespace {

const char* const kProgramEnv = "OSTRUM_USB_SERVER";
const char* const kPortEnv = "OSTRUM_USB_SERVER_PORT";
const char* const kControlPortEnv = "OSTRUM_USB_SERVER_CONTROL_PORT";
const char* const kLoopEnv = "OSTRUM_USB_SERVER_LOOP";
const char* const kModuleDirEnv = "OSTRUM_MODULE_DIR";
const char* const kSonetOnlyEnv = "OSTRUM_SONET_ONLY";
const char* const kSys1ppsEnv = "OSTRUM_SYS_1PPS";
const char* const kFrameBufferEnv = "OSTRUM_FB";
const char* const kFrameBufferDisplayEnv = "OSTRUM_FB_DISPLAY";
const char* const kFrameBufferHeadlessEnv = "OSTRUM_FB_HEADLESS";
// Largest value of a 32-bit int; the cast of the display number relies on this bound where long is
// wider.
constexpr long kMaxDisplay = 2147483647;

const char* value(const char* name)
{
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? v : nullptr;
}

// A "0" or "1" setting; unset keeps the flag.
bool Flag(const char* name, bool& flag, std::string& why)
{
    const char* v = value(name);
    if (v == nullptr)
        return true;
    const std::string text = v;
    if (text != "0" && text != "1") {
        why = std::string(name) + " \"" + text + "\" is neither 0 nor 1";
        return false;
    }
    flag = text == "1";
    return true;
}

// A TCP port setting; unset keeps the port.
bool Port(const char* name, unsigned short& port, std::string& why)
{
    const char* v = value(name);
    if (v == nullptr)
        return true;
    // strtol reports overflow through errno but never clears it, so an older error would refuse a
    // good port.
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    // The whole text must be the number: "80x" stops at the x and is refused, as are "0" and
    // "65536".
    if (errno != 0 || *end != '\0' || n < 1 || n > 65535) {
        why = std::string(name) + " \"" + v + "\" is no TCP port (1 to 65535)";
        return false;
    }
    port = static_cast<unsigned short>(n);
    return true;
}

}  // namespace

bool BrennReadSettings(SModuleSettings& settings, std::string& why)
{
    if (const char* program = value(kProgramEnv))
        settings.usbServerProgram = program;
    // The second port is not read once the first is refused, so the reason names the first bad
    // one.
    if (!Port(kPortEnv, settings.usbServerPort, why) || !Port(kControlPortEnv, settings.usbServerControlPort, why))
        return false;
    if (const char* loop = value(kLoopEnv)) {
        const std::string text = loop;
        if (text != "on" && text != "cross") {
            why = std::string(kLoopEnv) + " \"" + text + "\" is neither on nor cross";
            return false;
        }
        settings.usbServerLoop = text;
    }
    if (const char* dir = value(kModuleDirEnv))
        settings.moduleDirectory = dir;
    if (const char* program = value(kFrameBufferEnv))
        settings.frameBufferProgram = program;
    if (const char* display = value(kFrameBufferDisplayEnv)) {
        errno = 0;
        char* end = nullptr;
        const long v = std::strtol(display, &end, 10);
        // Unlike a port, 0 is accepted here.
        if (errno != 0 || *end != '\0' || v < 0 || v > kMaxDisplay) {
            why = std::string(kFrameBufferDisplayEnv) + " \"" + display + "\" is no display number";
            return false;
        }
        settings.frameBufferDisplay = static_cast<int>(v);
    }
    return Flag(kSonetOnlyEnv, settings.sonetOnly, why) && Flag(kSys1ppsEnv, settings.sys1pps, why) &&
           Flag(kFrameBufferHeadlessEnv, settings.frameBufferHeadless, why);
}
