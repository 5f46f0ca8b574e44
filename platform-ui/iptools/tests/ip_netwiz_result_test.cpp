// The discovery's result views on the shell's test frame: the Summary's
// status line and values, the Detail grid's pages and cells, the counts
// views, and the containers that show one view at a time. Result tables
// are filled through the discovery sub-client by reports as the daemon
// sends them.
#include "platform-ui/iptools/KestaDarAdaDisc_DeviceDetail.h"
#include "platform-ui/iptools/KestaDarAdaPage.h"
#include "platform-ui/iptools/KestaDarAda_Discovery.h"
#include "platform-ui/iptools/KestaDarAda_ResultDiscovery.h"
#include "platform-ui/iptools/KestaDarAda_ResultViews.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaDarAdaClient_discover.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CMainFrame.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// Copies at most width bytes and adds no terminator. A shorter text is ended by the zeros already
// in the buffer, while one that fills the field, such as 32 characters in a width of 32, leaves no
// zero in it, as one of the Detail tests needs.
void putText(std::vector<uint8_t>* b, size_t at, size_t width, const std::string& text)
{
    std::memcpy(&(*b)[at], text.data(), std::min(width, text.size()));
}

// What the reports say about one device. A ping of 1 is shown as OK and 0 as FAIL; an empty
// machine or group name appears as "N/A" in the grid.
struct SDevice {
    std::string attribute, machine, group;
    int ping;
};

// Device i (from 0) is 192.168.0.(i + 1) with MAC 02:00:5E:10:00:(i + 1).
class CDiscoveryRun {
public:
    explicit CDiscoveryRun(CKestaDarAdaClient_discover* client) : m_client(client) {}
    // Builds one 116-byte report. Without a device the bytes from 32 on stay zero, and the report
    // carries only the run's progress and counts.
    void report(int status, int phase, int index = 0, const SDevice* d = nullptr, int found = 0)
    {
        std::vector<uint8_t> r(116, 0);
        putWord(&r, 0, status);
        putWord(&r, 4, phase);
        putWord(&r, 8, index);
        // This number and the two below follow from the phase, so a view's values tell which
        // report they came from: phase 9 gives 1009, 909 and 9.
        putWord(&r, 12, 1000 + phase);
        putWord(&r, 16, 900 + phase);
        putWord(&r, 20, phase);
        putWord(&r, 24, found);
        putWord(&r, 28, 1);
        if (d) {
            putWord(&r, 32, d->ping);
            const uint8_t ip[4] = {192, 168, 0, static_cast<uint8_t>(index + 1)};
            std::memcpy(&r[36], ip, 4);
            const uint8_t mac[6] = {0x02, 0x00, 0x5e, 0x10, 0x00, static_cast<uint8_t>(index + 1)};
            std::memcpy(&r[40], mac, 6);
            // Phase 2 reports a device before its names are known, so all three texts are "N/A"
            // there whatever the SDevice holds. The real ones come with phases 5, 8 and 11.
            putText(&r, 48, 32, phase == 2 ? "N/A" : d->attribute);
            putText(&r, 80, 18, phase == 2 ? "N/A" : d->machine);
            putText(&r, 98, 18, phase == 2 ? "N/A" : d->group);
        }
        m_client->addDataReport(kManPort, 20120, r.data(), static_cast<int>(r.size()));
    }
    // The phases up to last with status 4, each device in its phases.
    void run(const std::vector<SDevice>& devices, int last = 15)
    {
        const int n = static_cast<int>(devices.size());
        // Phases 2, 5, 8 and 11 send one report per device, the others a single one without a
        // device. Three devices up to phase 9 make 6 single reports and 3 * 3 device reports, 15
        // in all. The found count is 0 in phase 1, rises with each device in phase 2 and stays at
        // n after that.
        for (int phase = 1; phase <= last; ++phase) {
            if (phase != 2 && phase != 5 && phase != 8 && phase != 11) {
                report(4, phase, 0, nullptr, phase < 2 ? 0 : n);
                continue;
            }
            for (int i = 0; i < n; ++i)
                report(4, phase, i, &devices[static_cast<size_t>(i)], phase == 2 ? i + 1 : n);
        }
    }
    // Ends the run with status 6 for passed or 5 for failed. It is a phase 15 report, so its
    // numbers are 1015, 915 and 15.
    void finish(int status, int n) { report(status, 15, 0, nullptr, n); }

private:
    CKestaDarAdaClient_discover* m_client;
};

