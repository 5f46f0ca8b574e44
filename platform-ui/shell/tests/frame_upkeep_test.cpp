// The frame's upkeep: report routing to the clients, the bars and the page;
// the heartbeat; the boot and home page sequence; the lock key; the health
// check of a frozen background engine; the backlight level; the address
// conflict dialogs.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/framework/CInfoDialog.h"
#include "platform/daemons/Scenario.h"
#include "platform/daemons/tests/support/UdpPeer.h"
#include "store/KestaRecords.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>

using namespace shelltest;
using daemonsim::test::unitBytes;

namespace {

class Upkeep : public ShellTest {
protected:
    void prepare() override { m_seqPages = true; }
    // Opens a recording page under the given id and returns it, or null when the frame did not
    // take it up, so callers check the result. The factory is removed again afterwards, which lets
    // later moves, such as the one to the home page, reach the frame's own pages.
    CRecordPage* openPage(int id)
    {
        auto* page = new CRecordPage("page");
        m_frame->pages = [page, id](int want, void*) -> CMainPage* { return want == id ? page : nullptr; };
        m_frame->gotoPage(id, nullptr, 0, 0, 0, 0);
        settle();
        m_frame->pages = nullptr;
        return m_frame->getMainPage(id) == page ? page : nullptr;
    }
    // The global settings made valid, as the boot page leaves them.
    stKesta_global_setting* settings()
    {
        // Callers check the returned pointer. They get the live record, not a copy, so what the
        // frame changes shows up in it directly.
        if (auto* store = g_pKestaClient->getStore_GlobalSetting())
            store->forceOBJValid(1);
        return g_pKestaClient->getGlobalSetting();
    }
};

class UpkeepWithBar : public Upkeep {
protected:
    void prepare() override
    {
        Upkeep::prepare();
        m_withBar = 1;
    }
};

TEST_F(UpkeepWithBar, AShortPowerReportReachesTheBarsAndThePageNotTheRoot)
{
    CRecordPage* page = openPage(35001);
    ASSERT_NE(nullptr, page);
    // The page has to ask for upkeep; the last line of the test looks for the resulting call.
    page->needMaintain = 1;
    ASSERT_NE(nullptr, m_frame->bar);
    // Opening the page may already have reset bar items, so only those from the report are
    // counted.
    m_frame->bar->resets.clear();
    // The payload is 35 bytes of 0x11. Had the root stored it, ac_present() would not be expected
    // to stay 0.
    raw(unitBytes(20003, 0, 0, std::vector<uint8_t>(35, 0x11)));
    ASSERT_TRUE(receive(1));
    settle();
    EXPECT_EQ(0, g_pKestaClient->getGlobalStatus_power()->ac_present());
    EXPECT_EQ((std::vector<int>{30122, 30136, 30135}), m_frame->bar->resets);
    ASSERT_FALSE(page->got.empty());
    // Only the last entry matters, since the page may have recorded other calls before it.
    EXPECT_EQ("maintain 20003", page->got.back());
}

TEST_F(Upkeep, APlatformStatusReachesTheRoot)
{
    std::vector<uint8_t> status(216, 0);
    // Byte 100 is word 3 of a part that begins at byte 88: 88 + 3 * 4. The low byte comes first,
    // so the word reads 42.
    status[100] = 42;  // word 3 of the chassis part
    raw(unitBytes(20000, 0, 0, status));
    ASSERT_TRUE(receive(1));
    EXPECT_EQ(42, g_pKestaClient->getGlobalStatus_lumospec()[3]);
}

TEST_F(Upkeep, ReportsReachTheClientsOfTheirTypes)
{
    // The cast is unchecked and relies on the fixture having made the root client of this type.
    auto* root = static_cast<CTestRootClient*>(g_pKestaClient);
    ASSERT_NE(nullptr, root->bth());
    ASSERT_NE(nullptr, root->gps());
    std::vector<uint8_t> status(216, 0);
    status[100] = 7;
    raw(unitBytes(20000, 0, 0, status));
    raw(unitBytes(20550, 1004, 0, words({1})));
    raw(unitBytes(20650, 1005, 0, words({2})));
    // The same port as the unit before but another type, and the gps client must not get it: the
    // type decides, not the port. The frame still counts it among the four.
    raw(unitBytes(20651, 1005, 0, words({3})));
    ASSERT_TRUE(receive(4));
    EXPECT_EQ(7, g_pKestaClient->getGlobalStatus_lumospec()[3]) << "the root";
    EXPECT_EQ((std::vector<std::string>{"20000 0 216", "20550 1004 4"}), root->bth()->got);
    // Only the 20650 is here. The platform status, in contrast, reached both the root and the
    // bluetooth client.
    EXPECT_EQ((std::vector<std::string>{"20650 1005 4"}), root->gps()->got);
}

TEST_F(Upkeep, TheHeartbeatGoesEachSecondWithTheFrameAsReplyWindow)
{
    const uint64_t from = m_daemons->NextSeq();
    hooks().seen.clear();
    // Called directly in place of waiting a second. One call sends one heartbeat and gives the
    // features their upkeep, ext1 before bluetooth.
    m_frame->onMaintainApp();
    daemonsim::test::SReceivedUnit got;
    ASSERT_TRUE(m_daemons->WaitFor(10000, 5000, &got, from));
    EXPECT_EQ("engine", got.daemon);
    EXPECT_EQ(m_frame->getReplyToken(), got.cookie);
    const auto bytes = m_daemons->UnitBytes(got.seq);
    // 32 header bytes and three words of payload.
    ASSERT_EQ(44u, bytes.size());
    EXPECT_EQ(words({1, 0, 0}), std::vector<uint8_t>(bytes.begin() + 32, bytes.end()));
    EXPECT_EQ((std::vector<std::string>{"maintain ext1", "maintain bluetooth"}), hooks().seen);
    m_frame->onMaintainApp();
    // The search begins behind the first heartbeat, otherwise that one would be found again.
    ASSERT_TRUE(m_daemons->WaitFor(10000, 5000, nullptr, got.seq + 1));
}

TEST_F(Upkeep, BootPageThenHomeAndHomeWhenNoPageIsOpen)
{
    auto* boot = new CRecordPage("init page");
    stKestaSeqPageParam param{};
    m_frame->pages = [&](int id, void* p) -> CMainPage* {
        if (id != 31001)
            return nullptr;
        // The parameter is copied out during the call. Its pointers lead into the frame, so the
        // test can later set the loaded flag as a boot page would.
        std::memcpy(&param, p, sizeof param);
        return boot;
    };
    m_frame->onMaintain(0);
    settle();
    ASSERT_EQ(boot, m_frame->getMainPage(0));
    EXPECT_EQ(m_frame->loadedFlag(), param.done);
    EXPECT_EQ(m_frame->loadAbortedFlag(), param.aborted);
    // Upkeep with the settings still unloaded must neither replace the boot page nor open a second
    // one.
    m_frame->onMaintain(0);
    settle();
    EXPECT_EQ(boot, m_frame->getMainPage(0)) << "until the settings are loaded";
    *param.done = 1;
    // With the flag set, the next upkeep goes home and the boot page closes. The boot pointer is
    // not used after this.
    m_frame->onMaintain(0);
    settle();
    EXPECT_NE(nullptr, m_frame->getMainPage(31005));
    EXPECT_EQ(nullptr, m_frame->getMainPage(31001));
    // No page at all: home again.
    m_frame->getMainPage(0)->closePage(1);
    settle();
    ASSERT_EQ(0, m_frame->getMainPageNumber());
    m_frame->onMaintain(0);
    settle();
    EXPECT_NE(nullptr, m_frame->getMainPage(31005));
}

TEST_F(Upkeep, TheBootPageOnceLoadedTakesTheFrameHomeWithoutWaitingForItsNextSecond)
{
    // No factory is set, so the frame's own boot page opens. A single upkeep call is made: the
    // move home has to come from the page's loading, not from a second call.
    m_frame->onMaintain(0);
    settle();  // the boot page opens and loads; no second passes
    EXPECT_EQ(1, *m_frame->loadedFlag()) << "loaded by the boot page";
    EXPECT_EQ(nullptr, m_frame->getMainPage(31001));
    EXPECT_NE(nullptr, m_frame->getMainPage(31005));
}

TEST_F(Upkeep, TheFramesCommandsAfterTheFeatures)
{
    CRecordPage* page = openPage(35001);
    ASSERT_NE(nullptr, page);
    hooks().seen.clear();
    m_frame->onCommand(30134, 0, nullptr);
    settle();
    EXPECT_NE(nullptr, m_frame->getMainPage(31005)) << "home";
    // One page, not two: going home by command replaces the open page.
    EXPECT_EQ(1, m_frame->getMainPageNumber());
    // Each feature sees the command, in this fixed order, although the frame acts on it itself.
    EXPECT_EQ((std::vector<std::string>{"command ext1 30134 0", "command bluetooth 30134 0", "command wifi 30134 0",
                                        "command netpcap 30134 0", "command fman 30134 0"}),
              hooks().seen);
    m_frame->onCommand(30131, 0, nullptr);
    settle();
    EXPECT_EQ(0, m_frame->getMainPageNumber()) << "closed";
    m_frame->onKeyDown(102, 0);
    settle();
    EXPECT_NE(nullptr, m_frame->getMainPage(31005)) << "the home key";
}

TEST_F(Upkeep, TheHomePagesToolsOpenOnTopOfIt)
{
    std::vector<int> asked;
    hooks().page = [&](const std::string& feature, int id, void*) -> CMainPage* {
        if (feature == "voip")
            asked.push_back(id);
        // Only the wifi feature offers a page, and only for 31103; every other request is declined
        // with null.
        return id == 31103 && feature == "wifi" ? new CRecordPage("wifi wizard") : nullptr;
    };
    m_frame->gotoPage(31005, nullptr, 0, 0, 0, 0);
    settle();
    CMainPage* home = m_frame->getMainPage(31005);
    ASSERT_NE(nullptr, home);
    char nav[64] = {};
    EXPECT_EQ(1, home->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home", nav);
    ASSERT_NE(nullptr, home->getChild(31101));
    ASSERT_NE(nullptr, home->getChild(31103));
    EXPECT_EQ(nullptr, home->getChild(31102)) << "known, not listed";
    home->onCommand(31103, 0, nullptr);
    settle();
    EXPECT_NE(nullptr, m_frame->getMainPage(31103));
    EXPECT_EQ(home, m_frame->getMainPage(31005)) << "kept below";
    // Unlike the home command, a tool opened from the home page is stacked on it, so both pages
    // stay.
    EXPECT_EQ(2, m_frame->getMainPageNumber());
}

TEST_F(Upkeep, TwoLockKeyPressesLockAndUnlock)
{
    stKesta_global_setting* s = settings();
    ASSERT_NE(nullptr, s);
    // Both fields are set to 0 so that the first press starts from a known, unlocked state.
    s->save_screen_enable = 0;
    s->screen_locked = 0;
    m_frame->onKeyDown(KESTA_SCANCODE_LOCKPAD, 0);
    EXPECT_EQ(1, s->screen_locked);
    m_frame->onKeyDown(KESTA_SCANCODE_LOCKPAD, 0);
    EXPECT_EQ(0, s->screen_locked);
    m_frame->onKeyDown(KESTA_SCANCODE_LOCKPAD, 4);
    EXPECT_EQ(0, s->screen_locked) << "only without flags";
}

TEST_F(Upkeep, AFrozenBackgroundCounterStopsTheHealthTimerAfter61Ticks)
{
    ASSERT_TRUE(m_frame->isTimerInstalled(CKestaMainFrame::TIMER_HEALTH));
    m_frame->setBKEngineCheck(1);
    m_frame->setBKEngineCounter(0);
    // The ticks are called by hand, so no real time passes. The counter stays at 0 throughout: 60
    // ticks are still tolerated and the next one stops the timer.
    for (int i = 0; i < 60; ++i)
        m_frame->onTimer(CKestaMainFrame::TIMER_HEALTH);
    EXPECT_TRUE(m_frame->isTimerInstalled(CKestaMainFrame::TIMER_HEALTH));
    m_frame->onTimer(CKestaMainFrame::TIMER_HEALTH);
    EXPECT_FALSE(m_frame->isTimerInstalled(CKestaMainFrame::TIMER_HEALTH));
}

TEST_F(Upkeep, AMovingBackgroundCounterKeepsTheTimer)
{
    m_frame->setBKEngineCheck(1);
    for (int i = 0; i < 100; ++i) {
        // Integer division gives 0 for the first 50 ticks and 1 for the other 50. Neither value
        // stands for 61 ticks but the two together last 100, so the timer survives only if a
        // change starts the count anew.
        m_frame->setBKEngineCounter(static_cast<uint64_t>(i / 50));
        m_frame->onTimer(CKestaMainFrame::TIMER_HEALTH);
    }
    EXPECT_TRUE(m_frame->isTimerInstalled(CKestaMainFrame::TIMER_HEALTH));
}

TEST_F(Upkeep, TheBrightnessIsSentOnlyWhenItDiffers)
{
    std::vector<uint8_t> status(216, 0);
    status[100] = 63;  // the level wanted without global settings
    // Given straight to the client without the socket, so the level is in place when
    // updateBLCtrl() reads it.
    g_pKestaClient->addDataReport(0, 20000, status.data(), static_cast<int>(status.size()));
    const uint64_t from = m_daemons->NextSeq();
    // The reported 63 is already the wanted level, so this call sends nothing. With 40 reported,
    // the second call sends the command.
    m_frame->updateBLCtrl();
    status[100] = 40;
    g_pKestaClient->addDataReport(0, 20000, status.data(), static_cast<int>(status.size()));
    m_frame->updateBLCtrl();
    daemonsim::test::SReceivedUnit got;
    ASSERT_TRUE(m_daemons->WaitFor(10006, 5000, &got, from));
    const auto bytes = m_daemons->UnitBytes(got.seq);
    ASSERT_EQ(36u, bytes.size());
    // The command carries the level wanted, 63, and not the 40 that was reported.
    EXPECT_EQ(63u, daemonsim::test::le32At(bytes, 32));
    int sent = 0;
    for (const auto& u : m_daemons->Received(from))
        sent += u.type == 10006 ? 1 : 0;
    EXPECT_EQ(1, sent);
}

// ---- address conflicts ----

TEST_F(Upkeep, AnIPv4ConflictClosedWithItsSecondChoiceSendsChoiceTwo)
{
    // The client for port 1002 must exist before a conflict is reported on it.
    ASSERT_EQ(0, g_pKestaClient->addNetClient(1002, 0));
    ASSERT_NE(nullptr, g_pKestaClient->getNetClientOBJ(1002));
    CDialog* shown = nullptr;
    hooks().conflict4 = [&](int, CWnd* owner) -> CDialog* {
        shown = new CInfoDialog("conflict", "address in use", 0, 0, owner);
        return shown;
    };
    stIPC_IPV4_conflict conflict{};
    EXPECT_EQ(0, m_frame->onIPV4Conflict(1002, &conflict));
    settle();
    ASSERT_NE(nullptr, shown);
    ASSERT_EQ(shown, m_frame->getPopupDialog(CKestaMainFrame::IDD_IPV4CONFLICT));
    EXPECT_EQ(-1, m_frame->onIPV4Conflict(1002, &conflict)) << "one at a time";
    // A negative port is refused as well.
    EXPECT_EQ(-1, m_frame->onIPV4Conflict(-1, &conflict));
    // Taken after the dialog has opened, so only what its closing sends is found.
    const uint64_t from = m_daemons->NextSeq();
    // The result 5 goes out as choice 2 in the payload's first word. The IPv6 dialog below ends
    // with 5 too and sends the same choice.
    CDialog::closeDialog(shown, 5, 1);
    settle();
    daemonsim::test::SReceivedUnit got;
    ASSERT_TRUE(m_daemons->WaitFor(10109, 5000, &got, from));
    const auto bytes = m_daemons->UnitBytes(got.seq);
    ASSERT_GE(bytes.size(), 40u);
    EXPECT_EQ(2u, daemonsim::test::le32At(bytes, 32));
}

// A modal dialog that, while it runs, lets the stand-in send 20 more
// conflicts and then checks that its record is still the first.
class CConflictDialog : public CInfoDialog {
public:
    CConflictDialog(CWnd* owner, const unsigned char* record, std::function<bool()> step)
        : CInfoDialog("conflict", "IPv6", 0, 0, owner), m_record(record), m_step(std::move(step))
    {
        // A copy is taken when the dialog is made, while m_record goes on pointing at the original
        // memory. A later difference means that the record was overwritten.
        std::memcpy(m_first, record, sizeof m_first);
    }
    // Runs on each turn of the modal loop. Once the step function reports that it is done, the
    // record is compared and only then is the dialog ended.
    int onModalLoopStep() override
    {
        if (m_step()) {
            intact = std::memcmp(m_first, m_record, sizeof m_first) == 0;
            endDialog(5, 0);
        }
        return 0;
    }
    // Static, because the dialog is gone by the time the test reads it. It is -1 until a
    // comparison has been made, so a dialog that never got that far fails the test too.
    static int intact;

private:
    const unsigned char* m_record;
    unsigned char m_first[KESTA_IPV6_CONFLICT_SIZE];
    std::function<bool()> m_step;
};
int CConflictDialog::intact = -1;

TEST_F(Upkeep, AnIPv6ConflictsRecordStaysIntactWhileMoreArrive)
{
    std::vector<uint8_t> first(KESTA_IPV6_CONFLICT_SIZE), later(KESTA_IPV6_CONFLICT_SIZE, 0xEE);
    // Counting bytes for the first record and 0xEE throughout for the later ones, so any
    // overwriting shows.
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = static_cast<uint8_t>(i);
    int dialogs = 0;
    // The conflict that opens the dialog and the 20 sent while it runs.
    const size_t before = 1 + 20;
    hooks().conflict6 = [&](int, const unsigned char* record, CWnd* owner) -> CDialog* {
        // Only the first conflict gets a dialog. The later ones are declined, so they cannot open
        // more dialogs on top of it.
        if (++dialogs > 1)
            return nullptr;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline is captured by value because it is local to the hook, which has returned
        // when the step runs. The other captures live in the test body, which outlasts the dialog.
        return new CConflictDialog(owner, record, [&, deadline] {
            static bool sent = false;
            // The 20 conflicts go out on the first turn only, when the dialog is running and
            // already holds its record.
            if (!sent) {
                sent = true;
                for (int i = 0; i < 20; ++i)
                    raw(unitBytes(20109, 1002, 0, later));
            }
            // Never longer than the deadline, whatever arrives.
            return m_frame->reports.size() >= before || std::chrono::steady_clock::now() > deadline;
        });
    };
    hooks().conflictPort = 1002;
    ASSERT_EQ(0, g_pKestaClient->addNetClient(1002, 0));
    CConflictDialog::intact = -1;
    const uint64_t from = m_daemons->NextSeq();
    raw(unitBytes(20109, 1002, 0, first));
    ASSERT_TRUE(receive(1));
    settle();
    EXPECT_EQ(1, CConflictDialog::intact);
    // All 21 have arrived, so the dialog ended on the count and not merely on its deadline.
    EXPECT_EQ(before, m_frame->reports.size());
    daemonsim::test::SReceivedUnit got;
    ASSERT_TRUE(m_daemons->WaitFor(10111, 5000, &got, from));
    EXPECT_EQ(2u, daemonsim::test::le32At(m_daemons->UnitBytes(got.seq), 32));
}

}  // namespace
