// The Results tab of the capture page: one result tab window at a time, the
// maintain message a report brings to Summary and Trace but not to Frame
// Details, the order of a tab change, the capture file opened again for the
// tabs, and the tabs' base bound to the port's capture client.
#include "platform-ui/pcap/KestaPCapResults_Frames.h"
#include "platform-ui/pcap/KestaPCapResults_Summary.h"
#include "platform-ui/pcap/KestaPCapResults_Trace.h"
#include "platform-ui/pcap/KestaPacketCaptureResults.h"
#include "platform-ui/pcap/tests/support/PcapShellTest.h"

#include "client/KestaNetClient.h"
#include "store/features/KestaPcapRecords.h"

using namespace pcaptest;

namespace {

using Page = CKestaPacketCapturePage;
using Results = CKestaPacketCaptureResults;

// Shared by the logging tab objects and the tests, in call order. A test clears it just before the
// action it checks, so the entries that follow belong to that action alone.
std::vector<std::string> g_log;

// A result tab that logs what reaches it.
template <class Tab>
class CLogTab : public Tab {
public:
    // The entry is made once the base constructor has finished, so "make" marks a built object and
    // says nothing yet about its window.
    CLogTab(const char* name, int port) : Tab(name, port), m_name(name) { g_log.push_back("make " + m_name); }
    ~CLogTab() override { g_log.push_back("delete " + m_name); }
    // Takes the place of the tab's own refresh without calling it, so a maintain message leaves
    // only a log entry and reports success.
    int onMaintain(int code) override
    {
        g_log.push_back("maintain " + m_name + " " + std::to_string(code));
        return 0;
    }

private:
    std::string m_name;
};

// The container with logging tabs in place of the result tabs.
class CLogResults : public Results {
public:
    using Results::Results;
    int createSummaryUI() override { return make<CKestaPCapResults_Summary>(TAB_SUMMARY, "Summary"); }
    int createTraceUI() override { return make<CKestaPCapResults_Trace>(TAB_TRACE, "Trace"); }
    int createFramesUI() override { return make<CKestaPCapResults_Frames>(TAB_FRAMES, "Frame Details"); }

private:
    template <class Tab>
    int make(int id, const char* name)
    {
        // Removing a child with this id first means a repeated call replaces the tab instead of
        // adding a second one under the same id.
        deleteChildWindow(id);
        auto* tab = new CLogTab<Tab>(name, getPortID());
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        // A tab whose window was not created is still owned here and must be deleted. After
        // success the pointer is dropped and the tab is reached through getChild() by its id.
        if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, WS_VISIBLE, 0)) {
            delete tab;
            return -1;
        }
        return 0;
    }
};

class CLogPage : public Page {
public:
    using Page::Page;
    // Follows the same steps as make() one level higher. Putting CLogResults under TAB_RESULTS is
    // what makes the tabs below it log.
    int createResultsUI() override
    {
        deleteResultsUI();
        auto* results = new CLogResults("Results", getPortID());
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        if (!results->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TAB_RESULTS, this,
                                   WS_VISIBLE, 0)) {
            delete results;
            return -1;
        }
        return 0;
    }
};

class CaptureResults : public PcapShellTest {
protected:
    void SetUp() override
    {
        PcapShellTest::SetUp();
        // The log is global, so entries left by an earlier test, its deletes included, have to go.
        g_log.clear();
    }
    // Opens the page, moves it to the Results tab and returns the container, or null if the page
    // did not open or the child is missing or of another type. With logging set, the page comes
    // from a factory for CLogPage.
    Results* open(bool logging = false)
    {
        Page* p = logging ? openPage([] { return new CLogPage("packet capture", kPort); }) : openPage();
        if (!p)
            return nullptr;
        p->onTabChangeNotify(Page::TAB_RESULTS, 1);
        settle();
        return dynamic_cast<Results*>(p->getChild(Page::TAB_RESULTS));
    }
    void choose(Results* r, int id)
    {
        // The tab index is the distance from the first id: Frame Details gives 203 - 201 = 2.
        r->onTabChangeNotify(id, id - Results::TAB_SUMMARY);
        settle();
    }
    // Asks for the three ids in a fixed order, so a result of exactly one id also proves that the
    // other two windows are absent.
    std::vector<int> windows(Results* r)
    {
        std::vector<int> ids;
        for (int id : {Results::TAB_SUMMARY, Results::TAB_TRACE, Results::TAB_FRAMES})
            if (r->getChild(id))
                ids.push_back(id);
        return ids;
    }
};