std::vector<SDevice> devices(int n)
{
    std::vector<SDevice> out;
    // The list is uneven on purpose of the checks: the first two devices have the group "N/A" and
    // the rest "LAB", and the ping succeeds for devices 1, 3, 5 and so on. So devices(3) pings OK,
    // FAIL, OK.
    for (int i = 0; i < n; ++i)
        out.push_back(
            {"dev" + std::to_string(i + 1), "PC" + std::to_string(i + 1), i < 2 ? "N/A" : "LAB", i % 2 == 0 ? 1 : 0});
    return out;
}

// Fixture for building single result views straight on page 31102. A test fills the port's result
// table through CDiscoveryRun or by writing to result(), builds a view with make(), and after
// later changes calls refresh() to have the view read the table again. text(), row(), values() and
// pages() turn what is shown into strings and pairs to compare. The page number picked in the
// Detail grid lies in the port's UI words, outside the views, so it outlives them.
class NetWizResultTest : public IpToolsTest {
protected:
    void SetUp() override
    {
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, KESTA_NETMODE_IPV4);
        ASSERT_NE(nullptr, m_net);
        m_disc = dynamic_cast<CKestaDarAdaClient_discover*>(m_net->getClient_nwdiscover());
        ASSERT_NE(nullptr, m_disc);
        // The frame asks this for its page, so it is set before gotoPage(). Ids other than 31102
        // give none.
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31102 ? new CKestaDarAdaPage("net wiz", kManPort) : nullptr;
        };
        m_frame->gotoPage(31102, nullptr, 0, 0, 0, 0);
        settle();
        m_page = m_frame->getMainPage(31102);
        ASSERT_NE(nullptr, m_page);
    }
    void TearDown() override
    {
        // The view is a child of the page, so it goes before the base class takes down the rest.
        if (m_made)
            m_made->destroyWindow(0);
        IpToolsTest::TearDown();
    }
    // Builds a view over the page's whole client area under id 4001. The view from an earlier call
    // is destroyed first, so only the newest pointer may be used. EXPECT is used for the check
    // because the function returns a value.
    template <class T>
    T* make(T* t)
    {
        if (m_made)
            m_made->destroyWindow(0);
        RECT rc{0, 0, 0, 0};
        m_page->getClientRect(&rc);
        EXPECT_EQ(1, t->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_page, WS_VISIBLE, 0));
        settle();
        m_made = t;
        return t;
    }
    // The client's own table, not a copy: what a test sets here is what the views read at the next
    // refresh().
    stIPC_NWDISC_result* result() { return static_cast<stIPC_NWDISC_result*>(m_disc->getMeasResultPtr()); }
    // The port's UI words. The UIWORD_PAGECHOSEN and UIWORD_PAGE entries hold whether a page was
    // picked and which one.
    int32_t* words() { return m_net->getUISettings()->words; }
    static std::string text(CWnd* w, int id)
    {
        auto* t = dynamic_cast<CTabControl*>(w);
        // "(none)" marks a control that is not there, so it cannot be mistaken for an empty text.
        if (!t || !t->getChild(id))
            return "(none)";
        char buf[128] = "";
        t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    // Row r of the grid, its six cells joined by "|".
    static std::string row(CWnd* grid, int r)
    {
        std::string out;
        // Cell ids are column * 1000 + row, so row 2 reads 1002, 2002 and on to 6002. A blank row
        // comes out as five bars, "|||||".
        for (int c = 1; c <= 6; ++c)
            out += (c > 1 ? "|" : "") + text(grid, c * 1000 + r);
        return out;
    }
    static std::string values(CWnd* view, int first, int last)
    {
        // Joins the controls first to last with bars. Seven empty values, 52 to 58, give six bars,
        // and four, 51 to 54, give three.
        std::string out;
        for (int id = first; id <= last; ++id)
            out += (id > first ? "|" : "") + text(view, id);
        return out;
    }
    static std::pair<int, int> pages(CWnd* grid)
    {
        // Child 51 is the page box. The pair is the number of pages and the current page counted
        // from 0, so {3, 2} is the last of three; {-1, -1} means there is no box.
        auto* box = dynamic_cast<CHorizSpinBox*>(dynamic_cast<CTabControl*>(grid)->getChild(51));
        int size = -1, cur = -1;
        if (!box)
            return {-1, -1};
        box->getSize(&size);
        box->getCurIndex(&cur);
        return {size, cur};
    }
    void refresh(CWnd* view, int arg)
    {
        // Reports change only the table. The view takes the new values over in onMaintain(), so a
        // check without this would see the old texts.
        view->onMaintain(arg);
        settle();
    }
    void pick(CTabControl* grid, int page)
    {
        auto* box = dynamic_cast<CHorizSpinBox*>(grid->getChild(51));
        ASSERT_NE(nullptr, box);
        // Stands in for a user's choice: the box is moved first, then the grid gets the box's
        // command by hand, upon which it notes the pick in the UI words.
        box->setCurIndex(page);
        grid->onCommand(51, 61301, box);
        settle();
    }
    CKestaNetClient* m_net = nullptr;
    CKestaDarAdaClient_discover* m_disc = nullptr;
    CMainPage* m_page = nullptr;
    CWnd* m_made = nullptr;
};

