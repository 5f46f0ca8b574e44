// report_sample: one port's report written from the whole engine on the USB
// server stand-in in this process, with no instrument. It loads a
// configuration text as a saved setup is loaded, plugs the stand-in's loop
// cable, runs a timed test on the stand-in's clock (ten ticks a second, as
// fast as the engine goes) with the cable pulled once for two seconds (a
// loss of signal), and writes a document of the chosen sections.
//
//   report_sample --config FILE --sections setup,bert,perf,events --out FILE
//                 [--seconds N] [--usb-port N] [--control-port N]
//   report_sample --config FILE --document bert --out FILE [--seconds N] ...
//
// The stand-in listens on 127.0.0.1, on --usb-port (default a free port) and,
// with --control-port, for control lines too (0: a free port).
//
// The single measurements' sections (jitter, wander, mtj, jtf, pulse) each
// write their own setup and result, their images beside the document; rtd
// stands among the results. A document (bert, jitter, mtj, jtf, wander,
// pulse, setup) is one of the module's own reports, as the instrument saves it.
//
// Exit status 0 when the document is written, 1 when the engine or a file
// fails (the reason on standard error), 2 on a usage error.
#include "client/KestaClient.h"
#include "engine/app/AppManager.h"
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/HardwareWait.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServicePath.h"
#include "module-ui/report/CHtmlBase.h"
#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/report/HtmlRows.h"
#include "module-ui/report/HtmlSetup.h"
#include "module-ui/report/HtmlSingle.h"
#include "module-ui/widgets/CEventStore.h"
#include "platform/usb-server/UsbServer.h"
#include "store/KestaHtml.h"
#include "store/KestaStoreManager.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr int kPort = 0;
constexpr unsigned kEventCapacity = 5000;
constexpr uint32_t kTicksPerSecond = 10;
// The cable is pulled after 3 s of the test and plugged again 2 s later.
constexpr uint32_t kPullTick = 30;
constexpr uint32_t kPlugTick = 50;
// Passes after the test's time for its stop to run through.
constexpr uint32_t kStopPasses = 20;
constexpr int32_t kSeconds = 0;  // "SEC" of the run time's units

const char* const kSections[] = {"setup", "bert", "perf", "events", "jitter", "wander", "mtj", "jtf", "pulse", "rtd"};

using SectionFn = int (*)(int, FILE*, const char*, unsigned int);
// The single measurements: their setup and result writers.
struct SSingle {
    const char* name;
    SectionFn setup;
    SectionFn result;
};
const SSingle kSingles[] = {
    {"jitter", html_dumpsetup_brenn_jitter, html_dumpresult_jitter},
    {"wander", html_dumpsetup_brenn_wander, html_dumpresult_wander},
    {"mtj", html_dumpsetup_brenn_mtj, html_dumpresult_mtj},
    {"jtf", html_dumpsetup_brenn_jtf, html_dumpresult_jtf},
    {"pulse", html_dumpsetup_brenn_pulse, html_dumpresult_pulse},
};

// The module's report documents by name.
struct SDocument {
    const char* name;
    std::unique_ptr<CHtmlBase> (*make)();
};
template <typename T>
std::unique_ptr<CHtmlBase> make()
{
    return std::make_unique<T>();
}
const SDocument kDocuments[] = {
    {"bert", make<CHtml2g5Result>},   {"jitter", make<CHtml2g5JitterResult>}, {"mtj", make<CHtml2g5MtjResult>},
    {"jtf", make<CHtml2g5JtfResult>}, {"wander", make<CHtml2g5WanderResult>}, {"pulse", make<CHtml2g5PulseResult>},
    {"setup", make<CHtml2g5Setup>},
};

void usage()
{
    std::fputs("usage: report_sample --config FILE --sections setup,bert,perf,events,jitter,wander,mtj,jtf,pulse,rtd "
               "--out FILE [--seconds N] [--usb-port N] [--control-port N]\n"
               "       report_sample --config FILE --document bert|jitter|mtj|jtf|wander|pulse|setup --out FILE "
               "[--seconds N] [--usb-port N] [--control-port N]\n",
               stderr);
}

void noWait(unsigned long) {}

CEventStore* g_store = nullptr;
CEventStore* sampleStore(int port)
{
    return port == kPort ? g_store : nullptr;
}

