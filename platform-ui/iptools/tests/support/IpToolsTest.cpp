/*
 * Backs the IP tools' tests with probes that log the calls reaching them and a fixture that opens
 * page 31101 on a chosen port. The page factory set in open builds a probe page, which hands out a
 * probe tab for an id the test registered and otherwise falls back to the stock setup and status
 * tabs. Tabs and tool box append to one shared list, so a test can check the order of calls across
 * objects. A client has to be given its mode with addClient before connect, because connect fills
 * the status record that belongs to that mode.
 */
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaClient.h"
#include "gui/framework/CMainFrame.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <cstdio>

namespace iptoolstest {

// Overwrites four bytes in place and never grows the vector, so it must already hold at + 4 bytes.
// 1002 (0x3EA) is stored as EA 03 00 00.
void putWord(std::vector<uint8_t>* b, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        (*b)[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

std::vector<std::string>& seen()
{
    static std::vector<std::string> s_seen;
    return s_seen;
}

namespace {

void note(const std::string& what, int id)
{
    seen().push_back(what + " " + std::to_string(id));
}

}  // namespace

// ---- the probe tab ----

int CProbeTab::onClose()
{
    note("close", m_id);
    return 0;
}

int CProbeTab::onMaintain(int)
{
    note("maintain", m_id);
    return 0;
}

int CProbeTab::switchToResultTab()
{
    note("result", m_id);
    return 0;
}

int CProbeTab::isAbleClose(int force)
{
    // The condition groups as (force || !refuseClose), so a forced close is allowed even when the
    // test set refuseClose.
    return force || !refuseClose ? 1 : 0;
}

int CProbeTab::startTest()
{
    note("start", m_id);
    running = 1;
    return 0;
}

int CProbeTab::stopTest()
{
    note("stop", m_id);
    running = 0;
    return 0;
}

CStoreOBJ_base* CProbeTab::getSavingOBJ(char* name, size_t size)
{
    if (name)
        std::snprintf(name, size, "probe-%d", m_id);
    return saving;
}

int CProbeTab::saveResultBegin(CStoreOBJ_base* result, const char* name)
{
    // Noted before the base class runs, so the attempt is logged whatever the base returns.
    note("save", m_id);
    return CKestaIpTools_Base::saveResultBegin(result, name);
}

// ---- the probe box ----

int CProbeBox::createTools_voip(int top)
{
    note("voip create", top);
    return 0;
}

int CProbeBox::resetContent_voip(int id)
{
    note("voip reset", id);
    return 0;
}

CWnd* CProbeBox::allocButton(int id, const char* caption, const char* image)
{
    note("button", id);
    // The request is logged even for the button that is made to fail.
    return id == failId ? nullptr : CKestaIptlBox::allocButton(id, caption, image);
}

// ---- the probe page ----

CToolBox* CProbePage::allocToolBox()
{
    auto* box = new CProbeBox("IPTL toolbox", this);
    box->failId = boxFailId;
    return box;
}

// Returns null for an unregistered id. An id registered with an empty function still gets a tab,
// with the default answers.
CProbeTab* CProbePage::probe(int id)
{
    auto set = probes.find(id);
    if (set == probes.end())
        return nullptr;
    auto* tab = new CProbeTab(id, m_iPortID);
    if (set->second)
        set->second(*tab);
    return tab;
}

CKestaIpTools_Base* CProbePage::allocSetupUI(int id, int arg)
{
    // Checked first, so noSetup wins even over a registered probe.
    if (noSetup)
        return nullptr;
    if (CProbeTab* tab = probe(id))
        return tab;
    return CKestaMiscIpToolsPage::allocSetupUI(id, arg);
}

CKestaIpTools_Base* CProbePage::allocStatusUI(int id, int arg)
{
    if (CProbeTab* tab = probe(id))
        return tab;
    return CKestaMiscIpToolsPage::allocStatusUI(id, arg);
}

// ---- the fixture ----

void IpToolsTest::TearDown()
{
    // The frame goes before the list is cleared, so notes made while it closes cannot leak into
    // the next test. The flag and the environment variable are process-wide and need the same
    // reset.
    closeFrame();
    CKestaManIpToolsPage::NO_MANPORT_STATQUERY = 0;
    unsetenv("NO_MANPORT_STATQUERY");
    seen().clear();
    ShellTest::TearDown();
}

CKestaNetClient* IpToolsTest::addClient(int port, int mode)
{
    // An existing client is reused and only its mode changes, so a test may call this again for
    // the same port.
    if (!g_pKestaClient->getNetClientOBJ(port)) {
        EXPECT_EQ(0, g_pKestaClient->addNetClient(port, 0));
    }
    CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(port);
    // The profile holds the mode as if it was loaded: the Setup tab's profile
    // box loads the stored default into a profile that is not.
    if (net && net->getStoreOBJ_NetSetup()) {
        net->getStoreOBJ_NetSetup()->setNetMode(mode);
        net->getStoreOBJ_NetSetup()->forceOBJValid(1);
    }
    return net;
}

void IpToolsTest::connect(CKestaNetClient* net, const char* address)
{
    CKestaResult_NetStat* status = net->getStoreOBJ_NetStat();
    ASSERT_NE(nullptr, status);
    uint8_t v4[4] = {}, v6[16] = {};
    if (net->isInPPPoEMode()) {
        inet_pton(AF_INET, address, v4);
        status->getPtr_PPPoE()->set_switchon(1);
        status->getPtr_PPPoE()->set_allstep(KESTA_STEP_PASS);
        status->getPtr_PPPoE()->set_ipaddr(v4);
    } else if (net->isInDialUpMode()) {
        inet_pton(AF_INET, address, v4);
        status->getPtr_DialUp()->set_switchon(1);
        status->getPtr_DialUp()->set_allstep(KESTA_STEP_PASS);
        status->getPtr_DialUp()->set_ipaddr(v4);
    } else if (net->isInIPv6Mode()) {
        inet_pton(AF_INET6, address, v6);
        status->getPtr_IPv6()->set_iptype(1);
        status->getPtr_IPv6()->set_allstep(KESTA_STEP_PASS);
        status->getPtr_IPv6()->set_ipaddr(v6);
    } else {
        // The result of inet_pton is not checked; a malformed address leaves the zeros from the
        // initialiser.
        inet_pton(AF_INET, address, v4);
        status->getPtr_IPv4()->set_iptype(1);
        status->getPtr_IPv4()->set_allstep(KESTA_STEP_PASS);
        status->getPtr_IPv4()->set_ipaddr(v4);
    }
    ASSERT_EQ(1, net->isNetConnected());
}

CProbePage* IpToolsTest::open(int port, const std::function<void(CProbePage&)>& setUp)
{
    // Port and setUp are captured by value because the factory stays in the frame after this call
    // returns.
    m_frame->pages = [port, setUp](int id, void*) -> CMainPage* {
        if (id != 31101)
            return nullptr;
        auto* page = new CProbePage(port);
        if (setUp)
            setUp(*page);
        return page;
    };
    const int32_t word = port;
    m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
    settle();
    // Null when the frame holds no such page, so callers should check the result.
    m_page = dynamic_cast<CProbePage*>(m_frame->getMainPage(31101));
    return m_page;
}

CKestaIptlBox* IpToolsTest::box()
{
    return dynamic_cast<CKestaIptlBox*>(m_frame->getToolBox());
}

std::vector<int> IpToolsTest::visibleButtons()
{
    std::vector<int> ids;
    if (CKestaIptlBox* b = box())
        for (int id : {30302, 30303, 30305, 30306, 30307, 30308, 30309})
            if (CWnd* w = b->getChild(id))
                if (w->isWindowVisible(0))
                    ids.push_back(id);
    return ids;
}

std::vector<std::string> IpToolsTest::tabCaptions(CProbePage* page)
{
    std::vector<std::string> captions;
    const int count = page->getTabCount();
    for (int i = 0; i < count; ++i) {
        _QUORCTRL_TABCONTROLITEM item{};
        // An unreadable tab is skipped, which shifts later captions forward; a null text keeps its
        // place as an empty string.
        if (page->getTabDataByIndex(&item, i) == 0)
            captions.push_back(item.text ? item.text : "");
    }
    return captions;
}

std::vector<int> IpToolsTest::commands(uint64_t from, bool withQueries)
{
    std::vector<int> types;
    // Type 10000 is always dropped, 10104 only without withQueries: 10104, 10000, 10104 gives an
    // empty list by default and two entries with it.
    for (const auto& u : m_daemons->Received(from))
        if (u.daemon == "network" && (withQueries || u.type != 10104) && u.type != 10000)
            types.push_back(u.type);
    return types;
}

CDialog* IpToolsTest::popup(int id)
{
    return m_frame->getPopupDialog(id);
}

}  // namespace iptoolstest