// ---- Summary ----

TEST_F(NetWizResultTest, SummaryLineFollowsStatusAndPhase)
{
    // With status 4 the line names the phase. Statuses 6 and 5 give Pass and Failed whatever the
    // phase is, and the others, 0 and 9 here, leave the bare prefix.
    struct SCase {
        int status, phase;
        const char* line;
    } cases[] = {
        {4, 1, "Discovery: ARP test started"},
        {4, 7, "Discovery: Ping test start"},
        {4, 15, "Discovery: Ping Broadcast test done"},
        {6, 15, "Discovery: Pass"},
        {5, 3, "Discovery: Failed"},
        {0, 3, "Discovery:"},
        {9, 1, "Discovery:"},
    };
    auto* view = make(new CKestaDarAdaDiscovery_ResultSummary("Summary", kManPort, m_disc));
    EXPECT_EQ("Discovery:", text(view, 51)) << "as built";
    for (const SCase& c : cases) {
        result()->set_status(c.status);
        result()->set_phase(c.phase);
        refresh(view, 0);
        EXPECT_EQ(c.line, text(view, 51)) << c.status << "/" << c.phase;
    }
    // A phase outside 1 to 15 leaves the line.
    result()->set_status(4);
    // Puts a known line on screen first, so that the loop can tell a line left alone from one
    // written anew. 0 and 16 are the nearest values outside the range.
    result()->set_phase(7);
    refresh(view, 0);
    for (int phase : {0, 16}) {
        result()->set_phase(phase);
        refresh(view, 0);
        EXPECT_EQ("Discovery: Ping test start", text(view, 51)) << phase;
    }
}

TEST_F(NetWizResultTest, SummaryValuesWhileRunningOrPassedAndKeptOnFailure)
{
    auto* view = make(new CKestaDarAdaDiscovery_ResultSummary("Summary", kManPort, m_disc));
    EXPECT_EQ("||||||", values(view, 52, 58));
    CDiscoveryRun run(m_disc);
    // Stops after phase 9 with the status still 4, so the numbers expected below are 1009, 909 and
    // 9.
    run.run(devices(3), 9);
    // The reports do not set the link speed and mode, so they are written into the table directly;
    // 2 stands for 100T and for Full.
    result()->set_linkspeed(2);
    result()->set_linkmode(2);
    refresh(view, 0);
    EXPECT_EQ("1009|909|9|100T|Full|3|1", values(view, 52, 58));
    EXPECT_EQ("Discovery: Ping test done", text(view, 51));
    // This report brings 1015, 915 and 15 into the table. That the view still shows 1009, 909 and
    // 9 proves that it skips the values when the run has failed.
    run.finish(5, 3);
    refresh(view, 0);
    EXPECT_EQ("Discovery: Failed", text(view, 51));
    EXPECT_EQ("1009|909|9|100T|Full|3|1", values(view, 52, 58)) << "kept from the last running report";

    // A view built on a failed table shows no values.
    auto* fresh = make(new CKestaDarAdaDiscovery_ResultSummary("Summary", kManPort, m_disc));
    EXPECT_EQ("||||||", values(fresh, 52, 58));
    EXPECT_EQ("Discovery: Failed", text(fresh, 51));
}