class CSampleReport : public CHtmlBase {
public:
    explicit CSampleReport(std::set<std::string> sections)
        : CHtmlBase("Tolva 2.5G sample report"), m_sections(std::move(sections))
    {
    }
    int dumpHtmlBody(int port, FILE* stream, const char* anchor) override
    {
        if (m_sections.count("setup"))
            html_dumpsetup_brenn(port, stream, anchor, 0);
        bool results = false;
        for (const char* name : {"bert", "perf", "events", "rtd"})
            results = results || m_sections.count(name);
        for (const SSingle& single : kSingles)
            if (m_sections.count(single.name)) {
                single.setup(port, stream, anchor, 0);
                results = true;
            }
        if (!results)
            return 0;
        char id[KESTAHTML_ANCHOR_SIZE];
        html_heading(stream, id, anchor, "result", "Results", 0);
        if (m_sections.count("bert"))
            html_dumpresult_bert(port, stream, id, 1);
        if (m_sections.count("perf"))
            html_dumpresult_perf(port, stream, id, 1);
        if (m_sections.count("rtd"))
            html_dumpresult_rtd(port, stream, id, 1);
        if (m_sections.count("events"))
            html_dumpresult_event(port, stream, id, 1);
        for (const SSingle& single : kSingles)
            if (m_sections.count(single.name) && single.result(port, stream, id, 1) != 0)
                m_bImagesLost = true;
        return 0;
    }
    // An image that could not be saved beside the document.
    bool imagesLost() const { return m_bImagesLost; }

private:
    std::set<std::string> m_sections;
    bool m_bImagesLost = false;
};

// The engine on the stand-in, built as the bring-up builds it, and undone.
class CSampleEngine {
public:
    explicit CSampleEngine(const usbsim::CUsbServerOptions& ports)
        : m_server(frozen(ports)), m_previousWait(SetHardwareWait(&noWait))
    {
    }
    ~CSampleEngine()
    {
        if (m_bBuilt) {
            AppManagerStopThreads();
            TearDownBlocks(AllBlocks());
            AppManagerDtor();
        }
        m_server.Stop();
        SetRemoteModuleDirectory(nullptr);
        SetHardwareWait(m_previousWait);
        if (!m_directory.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_directory, ignored);
        }
    }
    CSampleEngine(const CSampleEngine&) = delete;
    CSampleEngine& operator=(const CSampleEngine&) = delete;

    bool Build(std::string* why)
    {
        if (!m_server.Start(why))
            return false;
        std::string pattern = (std::filesystem::temp_directory_path() / "report-sample-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            *why = "no temporary directory";
            return false;
        }
        m_directory = pattern;
        g_nTestMode = 0;
        nCurrentPort = kPort;
        SetRemoteModuleDirectory(m_directory.c_str());
        AppManagerCtor(1, m_server.Port());
        BuildBlocks(AllBlocks(), 1);
        ppParameterManager[kPort]->Reset(0);
        m_bBuilt = true;
        return true;
    }
    usbsim::CUsbServer& Server() { return m_server; }
    // One tick of the module, then the queued status events and a pass.
    void Tick()
    {
        m_server.Step(1);
        ppStatusEventQueue[kPort]->processEvents();
        for (CTick* tick : ppTimingManager)
            if (tick != nullptr)
                tick->Pass();
    }

private:
    static usbsim::CUsbServerOptions frozen(usbsim::CUsbServerOptions options)
    {
        options.frozen = true;
        return options;
    }

    usbsim::CUsbServer m_server;
    HardwareWaitFn m_previousWait;
    std::string m_directory;
    bool m_bBuilt = false;
};

std::string refusal()
{
    std::string why;
    CErrorLogger* logger = ppParameterManager[kPort]->getErrorLogger();
    while (logger != nullptr && logger->GetErrorCount() > 0) {
        char* message = logger->GetError();
        if (message == nullptr)
            break;
        why += why.empty() ? message : std::string("; ") + message;
        std::free(message);
    }
    return why.empty() ? "(no reason given)" : why;
}

// One parameter written in a transaction of its own.
bool writeFlag(CBoolParameter* flag, bool on)
{
    CParamManager* params = ppParameterManager[kPort];
    params->StartWrite(0);
    flag->Write(on, 0);
    if (!params->Vote(0)) {
        params->Recover(0);
        return false;
    }
    params->Execute(0);
    return true;
}

