// Remote-control lines on the whole engine: the managers as AppManagerCtor
// builds them for the dual test mode (two instances), over the USB server
// stand-in running in this process on a loopback port, with the saved
// configurations and result sets in a scratch module directory. Lines go to
// the engine's processor as the line server hands them over: cut at each CR
// (kept) or after 1023 bytes, a backspace taking back the byte before, read
// up to a zero byte; at most 16 per input.
// After each line the queued status events run, each followed by a tick pass;
// after the input both instances stop and reset.
// Invariants: no line leaves a write transaction open; a line that answers
// "FAIL" leaves each instance's configuration text byte for byte as it was,
// unless it loads or resets (their effects stay done by design); a reset
// brings back the configuration text the engine was built with.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/AppManager.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/DebugFlags.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServicePath.h"
#include "engine/remote/RemoteWriter.h"
#include "fuzz/FuzzSupport.h"
#include "platform/usb-server/UsbServer.h"

namespace {

constexpr int kInstances = 2;
constexpr size_t kLineSize = 1024;  // the line server's buffer, terminator included
constexpr size_t kLinesMax = 16;
// Enough for the events one line may fire on an instance.
constexpr int kPassesPerLine = 4;
constexpr int kPassesAtEnd = 16;

usbsim::CUsbServer* g_server = nullptr;
std::string g_builtText[kInstances];  // each instance's configuration text as built

class CReplies : public CRemoteWriter {
public:
    void Write(const char* text) override { replies.push_back(text ? text : ""); }
    void Write(const std::string& text) override { replies.push_back(text); }
    std::vector<std::string> replies;
};

void TearDown()
{
    AppManagerDtor();
    g_server->Stop();
    delete g_server;
    g_server = nullptr;
}

std::string ConfigText(int instance)
{
    std::ostringstream text;
    ppParameterManager[instance]->Save(text, 0);
    return text.str();
}

// Keywords are whole words in any letter case; a mention inside a string
// also counts, which only skips a check.
bool Mentions(const std::string& line, const char* keyword)
{
    std::string upper(line);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper.find(keyword) != std::string::npos;
}

// What the status-event and tick threads, not started here, would do next:
// one event of each instance, then a tick pass, so that a trigger's request
// is taken before the next event asks again (its executable waits for that).
void RunEngine(int passes)
{
    for (int n = 0; n < passes; ++n) {
        for (int i = 0; i < kInstances; ++i)
            ppStatusEventQueue[i]->processEvents();
        g_server->Step(1);
        for (CTick* tick : ppTimingManager)
            if (tick)
                tick->Pass();
    }
}

bool Process(const std::string& line)
{
    CReplies writer;
    return pRemoteProcessor->processLine(line.c_str(), &writer);
}

// The lines of the input as CClientSocket::getLine cuts them.
std::vector<std::string> Lines(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < size && lines.size() < kLinesMax; ++i) {
        if (data[i] == '\b') {
            if (!line.empty())
                line.pop_back();
        } else {
            line += static_cast<char>(data[i]);
        }
        if (data[i] == '\r' || line.size() >= kLineSize - 1) {
            lines.push_back(line.c_str());
            line.clear();
        }
    }
    if (!line.empty() && lines.size() < kLinesMax)
        lines.push_back(line.c_str());
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    options.logLimit = 1024;
    g_server = new usbsim::CUsbServer(options);
    std::string why;
    if (!g_server->Start(&why)) {
        std::fprintf(stderr, "USB server stand-in: %s\n", why.c_str());
        std::abort();
    }
    g_nTestMode = 2;
    nCurrentPort = 0;
    SetRemoteModuleDirectory(fuzz::ScratchDir().c_str());
    AppManagerCtor(kInstances, g_server->Port());
    for (int i = 0; i < kInstances; ++i)
        g_builtText[i] = ConfigText(i);
    std::atexit(TearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const std::string& line : Lines(data, size)) {
        std::string before[kInstances];
        for (int i = 0; i < kInstances; ++i)
            before[i] = ConfigText(i);

        const bool ok = Process(line);

        for (int i = 0; i < kInstances; ++i) {
            FUZZ_CHECK(!ppParameterManager[i]->InTransaction(0));
            if (!ok && !Mentions(line, "LOAD") && !Mentions(line, "RESET"))
                FUZZ_CHECK(ConfigText(i) == before[i]);
        }
        RunEngine(kPassesPerLine);
    }

    // The next input finds the engine as it was built.
    Process("::1:STOP;");
    Process("::2:STOP;");
    RunEngine(kPassesAtEnd);
    for (int i = 0; i < kInstances; ++i) {
        pRemoteProcessor->Reset(i);
        FUZZ_CHECK(ConfigText(i) == g_builtText[i]);
    }
    nCurrentPort = 0;
    g_bDebug = false;
    g_bDebugAmp = false;
    pErrorLogger->Clear();
    fuzz::ClearDirectory(fuzz::ScratchDir());
    return 0;
}