TEST_F(NetWizResultTest, SpeedAndDuplexTextsOnlyForOneToFour)
{
    // Indexed by the value itself. The empty first and last entries are for 0 and 5, just outside
    // the known range.
    const char* speeds[] = {"", "10T", "100T", "1000T", "1000X", ""};
    const char* modes[] = {"", "Half", "Full", "10GE LAN", "10GE WAN", ""};
    auto* view = make(new CKestaDarAdaDiscovery_ResultSummary("Summary", kManPort, m_disc));
    // Values are written only while running or passed, so the table needs such a status before the
    // texts can be looked at.
    result()->set_status(6);
    for (int v = 0; v <= 5; ++v) {
        result()->set_linkspeed(v);
        result()->set_linkmode(v);
        refresh(view, 0);
        EXPECT_EQ(speeds[v], text(view, 55)) << v;
        EXPECT_EQ(modes[v], text(view, 56)) << v;
    }
    // A negative value must give an empty text too, not an index before the first speed.
    result()->set_linkspeed(-1);
    refresh(view, 0);
    EXPECT_EQ("", text(view, 55));
}

// ---- Detail ----

TEST_F(NetWizResultTest, DetailFollowsTheNewestPageWhileRunningAndTheFirstWhenFailed)
{
    CDiscoveryRun run(m_disc);
    run.run(devices(7));
    auto* grid = make(new CKestaDarAdaDisc_DeviceDetail("Detail", kManPort, m_disc));
    // Seven devices at three to a page take three pages. While the run is on, the grid opens on
    // the newest, index 2, where device 7 stands alone.
    EXPECT_EQ((std::pair<int, int>{3, 2}), pages(grid));
    EXPECT_EQ("dev7|192.168.0.7|02:00:5E:10:00:07|LAB|PC7|OK", row(grid, 1));
    EXPECT_EQ("|||||", row(grid, 2));
    EXPECT_EQ("|||||", row(grid, 3));

    // A failed run shows a single page with the first three devices, although the table still
    // counts seven.
    run.finish(5, 7);
    refresh(grid, 1);
    EXPECT_EQ((std::pair<int, int>{1, 0}), pages(grid));
    EXPECT_EQ("dev1|192.168.0.1|02:00:5E:10:00:01|N/A|PC1|OK", row(grid, 1));
    EXPECT_EQ("dev2|192.168.0.2|02:00:5E:10:00:02|N/A|PC2|FAIL", row(grid, 2));
    EXPECT_EQ("dev3|192.168.0.3|02:00:5E:10:00:03|LAB|PC3|OK", row(grid, 3));
}

