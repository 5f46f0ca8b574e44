// The engine's life: construction, the two threads, the pool and the parse
// of each unit, the command slots, and the daemon's start and stop.
#include "platform-ui/voip/VoipEngine.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/qoproc.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CWnd.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipStores.h"
#include "store/KestaUnitOptions.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

CVoipEngine* g_pVoipEngine = nullptr;
// 1 asks both threads to end; it also makes pause give false and ParsePackage refuse units.
std::atomic<int> g_stopflag{0};
// The ring slot the next command goes into; SendCommand reads and advances it under m_sendLock.
int g_engineCmdIndex = 0;

namespace {

void clearReady(uint8_t* ring, int slotSize)
{
    if (!ring)
        return;
    for (int i = 0; i < VOIP_RING_SLOTS; ++i)
        voipSetSlotReady(ring + i * slotSize, 0);
}

// A network device name the route tool may be given.
bool isDeviceName(const char* name)
{
    // The whole name must match, so an empty name, a space, a slash or a 16th character is
    // refused.
    static const std::regex kName("[A-Za-z0-9_.:-]{1,15}");
    return std::regex_match(name, kName);
}

}  // namespace

CVoipEngine::CVoipEngine(int portId, CWnd* mainWnd, CKestaNetClient* netClient, CKestaNetTestClient_voip* voipClient)
    : m_portId(portId), m_mainWnd(mainWnd), m_netClient(netClient), m_voipClient(voipClient),
      m_settings(voipReadSettings())
{
    quorlog(2, "start ...");
    g_stopflag = 0;
    // The three rings are process-wide and created only while their pointer is null, so a later
    // engine reuses the existing ones.
    if (!g_traceMsg)
        g_traceMsg = CreateSharedMem(m_settings.traceKey, VOIP_RING_SLOTS * VOIP_TRACE_SLOT_SIZE);
    if (!g_engineCmd)
        g_engineCmd = CreateSharedMem(m_settings.cmdKey, VOIP_RING_SLOTS * VOIP_CMD_SLOT_SIZE);
    if (!g_engineResult)
        g_engineResult = CreateSharedMem(m_settings.resultKey, VOIP_RING_SLOTS * VOIP_RESULT_SLOT_SIZE);
    {
        std::lock_guard<std::mutex> hold(m_sendLock);
        g_engineCmdIndex = 0;
    }
    // Ready marks left in a reused ring would be read as new results, or would make SendCommand
    // wait on slots nobody is going to empty.
    clearReady(g_traceMsg, VOIP_TRACE_SLOT_SIZE);
    clearReady(g_engineCmd, VOIP_CMD_SLOT_SIZE);
    clearReady(g_engineResult, VOIP_RESULT_SLOT_SIZE);

    g_pVoipEngine = this;
    m_resultManager = new CVoipResultManager(portId, voipClient);
    const SVoipStores stores = voipStoresOf(voipClient);
    m_checkSetup = stores.checkSetup;
    m_clientSetup = stores.clientSetup;
    m_ipphoneSetup = stores.ipphoneSetup;
    m_hadrelSetup = stores.hadrelSetup;

    if (netClient) {
        // Outside IPv4 mode, or without a result, both addresses keep their initial values.
        if (netClient->isInIPv4Mode())
            if (auto* status = static_cast<const stIPC_IPV4_result*>(netClient->getNetResultPtr(nullptr))) {
                std::memcpy(m_localAddress, status->ipaddr(), 4);
                std::memcpy(m_gateway, status->gwaddr(), 4);
            }
        char name[128] = {};
        netClient->getNetBindName(name);
        const size_t n = record_text_cut(name, sizeof m_bindName);
        std::memcpy(m_bindName, name, n);
        m_bindName[n] = '\0';
    }
    if (const uint8_t* about = g_pKestaUnitOptions ? g_pKestaUnitOptions->getKestaAbout() : nullptr)
        std::snprintf(m_serialNumber, sizeof m_serialNumber, "%s",
                      record_get_text(about + KESTA_ABOUT_SERIAL, 64).c_str());

    // The hooks are set without m_tabLock because the engine's threads start only in Open. A
    // window that is not a CVoipEngineTab gets posted messages but no reports.
    if (mainWnd) {
        m_post = [mainWnd](int code, int data) {
            CWnd::postWndMessage(mainWnd, VOIP_MAIN_MESSAGE, static_cast<WPARAM>(code), static_cast<LPARAM>(data));
        };
        if (auto* tab = dynamic_cast<CVoipEngineTab*>(mainWnd))
            m_report = [tab] { tab->ReportData(); };
    }
    quorlog(2, "done!");
}

