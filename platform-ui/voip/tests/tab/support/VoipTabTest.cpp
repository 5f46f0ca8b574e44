/*
 * Opens the real VoIP tab inside the test frame and lets a test watch it from both ends. A page
 * subclass supplies a probe tab that records dialogs, refreshes and report messages, while the
 * fixture reads the engine's command ring as the daemon would. Ring keys and the engine name are
 * set before the base SetUp, and openVoip must run before the tab, engine or phone record can be
 * reached. Daemon answers enter through parse, which runs the message queue afterwards.
 */
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "client/IpcRecords.h"
#include "client/KestaClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "platform-ui/voip/VoipRings.h"
#include "platform-ui/voip/VoipStores.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace voiptabtest {

namespace {

// shownTools reports in this order, not by number: 30326 comes before 30321.
const int kTools[] = {30326, 30327, 30321, 30322, 30328, 30323, 30324, 30325};

void link(const std::string& target, const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ::unlink(path.c_str());
    ASSERT_EQ(0, ::symlink(target.c_str(), path.c_str())) << path;
}

}  // namespace

// Does not call the base, so no dialog opens; the call is only recorded, with null texts kept as
// empty ones.
int CProbeVoip::popDialog(int id, const char* title, const char* text, int buttons, int timeout, CWnd* owner)
{
    dialogs.push_back({id, title ? title : "", text ? text : "", buttons, timeout, owner == this});
    return 0;
}

int CProbeVoip::closeDialog(int id)
{
    closed.push_back(id);
    return 0;
}

void CProbeVoip::refreshTools()
{
    ++refreshes;
    CKestaIpTools_VoIP::refreshTools();
}

// Notes the thread that handles the report, so a test can compare it with its own, then lets the
// real tab do the work.
int CProbeVoip::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_VOIP_REPORT) {
        ++reportRuns;
        reportThread = std::this_thread::get_id();
    }
    return CKestaIpTools_VoIP::onMiscMsg(message, wParam, lParam);
}

CKestaIpTools_Base* CVoipPage::allocSubTab_voip(int id)
{
    return id == 113 ? new CProbeVoip("VoIP", m_iPortID) : nullptr;
}

void VoipTabTest::prepare()
{
    const std::string root = m_root.path();
    link(DCARD_TOOL_RECORDER, root + "/sbin/route");
    link(DCARD_TOOL_RECORDER, root + "/usr/etc/init.d/voipd");
    ::setenv("DCARD_TOOL_LOG", (root + "/tools.log").c_str(), 1);
}

void VoipTabTest::SetUp()
{
    // Keys of this process alone, past any that are taken.
    int32_t base = 0x7D000000 | ((::getpid() & 0xFFFFF) << 2);
    // A lookup only, nothing is created. Pid 3 gets keys 0x7D00000C to 0x7D00000E, and a taken set
    // moves all three by 0x400000, past the range of pids.
    auto taken = [](int32_t key) { return ::shmget(key, 0, 0) >= 0; };
    while (taken(base) || taken(base + 1) || taken(base + 2))
        base += 0x400000;
    const char* names[3] = {"KESTA_VOIP_TRACE_KEY", "KESTA_VOIP_CMD_KEY", "KESTA_VOIP_RESULT_KEY"};
    for (int i = 0; i < 3; ++i) {
        m_keys[i] = base + i;
        ::setenv(names[i], std::to_string(m_keys[i]).c_str(), 1);
    }
    ::setenv("KESTA_VOIP_CMD_WAIT_MS", "5", 1);
    // The left-over check ends every process of its name: one of this test
    // alone, so that no other program's VoIP engine is hit.
    m_keptEngineName = CKestaNetTestClient_voip::g_szVoipEngineName;
    // Kept in a member because the global stores only the pointer. Pid 1234567 gives
    // vtab-none34567.
    m_engineName = "vtab-none" + std::to_string(::getpid() % 100000);
    CKestaNetTestClient_voip::g_szVoipEngineName = m_engineName.c_str();
    IpToolsTest::SetUp();
}