TEST_F(NetWizResultTest, APickedPageStaysOverReportsUntilTheNextStart)
{
    CDiscoveryRun run(m_disc);
    run.run(devices(7), 9);
    auto* grid = make(new CKestaDarAdaDisc_DeviceDetail("Detail", kManPort, m_disc));
    // Goes back to the first page, and the two UI words below record it. With the pick marked, the
    // next report leaves the grid there instead of moving it to page 2.
    pick(grid, 0);
    EXPECT_EQ(1, words()[CKestaDarAda_Discovery::UIWORD_PAGECHOSEN]);
    EXPECT_EQ(0, words()[CKestaDarAda_Discovery::UIWORD_PAGE]);
    run.report(4, 10);
    refresh(grid, 1);
    EXPECT_EQ((std::pair<int, int>{3, 0}), pages(grid));
    EXPECT_EQ("dev1", text(grid, 1001));
    // Another grid of the port shows the same page.
    auto* other = make(new CKestaDarAdaDisc_DeviceDetail("Detail", kManPort, m_disc));
    // make() has destroyed the first grid, so this one can know the page only from the port's UI
    // words.
    EXPECT_EQ((std::pair<int, int>{3, 0}), pages(other));

    // A start clears the pick: the newest page again.
    auto* tab = new CKestaDarAda_Discovery("Discovery", kManPort);
    RECT rc{0, 0, 320, 240};
    ASSERT_EQ(1, tab->createWindow(0, 0, rc.right, rc.bottom, 4002, m_page, WS_VISIBLE, 0));
    // startTest() is expected to return 0, so the port is given an address, the profile marked
    // valid and the setup filled with its initial values beforehand.
    connect(m_net, "192.168.0.50");
    m_disc->getProfileOBJ()->forceOBJValid(1);
    kesta_disc_init_setup(static_cast<stIPC_NWDISC_setup*>(m_disc->getMeasSetupPtr()));
    ASSERT_EQ(0, tab->startTest());
    // Built without make(), so it is taken down by hand. The grid in `other` remains and is used
    // again below.
    tab->destroyWindow(0);
    // startTest() has cleared the mark, which is what lets the grid follow the newest page again
    // in the next run.
    EXPECT_EQ(0, words()[CKestaDarAda_Discovery::UIWORD_PAGECHOSEN]);
    run.run(devices(7), 3);
    refresh(other, 1);
    EXPECT_EQ((std::pair<int, int>{3, 2}), pages(other));
}

TEST_F(NetWizResultTest, DeviceCountAndHeldPageAreReadWithinTheTable)
{
    CDiscoveryRun run(m_disc);
    run.run(devices(7), 3);
    auto* grid = make(new CKestaDarAdaDisc_DeviceDetail("Detail", kManPort, m_disc));
    // A count of 300 is cut to 254, and (254 + 2) / 3 makes 85 pages, the last being 84. A
    // negative count acts as none but still gives one page. A held page is brought into range: 9
    // becomes 2 and -3 becomes 0.
    struct SCase {
        int32_t totaldevs, chosen, page;
        std::pair<int, int> expect;
    } cases[] = {
        {300, 0, 0, {85, 84}},                     // 254 devices at most
        {-4, 0, 0, {1, 0}},    {7, 1, 9, {3, 2}},  // a held page beyond the last
        {7, 1, -3, {3, 0}},    {7, 2, 0, {3, 2}},  // only 1 marks a pick
        {7, 1, 1, {3, 1}},
    };
    for (const SCase& c : cases) {
        result()->set_totaldevs(c.totaldevs);
        words()[CKestaDarAda_Discovery::UIWORD_PAGECHOSEN] = c.chosen;
        words()[CKestaDarAda_Discovery::UIWORD_PAGE] = c.page;
        refresh(grid, 1);
        EXPECT_EQ(c.expect, pages(grid)) << c.totaldevs << " " << c.chosen << " " << c.page;
    }
    result()->set_totaldevs(-4);
    refresh(grid, 1);
    EXPECT_EQ("|||||", row(grid, 1)) << "no device in use";
    result()->set_totaldevs(300);
    // The last case above left a pick on page 1, so it is dropped to reach the newest page. Page
    // 84 starts at index 84 * 3 = 252, which puts 253 in row 2 and 254 in row 3.
    words()[CKestaDarAda_Discovery::UIWORD_PAGECHOSEN] = 0;
    refresh(grid, 1);
    EXPECT_EQ("N/A|0.0.0.0|00:00:00:00:00:00|N/A|N/A|FAIL", row(grid, 2)) << "index 253, the table's last";
    EXPECT_EQ("|||||", row(grid, 3)) << "index 254 is outside the table";
}