CVoipEngine::~CVoipEngine()
{
    // The owner closes first; a thread is never left to outlive its engine.
    if (m_workThread.joinable() || m_poolThread.joinable())
        stopThreads();
    // Deleted after the threads are joined, since PoolWork uses the manager through ParsePackage.
    delete m_resultManager;
    // A newer engine may have replaced the pointer already; that one must stay.
    if (g_pVoipEngine == this)
        g_pVoipEngine = nullptr;
}

void CVoipEngine::setTabHooks(std::function<void(int, int)> post, std::function<void()> report)
{
    // The lock covers hooks being swapped while a thread copies them. Empty functions detach the
    // tab, as both callers test the hook before calling it.
    std::lock_guard<std::mutex> hold(m_tabLock);
    m_post = std::move(post);
    m_report = std::move(report);
}

std::string CVoipEngine::dotted(const uint8_t* a)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
    return text;
}

void CVoipEngine::reportData()
{
    // The hook is copied under the lock and called after it is released, so a hook that itself
    // calls setTabHooks does not deadlock. postMainMessage works the same way.
    std::function<void()> report;
    {
        std::lock_guard<std::mutex> hold(m_tabLock);
        report = m_report;
    }
    if (report)
        report();
}

void CVoipEngine::postMainMessage(int code, int data)
{
    std::function<void(int, int)> post;
    {
        std::lock_guard<std::mutex> hold(m_tabLock);
        post = m_post;
    }
    if (post)
        post(code, data);
}