void VoipTabTest::TearDown()
{
    // The frame and the base fixture go down before the rings are detached; anything still using a
    // ring after shmdt would touch unmapped memory.
    closeFrame();
    IpToolsTest::TearDown();
    // Restored before m_engineName dies, or the global would dangle.
    CKestaNetTestClient_voip::g_szVoipEngineName = m_keptEngineName;
    for (uint8_t** ring : {&g_traceMsg, &g_engineCmd, &g_engineResult}) {
        if (*ring)
            ::shmdt(*ring);
        *ring = nullptr;
    }
    for (int32_t key : m_keys) {
        const int id = ::shmget(key, 0, 0);
        if (id >= 0)
            ::shmctl(id, IPC_RMID, nullptr);
    }
}

// Returns null if the client cannot be added, the page does not open or it refuses the tab. The UI
// words are written before the page is made, so the tab finds them when it opens.
CProbeVoip* VoipTabTest::openVoip(int mode, int lastSubTab)
{
    m_net = addClient(1002, 1);
    if (!m_net)
        return nullptr;
    connect(m_net, "192.168.0.101");
    if (stIPC_IPTOOLS_uiprof* ui = m_net->getUISettings()) {
        ui->words[CKestaIpTools_VoIP::MODE_WORD] = mode;
        ui->words[CKestaIpTools_VoIP::SUBTAB_WORD] = lastSubTab;
    }
    m_frame->pages = [](int id, void*) -> CMainPage* { return id == 31101 ? new CVoipPage(1002) : nullptr; };
    const int32_t word = 1002;
    m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
    settle();
    m_voipPage = dynamic_cast<CVoipPage*>(m_frame->getMainPage(31101));
    m_page = nullptr;
    if (!m_voipPage || m_voipPage->onTabChangeNotify(113, 6) != 0)
        return nullptr;
    pump();
    // Starts at the engine's present write position, so commands sent while opening are not
    // reported as new.
    m_cmdSeen = g_engineCmdIndex;
    return tab();
}

CProbeVoip* VoipTabTest::tab()
{
    return m_voipPage ? dynamic_cast<CProbeVoip*>(m_voipPage->getTestTab()) : nullptr;
}

stIPC_VOIP_PhoneSetup* VoipTabTest::phone()
{
    return tab() ? voipStoresOf(tab()->getVoipClient()).ipphoneSetup : nullptr;
}

std::vector<int> VoipTabTest::shownTools()
{
    std::vector<int> ids;
    if (CKestaIptlBox* b = box())
        for (int id : kTools)
            if (CWnd* w = b->getChild(id))
                if (w->isWindowVisible(0))
                    ids.push_back(id);
    return ids;
}

// Needs an open tab, as engine() is null without one. The parser runs on the test's own thread.
void VoipTabTest::parse(const stVoipRetUnit& unit)
{
    engine()->ParsePackage(unit.wire, stVoipRetUnit::kSize);
    pump();
}

std::vector<int> VoipTabTest::newCommands()
{
    std::vector<int> cmds;
    // Goes on from the last slot taken to the first that is not ready, one round at most. With 30
    // slots, three commands from slot 28 use 28, 29 and 0, and m_cmdSeen becomes 1.
    const int from = m_cmdSeen;
    for (int n = 0; n < VOIP_RING_SLOTS && g_engineCmd; ++n) {
        const int i = (from + n) % VOIP_RING_SLOTS;
        uint8_t* slot = g_engineCmd + i * VOIP_CMD_SLOT_SIZE;
        if (!voipSlotReady(slot))
            break;
        stVoipCmdPackage p;
        std::memcpy(p.wire, slot, stVoipCmdPackage::kSize);
        cmds.push_back(p.cmd());
        // The daemon takes it.
        voipSetSlotReady(slot, 0);
        m_cmdSeen = (i + 1) % VOIP_RING_SLOTS;
    }
    return cmds;
}

}  // namespace voiptabtest