TEST_F(CaptureResults, OneResultTabAtATimeAndTheChosenOneAgainStays)
{
    Results* r = open();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(nullptr, page()->getChild(Page::TAB_SETUP)) << "the Setup tab went";
    EXPECT_EQ(std::vector<int>({201}), windows(r));
    EXPECT_NE(nullptr, dynamic_cast<CKestaPCapResults_Summary*>(r->getChild(201)));
    // open() leaves Summary showing, so the round starts at 202 to make every first choose() a
    // real change, and ends by coming back to 201.
    for (int id : {202, 203, 201}) {
        SCOPED_TRACE(id);
        choose(r, id);
        EXPECT_EQ(std::vector<int>({id}), windows(r));
        CWnd* shown = r->getChild(id);
        int current = 0, index = -1;
        r->getCurTab(&current, &index);
        EXPECT_EQ(id, current);
        EXPECT_EQ(id - 201, index);
        choose(r, id);
        EXPECT_EQ(shown, r->getChild(id)) << "neither deleted nor made";
    }
    // The comma operator runs choose() before getChild() looks the window up, and the cast then
    // checks the tab's type.
    EXPECT_NE(nullptr, dynamic_cast<CKestaPCapResults_Trace*>((choose(r, 202), r->getChild(202))));
    EXPECT_NE(nullptr, dynamic_cast<CKestaPCapResults_Frames*>((choose(r, 203), r->getChild(203))));
}

TEST_F(CaptureResults, AReportMaintainsSummaryAndTraceButNotFrameDetails)
{
    const std::string file = captureFile();
    Results* r = open(true);
    ASSERT_NE(nullptr, r);
    const struct {
        int tab;
        std::vector<std::string> log;
    } cases[] = {
        {201, {"maintain Summary 1"}},
        {202, {"maintain Trace 1"}},
        {203, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // The tab change logs its own make and delete entries. Clearing after it and before the
        // report leaves just what the report causes, which for Frame Details has to be nothing.
        choose(r, c.tab);
        g_log.clear();
        ASSERT_EQ(0, feed(page(), report(4, file, 1, 1)));
        EXPECT_EQ(c.log, g_log);
    }
}

TEST_F(CaptureResults, TraceToSummaryDeletesTraceBeforeSummaryIsMade)
{
    Results* r = open(true);
    ASSERT_NE(nullptr, r);
    choose(r, 202);
    g_log.clear();
    choose(r, 201);
    // Guards the two index reads below. Further entries may follow, so only the first two are
    // fixed: the old tab has to be gone before its successor is built.
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ("delete Trace", g_log[0]);
    EXPECT_EQ("make Summary", g_log[1]);
}

TEST_F(CaptureResults, TheResultsTabOpensTheEndedCapturesFileAgain)
{
    const std::string file = captureFile();
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    // Start, a report of state 4 and one of state 6 take the capture through to its end, which
    // leaves the file descriptor at -1. Only then can a descriptor of 0 or more be credited to the
    // tab change.
    p->onCommand(Page::IDC_START, 0, nullptr);
    feed(p, report(4, file, 1, 1));
    feed(p, report(6, file, 1, 0));
    ASSERT_EQ(-1, capture()->getCaptureFile()) << "closed with the end";
    p->onTabChangeNotify(Page::TAB_RESULTS, 1);
    settle();
    EXPECT_GE(capture()->getCaptureFile(), 0) << "for the result tabs";
    p->onTabChangeNotify(Page::TAB_SETUP, 0);
    settle();
    EXPECT_NE(nullptr, p->getChild(Page::TAB_SETUP));
    EXPECT_EQ(nullptr, p->getChild(Page::TAB_RESULTS));
}

TEST_F(CaptureResults, TheBaseSeesThePortsCaptureClientOrNothing)
{
    // No window is created for this tab, so the accessors have to work from the port number alone.
    CKestaPCapResults_Summary bound("Summary", kPort);
    EXPECT_EQ(kPort, bound.getPortID());
    EXPECT_EQ(g_pKestaClient->getNetClientOBJ(kPort), bound.getNetClient());
    EXPECT_EQ(capture(), bound.getCaptureClient());
    EXPECT_EQ(capture()->getResultOBJ(), bound.getResultOBJ());
    EXPECT_EQ(setup(), bound.getSetup());
    EXPECT_EQ(result(), bound.getResult());

    // With the port's client deleted, a tab still keeps its port number but each lookup that goes
    // through the client has to give null.
    ASSERT_EQ(0, g_pKestaClient->delNetClient(kPort, 0, 0));
    CKestaPCapResults_Trace unbound("Trace", kPort);
    EXPECT_EQ(nullptr, unbound.getNetClient());
    EXPECT_EQ(nullptr, unbound.getCaptureClient());
    EXPECT_EQ(nullptr, unbound.getResultOBJ());
    EXPECT_EQ(nullptr, unbound.getSetup());
    EXPECT_EQ(nullptr, unbound.getResult());
}

}  // namespace