bool startTimedTest(uint32_t seconds)
{
    CParamManager* params = ppParameterManager[kPort];
    params->StartWrite(0);
    ppTriggerMode[kPort]->Write(TRIGGER_MODE_TIMED, 0);
    ppRunTimeNumber[kPort]->Write(seconds, 0);
    ppRunTimeUnit[kPort]->Write(kSeconds, 0);
    ppParamMeasure[kPort]->Write(true, 0);
    if (!params->Vote(0)) {
        params->Recover(0);
        return false;
    }
    params->Execute(0);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string config, out, sectionList, documentName;
    unsigned long seconds = 10;
    usbsim::CUsbServerOptions ports;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        const char* value = argv[++i];
        if (arg == "--config")
            config = value;
        else if (arg == "--out")
            out = value;
        else if (arg == "--sections")
            sectionList = value;
        else if (arg == "--document")
            documentName = value;
        else if (arg == "--seconds") {
            char* end = nullptr;
            seconds = std::strtoul(value, &end, 10);
            if (*value == '\0' || *end != '\0' || seconds == 0 || seconds > 3600) {
                std::fprintf(stderr, "report_sample: --seconds takes 1 to 3600, not %s\n", value);
                return 2;
            }
        } else if (arg == "--usb-port" || arg == "--control-port") {
            char* end = nullptr;
            const unsigned long port = std::strtoul(value, &end, 10);
            const bool data = arg == "--usb-port";
            if (*value == '\0' || *end != '\0' || port > 65535) {
                std::fprintf(stderr, "report_sample: %s takes a port of 0 to 65535, not %s\n", arg.c_str(), value);
                return 2;
            }
            (data ? ports.port : ports.controlPort) = static_cast<uint16_t>(port);
            ports.control = ports.control || !data;
        } else {
            usage();
            return 2;
        }
    }
    if (config.empty() || out.empty() || sectionList.empty() == documentName.empty()) {
        usage();
        return 2;
    }
    std::unique_ptr<CHtmlBase> document;
    for (const SDocument& d : kDocuments)
        if (documentName == d.name)
            document = d.make();
    if (!documentName.empty() && !document) {
        std::fprintf(stderr, "report_sample: no document \"%s\" (bert, jitter, mtj, jtf, wander, pulse, setup)\n",
                     documentName.c_str());
        return 2;
    }
    if (document)
        sectionList = documentName == "jitter" ? "jitter" : "setup";
    std::set<std::string> sections;
    std::stringstream list(sectionList);
    for (std::string name; std::getline(list, name, ',');) {
        bool known = false;
        for (const char* s : kSections)
            known = known || name == s;
        if (!known) {
            std::fprintf(stderr,
                         "report_sample: no section \"%s\" (setup, bert, perf, events, jitter, wander, mtj, jtf, "
                         "pulse, rtd)\n",
                         name.c_str());
            return 2;
        }
        sections.insert(name);
    }

    CSampleEngine engine(ports);
    std::string why;
    if (!engine.Build(&why)) {
        std::fprintf(stderr, "report_sample: the USB server stand-in did not start: %s\n", why.c_str());
        return 1;
    }
    std::fprintf(stderr, "report_sample: the USB server stand-in at 127.0.0.1:%u", engine.Server().Port());
    if (ports.control)
        std::fprintf(stderr, ", its control port 127.0.0.1:%u", engine.Server().ControlPort());
    std::fputs("\n", stderr);
    if (!ppParameterManager[kPort]->Load(config.c_str(), 0, true)) {
        std::fprintf(stderr, "report_sample: %s: the engine refused the configuration: %s\n", config.c_str(),
                     refusal().c_str());
        return 1;
    }
    engine.Server().Control("loop on");
    // Settle the line before the test starts.
    for (uint32_t t = 0; t < kTicksPerSecond; ++t)
        engine.Tick();

    CEventStore store(kEventCapacity, ppTrigger1[kPort], ppEventLog[kPort]);
    g_store = &store;
    setReportEventStores(sampleStore);
    // The jitter section measures in the jitter test mode beside the test.
    const bool jitter = sections.count("jitter") > 0;
    if (jitter &&
        (!writeFlag(ppParamJitterNormalMode[kPort], true) || !writeFlag(ppJitterMeasParamMeasure[kPort], true))) {
        std::fprintf(stderr, "report_sample: the engine refused the jitter measurement: %s\n", refusal().c_str());
        setReportEventStores(nullptr);
        return 1;
    }
    if (!startTimedTest(static_cast<uint32_t>(seconds))) {
        std::fprintf(stderr, "report_sample: the engine refused the timed test: %s\n", refusal().c_str());
        setReportEventStores(nullptr);
        return 1;
    }
    const uint32_t testTicks = static_cast<uint32_t>(seconds) * kTicksPerSecond;
    for (uint32_t t = 0; t < testTicks + kStopPasses; ++t) {
        if (t == kPullTick)
            engine.Server().Control("loop off");
        if (t == kPlugTick)
            engine.Server().Control("loop on");
        engine.Tick();
        store.updateData();
    }
    if (jitter)
        writeFlag(ppJitterMeasParamMeasure[kPort], false);
    int status = 0;
    if (ppParamMeasure[kPort]->Read(0)) {
        std::fputs("report_sample: the timed test did not stop\n", stderr);
        status = 1;
    }

    FILE* file = std::fopen(out.c_str(), "w");
    if (file == nullptr) {
        std::fprintf(stderr, "report_sample: %s: %s\n", out.c_str(), std::strerror(errno));
        setReportEventStores(nullptr);
        return 1;
    }
    // The store manager answers the document's language (English here).
    CKestaStoreManager storeManager;
    g_pKestaStoreManager = &storeManager;
    CSampleReport report(sections);
    bool imagesLost = false;
    if (document)
        imagesLost = document->dumpToHTML(kPort, file, "2g5Sdh") != 0;
    else
        imagesLost = report.dumpToHTML(kPort, file, "2g5Sdh") != 0 || report.imagesLost();
    g_pKestaStoreManager = nullptr;
    if (imagesLost) {
        std::fprintf(stderr, "report_sample: %s: an image could not be saved beside it\n", out.c_str());
        status = 1;
    }
    const bool written = !std::ferror(file);
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "report_sample: %s: the document could not be written\n", out.c_str());
        status = 1;
    }
    setReportEventStores(nullptr);
    g_store = nullptr;
    return status;
}
