#include "platform-ui/iptv/KestaIPTVTestPage.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_iptv.h"
#include "platform-ui/iptv/KestaIPTVTest_Base.h"
#include "platform-ui/iptv/KestaIptvPrograms.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/features/KestaIptvRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kLogInf = 2;

enum Source { DEVICE, HOST, PORT, TEXT, PORTID, COOKIE, UIPORT };
enum Phase { INIT, RELEASE };

struct SArgRow {
    int program;
    const char* flag;
    Source source;
    const char* text;
};

// The short device name in a tool step's arguments.
const char DEV[] = "device";

struct SStepRow {
    Phase phase;
    std::string SKestaIPTVSettings::*tool;
    int withDevice;
    const char* args[6];
};

const SStepRow kSteps[] = {
#define IPTV_STEP(phase, setting, dev, a1, a2, a3, a4, a5, a6) \
    {phase, &SKestaIPTVSettings::setting, dev, {a1, a2, a3, a4, a5, a6}},
#include "platform-ui/iptv/KestaIptvToolSteps.def"
#undef IPTV_STEP
};

CKestaNetClient* netClientOf(int port)
{
    return g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
}

CKestaNetTestClient_iptv* iptvClientOf(CKestaNetClient* net)
{
    return net ? dynamic_cast<CKestaNetTestClient_iptv*>(net->getClient_iptv()) : nullptr;
}

// The frame takes the analyser's reports to this page while it runs.
void tellFrame(uint32_t token)
{
    if (auto* frame = dynamic_cast<CKestaMainFrame*>(AfxGetMainFrame()))
        frame->ipc().setAnalyserToken(token);
}

std::string path(const std::string& setting)
{
    return std::string(kesta_fakeroot) + setting;
}

}  // namespace

CKestaIPTVTestPage::CKestaIPTVTestPage(const char* name, int port)
    : CMainPage(name, 3,
                std::initializer_list<_QUORCTRL_TABCONTROLITEM>{{IDT_SETUP, g_strIPTVTabSetup, -1},
                                                                {IDT_ANALYSIS, g_strIPTVTabAnalysis, -1},
                                                                {IDT_VIEWER, g_strIPTVTabViewer, -1}}
                    .begin()),
      m_iPortID(port), m_pNetClient(netClientOf(port)), m_pIptvClient(iptvClientOf(m_pNetClient))
{
    std::memset(static_cast<void*>(&m_stTableList), 0, sizeof m_stTableList);
}

CKestaIPTVTestPage::~CKestaIPTVTestPage()
{
    // Not virtual here: the page's own exit.
    CKestaIPTVTestPage::onExit();
}

// ---- channel tables ----

int CKestaIPTVTestPage::addIptvTablesDir()
{
    return kestaIPTV_addTablesDir(kestaIPTV_tablesDir());
}

int CKestaIPTVTestPage::listDir(const char* dir, stTableList* list)
{
    return kestaIPTV_listDir(dir ? dir : "", list);
}

char* CKestaIPTVTestPage::strrncpy(char* dst, const char* src, size_t n)
{
    return kestaIPTV_strrncpy(dst, src, n);
}

int CKestaIPTVTestPage::readTable(const char* name, stIPC_IPTV_probe* table)
{
    kestaIPTV_readTable(kestaIPTV_tablesDir(), name, table);
    return 0;
}

int CKestaIPTVTestPage::readLine(const char* line, char* host, int* port, size_t size)
{
    kestaIPTV_readLine(line, host, port, size);
    return 0;
}

int CKestaIPTVTestPage::saveTable()
{
    CStoreOBJ_base* result = m_pIptvClient ? m_pIptvClient->getResultOBJ_probe() : nullptr;
    const auto* probe = result ? static_cast<const stIPC_IPTV_probe*>(result->getStoreBuffPtr()) : nullptr;
    if (!probe) {
        stIPC_IPTV_probe none{};
        return kestaIPTV_saveTable(kestaIPTV_tablesDir(), m_szTableName, none);
    }
    return kestaIPTV_saveTable(kestaIPTV_tablesDir(), m_szTableName, *probe);
}

int CKestaIPTVTestPage::loadTable()
{
    const std::string dir = kestaIPTV_tablesDir();
    kestaIPTV_listDir(dir, &m_stTableList);
    for (uint32_t i = 0; i < m_stTableList.tableCount; ++i)
        kestaIPTV_readTable(dir, m_stTableList.tableName[i], &m_stTableList.tableData[i]);
    return 0;
}

// ---- the outside programs ----

std::string CKestaIPTVTestPage::replyCookie() const
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(getReplyToken()));
    return text;
}