TEST_F(NetWizResultTest, DeviceTextsAreShownFromWithinTheirFields)
{
    // "HP LaserJet" has exactly 11 characters and is shown whole; one more makes it 11 and three
    // dots. The 18 characters of name fill their field to the end, and 17 of them are shown.
    const std::string eleven = "HP LaserJet", twelve = "HP LaserJet4", full(32, 'A'), name(18, 'M');
    CDiscoveryRun run(m_disc);
    run.run({{eleven, "", "", 1}, {twelve, name, name, 0}, {full, "N/A", "N/A", 0}}, 12);
    auto* grid = make(new CKestaDarAdaDisc_DeviceDetail("Detail", kManPort, m_disc));
    EXPECT_EQ("HP LaserJet|192.168.0.1|02:00:5E:10:00:01|N/A|N/A|OK", row(grid, 1));
    EXPECT_EQ("HP LaserJet...|192.168.0.2|02:00:5E:10:00:02|" + name.substr(0, 17) + "|" + name.substr(0, 17) + "|FAIL",
              row(grid, 2));
    EXPECT_EQ("AAAAAAAAAAA...|192.168.0.3|02:00:5E:10:00:03|N/A|N/A|FAIL", row(grid, 3));
    // The same texts straight from the table's bytes, without a terminator.
    std::memset(kesta_disc_entry(result(), 2) + 16, 'B', 32);
    // The 32 bytes just written leave no zero in the attribute of the third device. The text must
    // still stop after 11 characters.
    refresh(grid, 1);
    EXPECT_EQ("BBBBBBBBBBB...", text(grid, 1003));
}

// ---- counts ----

TEST_F(NetWizResultTest, CountsWhileRunningAndOncePassedNothingWhileFailed)
{
    CDiscoveryRun run(m_disc);
    auto* global = make(new CKestaDarAdaDisc_DeviceSummary("Global", kManPort, m_disc));
    // Built on a table without a run, the view leaves its counts empty rather than at 0.
    for (int id = 51; id <= 54; ++id)
        EXPECT_EQ("", text(global, id));
    // While the run is on, only the total is filled in; the other three counts read 0 until the
    // status turns to passed.
    run.run(devices(5));
    refresh(global, 1);
    EXPECT_EQ("5|0|0|0", values(global, 51, 54));
    run.finish(6, 5);
    refresh(global, 1);
    // Server: attribute not "N/A"; host: devices found.
    EXPECT_EQ("5|0|5|5", values(global, 51, 54));

    auto* nets = make(new CKestaDarAdaDiscovery_ResultNetworks("Networks", kManPort, m_disc));
    // Subnets 1 once passed; domains: "LAB" (the first two are "N/A"); named hosts: all five.
    EXPECT_EQ("1|5|1|5", values(nets, 51, 54));

    // Empties the table so that the next run starts from nothing. The counts of the passed run,
    // 1|5|1|5, must give way to zeros.
    m_disc->cleanTestResult();
    run.run(devices(5), 5);
    refresh(nets, 1);
    EXPECT_EQ("0|0|0|0", values(nets, 51, 54)) << "0 subnets while running";
    run.finish(5, 5);
    // Planted after the failure: if the view wrote its counts in that state, the 7 would have a
    // chance to show in place of the 0.
    result()->set_ipsubnets(7);
    refresh(nets, 1);
    EXPECT_EQ("0|0|0|0", values(nets, 51, 54)) << "nothing written while failed";
}

TEST_F(NetWizResultTest, WithoutAClientEveryViewStaysEmpty)
{
    // The port's table holds a passed run with frames sent, so there is something a view could
    // show. The views below are built with a null client and must stay as they were built.
    result()->set_status(6);
    result()->set_txframes(5);
    auto* summary = make(new CKestaDarAdaDiscovery_ResultSummary("Summary", kManPort, nullptr));
    EXPECT_EQ("Discovery:", text(summary, 51));
    EXPECT_EQ("||||||", values(summary, 52, 58));
    auto* global = make(new CKestaDarAdaDisc_DeviceSummary("Global", kManPort, nullptr));
    EXPECT_EQ("|||", values(global, 51, 54));
    auto* grid = make(new CKestaDarAdaDisc_DeviceDetail("Detail", kManPort, nullptr));
    EXPECT_EQ("|||||", row(grid, 1));
    EXPECT_EQ((std::pair<int, int>{1, 0}), pages(grid));
    // The container still builds its first view, the Summary, and hands on the missing client
    // without trouble.
    auto* all = make(new CKestaDarAda_ResultDiscovery("Results", kManPort, nullptr));
    EXPECT_NE(nullptr, all->getChild(101));
}