// Runs a program under the kesta_fakeroot prefix and blocks until it ends. Gives its exit code, or
// -1 when the fork fails or a signal ended it.
int CVoipEngine::runTool(const std::string& path, const std::vector<std::string>& args)
{
    // These pointers refer to the strings in args, which outlive the call. The list is built
    // before the fork so the child does not have to allocate for it.
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const std::string rooted = std::string(kesta_fakeroot) + path;
    const pid_t pid = ::fork();
    if (pid == 0) {
        qo_proc_clean(1, 0);
        // Reached only when the program could not be started; _exit leaves the child without
        // running the parent's exit handlers or flushing its copied buffers.
        qo_proc_invokev(-1, rooted.c_str(), argv.data());
        ::_exit(127);
    }
    if (pid < 0)
        return -1;
    int status = 0;
    // A signal can interrupt the wait; trying again keeps the child from being left unreaped.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CVoipEngine::Open()
{
    quorlog(2, "start ...");
    // Opening an engine that already runs changes nothing and counts as success.
    if (m_workThread.joinable() || m_poolThread.joinable())
        return 0;
    // Must come before the threads start: with 1 left from an earlier Close both loops would end
    // at once.
    g_stopflag = 0;
    // The daemon's stack size 4096, priority 120 and FIFO policy are not
    // asked for: the threads run with the system's defaults.
    quorlog(2, "threads: stack 4096, priority 120, policy 1 requested, defaults used");
    try {
        m_workThread = std::thread(&CVoipEngine::EngineWork, this);
    } catch (const std::system_error&) {
        std::printf("CVoipEngine():Create Socket thread failed\n");
        return -1;
    }
    try {
        m_poolThread = std::thread(&CVoipEngine::PoolWork, this);
    } catch (const std::system_error&) {
        std::printf("CVoipEngine():Create Pool thread failed\n");
        // The reader thread already runs and has to be joined before the failure is reported.
        stopThreads();
        return -1;
    }
    const std::string gateway = dotted(m_gateway);
    if (isDeviceName(m_bindName)) {
        quorlog(0, "route add default gw %s dev %s", gateway.c_str(), m_bindName);
        // Remembered only when the tool exits with 0, so Close does not delete a default route
        // that this engine failed to add.
        m_routeAdded = runTool(m_settings.routeTool, {"add", "default", "gw", gateway, "dev", m_bindName}) == 0;
    } else {
        quorlog(1, "route not added: device name \"%.20s\" refused", m_bindName);
    }
    runTool(m_settings.initScript, {"start"});
    quorlog(2, "done!");
    return 0;
}

void CVoipEngine::stopThreads()
{
    {
        // The flag changes under the lock pause waits with; otherwise a thread between its test
        // and its sleep could miss the wake-up and sleep its full time.
        std::lock_guard<std::mutex> hold(m_stopLock);
        g_stopflag = 1;
    }
    m_stopWake.notify_all();
    if (m_workThread.joinable())
        m_workThread.join();
    if (m_poolThread.joinable())
        m_poolThread.join();
}

void CVoipEngine::Close()
{
    quorlog(2, "start ...");
    // A second Close, or one after Open failed on its pool thread, finds the flag at 1 and leaves.
    if (g_stopflag == 1)
        return;
    // Both threads must be gone before the pool is emptied below, because PoolWork works on its
    // bytes.
    stopThreads();
    if (m_routeAdded) {
        // Exactly the route Open added, and only that one.
        runTool(m_settings.routeTool, {"del", "default", "gw", dotted(m_gateway), "dev", m_bindName});
        m_routeAdded = false;
    }
    runTool(m_settings.initScript, {"stop"});
    {
        std::lock_guard<std::mutex> hold(m_poolLock);
        // Swapping with an empty vector gives the memory back; clear would keep the capacity.
        std::vector<uint8_t>().swap(m_pool);
        m_poolLength = 0;
    }
    quorlog(2, "done");
}

// Sleeps for the given time but wakes early on a stop. True means the time passed, false that the
// engine is stopping and the caller should give up.
bool CVoipEngine::pause(int microseconds)
{
    std::unique_lock<std::mutex> hold(m_stopLock);
    return !m_stopWake.wait_for(hold, std::chrono::microseconds(microseconds), [] { return g_stopflag == 1; });
}

// Reader thread: takes results from the shared ring in slot order and appends them to the pool. It
// stays on a slot until that one is ready, so results keep their order.
void CVoipEngine::EngineWork()
{
    quorlog(2, "start ...");
    if (!g_engineResult)
        return;
    int i = 0;
    while (g_stopflag != 1) {
        uint8_t* slot = g_engineResult + i * VOIP_RESULT_SLOT_SIZE;
        if (voipSlotReady(slot) != 0) {
            AddtoPool(slot, VOIP_RESULT_SLOT_SIZE);
            // Cleared only after the copy, because the mark hands the slot back for the next
            // result.
            voipSetSlotReady(slot, 0);
            i = (i + 1) % VOIP_RING_SLOTS;
        }
        if (!pause(500))
            break;
    }
    quorlog(2, "done");
}

void CVoipEngine::AddtoPool(const uint8_t* data, int n)
{
    if (!data || n <= 0)
        return;
    std::lock_guard<std::mutex> hold(m_poolLock);
    // Grows in steps of 1024 bytes and never shrinks while open.
    size_t capacity = m_pool.size();
    // With 1000 bytes used of 1024, adding 100 raises the capacity to 2048. The vector's size is
    // the capacity; m_poolLength says how much of it holds data.
    while (static_cast<size_t>(m_poolLength + n) > capacity)
        capacity += 1024;
    m_pool.resize(capacity, 0);
    std::memcpy(m_pool.data() + m_poolLength, data, static_cast<size_t>(n));
    m_poolLength += n;
}

int CVoipEngine::getPoolSize()
{
    // Counts the grown memory, not the waiting bytes; getPoolLength gives those.
    std::lock_guard<std::mutex> hold(m_poolLock);
    return static_cast<int>(m_pool.size());
}

int CVoipEngine::getPoolLength()
{
    std::lock_guard<std::mutex> hold(m_poolLock);
    return m_poolLength;
}

// Parser thread: takes one unit at a time from the front of the pool, parses it without the lock
// and then removes it. This is safe to split over two locks because the reader only appends, so
// the front bytes stay as copied.
void CVoipEngine::PoolWork()
{
    stVoipRetUnit unit;
    while (g_stopflag != 1) {
        bool whole = false;
        {
            // A copy, so the reader may grow the pool while the unit is parsed.
            std::lock_guard<std::mutex> hold(m_poolLock);
            if (m_poolLength >= static_cast<int>(unit.kSize)) {
                std::memcpy(unit.wire, m_pool.data(), unit.kSize);
                whole = true;
            }
        }
        const int used = whole ? ParsePackage(unit.wire, unit.kSize) : 0;
        if (used > 0) {
            std::lock_guard<std::mutex> hold(m_poolLock);
            // The rest moves to the front; the ranges can overlap, hence memmove.
            std::memmove(m_pool.data(), m_pool.data() + used, static_cast<size_t>(m_poolLength - used));
            m_poolLength -= used;
            // Goes straight to the next unit, so a backlog is worked off without waiting.
            continue;
        }
        if (!pause(1000))
            break;
    }
}

// Gives the number of bytes used, or 0 when the unit is short or the engine is stopping; PoolWork
// then leaves the pool as it is.
int CVoipEngine::ParsePackage(const uint8_t* buffer, int length)
{
    if (!buffer || length < static_cast<int>(stVoipRetUnit::kSize) || g_stopflag == 1)
        return 0;
    stVoipRetUnit unit;
    std::memcpy(unit.wire, buffer, unit.kSize);
    // Stored first, since the status queries below read what the manager took from this unit.
    m_resultManager->AddOneResultDataUnit(buffer, length);
    const int mode = m_currentMode;
    if (mode != eVoipIpPhone) {
        const int status = m_resultManager->getLastResultStatus();
        const bool ends = status == eVoipServerFailed || status == eVoipAbortedByUser || status == eVoipTestComplete ||
                          status == eVoipServerBusy;
        // The server keeps listening on these; a user stop has closed the test already.
        if (ends && mode != eVoipServer && m_running) {
            m_testing = 0;
            m_running = 0;
            m_resultManager->completeVoipTest(status);
        }
    } else {
        const int type = unit.type();
        quorlog(0, "engine return type = %d", type);
        std::printf("engine return type = %d\n", type);
        switch (type) {
        case eRetVoip:
            if (m_mosState == 0)
                m_mosState = 1;
            break;
        case eRetRegStatus:
            // Only a state of 0 is raised, so a repeated register status does not reset a later
            // call state.
            if (unit.registerStatus() == 2 && m_callState == 0)
                m_callState = 1;
            break;
        case eRetCallStatus: {
            const int call = unit.callStatus();
            if (call == 0 || call == 4 || call == 8)
                m_callState = 1;
            break;
        }
        case eRetUnregFinished:
            if (unit.registerStatus() == 0 && unit.callStatus() == 0)
                m_callState = 0;
            break;
        case eRetHeadPhoneOK:
            quorlog(0, "eRetHeadPhoneOK ...");
            postMainMessage(eVoipMsgHeadsetOk, 0);
            break;
        case eRetHeadPhoneError:
            quorlog(0, "eRetHeadPhoneError ...");
            postMainMessage(eVoipMsgHeadsetError, 0);
            break;
        default: break;
        }
        // The MOS state can stay above 0 only while the register status is 2 and the call status
        // is 6. A 1 set by eRetVoip above is taken back to 0 here when either differs.
        if (m_resultManager->getIpPhoneRegisterStatus() == 2 && m_resultManager->getIpPhoneCallStatus() == 6) {
            if (m_mosState == 0)
                m_mosState = 1;
        } else {
            m_mosState = 0;
            if (m_mosOff == 0)
                voipMOSOff();
        }
    }
    // Comes last so that the tab reads the states this unit has already changed.
    reportData();
    return static_cast<int>(stVoipRetUnit::kSize);
}

int CVoipEngine::SendCommand(const stVoipCmdPackage& package, int size)
{
    if (!g_engineCmd || size != static_cast<int>(stVoipCmdPackage::kSize))
        return -1;
    // Held through the wait as well, so other senders queue behind this command and slots fill in
    // order.
    std::lock_guard<std::mutex> hold(m_sendLock);
    uint8_t* slot = g_engineCmd + g_engineCmdIndex * VOIP_CMD_SLOT_SIZE;
    // A slot the daemon has not taken yet is not overwritten.
    for (int waited = 0; voipSlotReady(slot) != 0; waited += 1000) {
        // The limit is in milliseconds and waited in microseconds: a cmdWaitMs of 50 allows 50
        // pauses of 1000. A stop also ends the wait, and the index stays on this slot.
        if (waited >= m_settings.cmdWaitMs * 1000 || !pause(1000)) {
            quorlog(0, "err: command %d not sent, slot %d not taken by the daemon", package.cmd(), g_engineCmdIndex);
            return -1;
        }
    }
    // The first 4 bytes are left out so the package's own value there cannot reach the slot early.
    // The ready mark is set last, once the data and the port id are in place.
    std::memcpy(slot + 4, package.wire + 4, stVoipCmdPackage::kSize - 4);
    stVoipCmdPackage* written = reinterpret_cast<stVoipCmdPackage*>(slot);
    written->set_port_id(m_portId);
    voipSetSlotReady(slot, 1);
    g_engineCmdIndex = (g_engineCmdIndex + 1) % VOIP_RING_SLOTS;
    return 0;
}