int CKestaIPTVTestPage::startProgram(Program which)
{
    static const SArgRow kArgs[] = {
#define IPTV_ARG(program, flag, source, text) {program, flag, source, text},
#include "platform-ui/iptv/KestaIptvPrograms.def"
#undef IPTV_ARG
    };
    static const struct {
        int program;
        std::string SKestaIPTVSettings::*path;
    } kPrograms[] = {
#define IPTV_PROGRAM(program, setting) {program, &SKestaIPTVSettings::setting},
#include "platform-ui/iptv/KestaIptvPrograms.def"
#undef IPTV_PROGRAM
    };
    std::string program;
    for (const auto& row : kPrograms)
        if (row.program == which)
            program = path(g_stKestaIPTVSettings.*row.path);
    std::string host, port;
    if (CStoreOBJ_base* prof = m_pIptvClient ? m_pIptvClient->getProfileOBJ_analys() : nullptr)
        if (auto* setup = static_cast<stIPTV_analys_setup*>(prof->getStoreBuffPtr())) {
            host = setup->url_host().substr(0, 63);
            port = setup->url_port().substr(0, 15);
        }
    const sockaddr_in* ui = g_pKestaClient ? g_pKestaClient->getIPCAddr_client() : nullptr;
    const unsigned uiPort = ui ? ntohs(ui->sin_port) : 0;
    std::vector<std::string> args;
    for (const SArgRow& row : kArgs) {
        if (row.program != which)
            continue;
        args.emplace_back(row.flag);
        switch (row.source) {
        case DEVICE: args.emplace_back(m_szDevName); break;
        case HOST: args.push_back(host); break;
        case PORT: args.push_back(port); break;
        case TEXT: args.emplace_back(row.text); break;
        case PORTID: args.push_back(std::to_string(m_iPortID)); break;
        case COOKIE: args.push_back(replyCookie()); break;
        case UIPORT: args.push_back(std::to_string(uiPort)); break;
        }
    }
    if (which != VIEW)
        quorlog(kLogInf, "Kesta UI stays on %u port.", uiPort);
    pid_t& pid = which == VIEW ? m_iViewerPid : m_iAnalyserPid;
    m_iRunMode = which == PROBE ? RUN_PROBE : RUN_ANALYSIS;
    // A program still running from an earlier start is ended first.
    kestaIPTV_stop(&pid, "");
    pid = kestaIPTV_start(program, args);
    if (which != VIEW)
        tellFrame(getReplyToken());
    // Started or not, the flag and the read-only state are set: the user's
    // Stop clears them.
    (which == ANALYSE ? m_bAnalysRunning : which == PROBE ? m_bProbeRunning : m_bViewerRunning) = 1;
    setReadOnly(1, 1);
    return 0;
}

int CKestaIPTVTestPage::stopProgram(Program which)
{
    const bool viewer = which == VIEW;
    pid_t& pid = viewer ? m_iViewerPid : m_iAnalyserPid;
    kestaIPTV_stop(&pid, path(viewer ? g_stKestaIPTVSettings.viewer : g_stKestaIPTVSettings.analyser));
    if (!viewer)
        tellFrame(0);
    (which == ANALYSE ? m_bAnalysRunning : which == PROBE ? m_bProbeRunning : m_bViewerRunning) = 0;
    setReadOnly(0, 1);
    return 0;
}

int CKestaIPTVTestPage::iptvTestStart()
{
    startProgram(ANALYSE);
    if (CKestaIPTVTest_Base* tab = testTab())
        tab->SetTimer();
    return 0;
}

int CKestaIPTVTestPage::iptvTestStop()
{
    return stopProgram(ANALYSE);
}

int CKestaIPTVTestPage::killAnalyser()
{
    return kestaIPTV_stop(&m_iAnalyserPid, "");
}

int CKestaIPTVTestPage::iptvProbeStart()
{
    return startProgram(PROBE);
}

int CKestaIPTVTestPage::iptvProbeStop()
{
    return stopProgram(PROBE);
}

int CKestaIPTVTestPage::iptvViewStart()
{
    return startProgram(VIEW);
}

int CKestaIPTVTestPage::iptvViewStop()
{
    return stopProgram(VIEW);
}

int CKestaIPTVTestPage::runToolSteps(int release)
{
    std::string dev;
    const bool withDev = kestaIPTV_shortDevice(m_szDevName, &dev);
    if (!withDev)
        quorlog(0, "device name(%s) not usable, interface steps skipped", m_szDevName);
    for (const SStepRow& step : kSteps) {
        if (step.phase != (release ? RELEASE : INIT) || (step.withDevice && !withDev))
            continue;
        std::vector<std::string> args;
        for (const char* a : step.args) {
            if (!*a)
                break;
            args.push_back(a == DEV ? dev : a);
        }
        kestaIPTV_run(path(g_stKestaIPTVSettings.*step.tool), args);
    }
    return 0;
}

int CKestaIPTVTestPage::initialModules()
{
    m_bPrepared = 1;
    m_szDevName[0] = 0;
    if (m_pNetClient) {
        char name[128] = "";
        m_pNetClient->getNetBindName(name);
        std::snprintf(m_szDevName, sizeof m_szDevName, "%s", name);
    }
    return runToolSteps(0);
}

int CKestaIPTVTestPage::releaseModules()
{
    m_bPrepared = 0;
    return runToolSteps(1);
}

// ---- result saving ----

CStoreOBJ_base* CKestaIPTVTestPage::getSavingOBJ(char* title, size_t size)
{
    CKestaIPTVTest_Base* tab = testTab();
    return tab ? tab->getSavingOBJ(title, size) : nullptr;
}

int CKestaIPTVTestPage::saveResultBegin(CStoreOBJ_base* store, const char* name)
{
    CMainPage::saveResultBegin(store, name);
    CKestaIPTVTest_Base* tab = testTab();
    return tab ? tab->saveResultBegin(store, name) : -1;
}

int CKestaIPTVTestPage::saveResultEnd(CStoreOBJ_base* store, const char* name, int result)
{
    CKestaIPTVTest_Base* tab = testTab();
    return tab ? tab->saveResultEnd(store, name, result) : -1;
}