// ---- containers ----

TEST_F(NetWizResultTest, OneViewAtATimeRebuiltOnEachChoice)
{
    CDiscoveryRun run(m_disc);
    run.run(devices(7), 9);
    auto* results = make(new CKestaDarAda_ResultDiscovery("Results", kManPort, m_disc));
    // Returns those of the given ids that exist as children at the moment, in the order asked. A
    // list of one therefore means that the other views have been taken down, not just hidden.
    auto shown = [](CTabControl* c, std::initializer_list<int> ids) {
        std::vector<int> out;
        for (int id : ids)
            if (c->getChild(id))
                out.push_back(id);
        return out;
    };
    EXPECT_EQ(std::vector<int>{101}, shown(results, {101, 102, 103}));
    EXPECT_EQ("Discovery: Ping test done", text(results->getChild(101), 51));
    int id = -1, index = -1;
    results->getCurTab(&id, &index);
    EXPECT_EQ(101, id);

    results->onTabChangeNotify(102, 1);
    settle();
    EXPECT_EQ(std::vector<int>{102}, shown(results, {101, 102, 103}));
    auto* devs = dynamic_cast<CTabControl*>(results->getChild(102));
    ASSERT_NE(nullptr, devs);
    EXPECT_EQ(std::vector<int>{101}, shown(devs, {101, 102})) << "Devices starts on Global";
    EXPECT_EQ("7", text(devs->getChild(101), 51));
    devs->onTabChangeNotify(102, 1);
    settle();
    EXPECT_EQ(std::vector<int>{102}, shown(devs, {101, 102}));
    CWnd* grid = devs->getChild(102);
    // The grid is built only now, on a table that already has seven devices, and opens on the last
    // of three pages.
    EXPECT_EQ((std::pair<int, int>{3, 2}), pages(grid));

    // The maintain message reaches the grid through both containers, which
    // asks for the newest page.
    pick(dynamic_cast<CTabControl*>(grid), 0);
    // Drops the pick by hand, as a start does, so that the grid is free to move on.
    words()[CKestaDarAda_Discovery::UIWORD_PAGECHOSEN] = 0;
    run.run(devices(8), 3);
    // Sent to the outermost container only. Eight devices still take three pages, and the last now
    // holds devices 7 and 8, the addresses checked below.
    results->onMaintain(0);
    settle();
    EXPECT_EQ((std::pair<int, int>{3, 2}), pages(grid));
    EXPECT_EQ("192.168.0.7", text(grid, 2001));
    EXPECT_EQ("192.168.0.8", text(grid, 2002));

    results->onTabChangeNotify(103, 2);
    settle();
    EXPECT_EQ(std::vector<int>{103}, shown(results, {101, 102, 103}));
    // The run has not passed yet, so the subnet count reads 0.
    EXPECT_EQ("0", text(results->getChild(103), 51));
    // A mark no refresh is needed to notice: if the view were kept while another is shown, the "x"
    // would still be there on return.
    static_cast<CTabControl*>(results->getChild(103))->setChildCaption(51, "x");
    // Rebuilt: a text set by hand is gone after Summary and back.
    results->onTabChangeNotify(101, 0);
    results->onTabChangeNotify(103, 2);
    settle();
    EXPECT_EQ("0", text(results->getChild(103), 51));
    results->onTabChangeNotify(103, 2);
    EXPECT_NE(nullptr, results->getChild(103)) << "the current tab stays";
    // An id without a view takes the current one down and builds nothing in its place, so all
    // three lookups come back empty.
    results->onTabChangeNotify(999, 0);
    EXPECT_EQ(std::vector<int>{}, shown(results, {101, 102, 103}));
    // The container only shows results; starting and stopping are refused with -1.
    EXPECT_EQ(-1, results->startTest());
    EXPECT_EQ(-1, results->stopTest());
}

}  // namespace
