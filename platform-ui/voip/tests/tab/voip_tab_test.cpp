// The VoIP tab: which tools the tool box shows in each engine state, the
// dialog of each engine code and what each answer does, the sub-tabs the
// modes allow and restore, the parser thread's hand-over, closing, and the
// result handed to the store.
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "client/KestaNetTestClient_voip.h"
#include "platform-ui/voip/KestaIpTools_DTMFVoIP.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipRings.h"
#include "platform-ui/voip/VoipStores.h"
#include "platform-ui/voip/tests/support/VoipTestSupport.h"
#include "store/features/KestaVoipRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace voiptabtest;
using voiptest::phoneUnit;

namespace {

// The expected lists below are compared in order, and that order is the tool box's, not the
// numbers': Clear, 30328, stands between Hang up and MOS On.
constexpr int kRegister = 30326, kUnregister = 30327, kCall = 30321, kHangup = 30322, kClear = 30328, kMosOn = 30323,
              kMosOff = 30324, kMosView = 30325;

// The setup copy a result keeps.
template <class R>
const auto& setupOf(R* r)
{
    // m_setup can't be named from outside, but a derived struct may form the member pointer. Its
    // type belongs to the class that declares the member, so it works on any R and r need not be
    // an A. The result is a reference into *r and lasts no longer than that object.
    struct A : R {
        static auto member() { return &A::m_setup; }
    };
    return r->*A::member();
}

class VoipTab : public VoipTabTest {
protected:
    // Stands in for a click: the command goes to the page, and pump() runs what it posted before
    // the test looks at the tools.
    void tool(int id) { m_voipPage->onCommand(id, 0, nullptr), pump(); }
    int subTab()
    {
        // Asks the tab control itself, so tests can hold it against currentSubTab(), the tab's own
        // record. Stays -1 if the control reports nothing.
        int id = -1, index = -1;
        tab()->getCurTab(&id, &index);
        return id;
    }
};

TEST_F(VoipTab, TheToolsFollowTheEnginesState)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    // Needed for the Call step further down, as a call without a peer address is refused.
    phone()->set_peeraddr("sip:peer@10.0.0.2");
    phone()->set_autoanswer(1);
    EXPECT_EQ(std::vector<int>{kRegister}, shownTools()) << "not registered";
    tool(kRegister);
    // Empty user and password: the warning, confirmed.
    t->onPopupClosed(114, 1);
    pump();
    EXPECT_EQ((std::vector<int>{kUnregister, kCall}), shownTools()) << "registered";
    // From here on the list follows the call: Call turns into Hang up at once, and MOS On is
    // offered only when a unit reports the call as connected.
    tool(kCall);
    EXPECT_EQ((std::vector<int>{kUnregister, kHangup}), shownTools()) << "calling";
    parse(phoneUnit(2, 2, 0));  // online
    EXPECT_EQ((std::vector<int>{kUnregister, kHangup}), shownTools()) << "ringing";
    parse(phoneUnit(3, 2, 6));
    EXPECT_EQ((std::vector<int>{kUnregister, kHangup, kMosOn}), shownTools()) << "connected";
    tool(kMosOn);
    EXPECT_EQ("MOS on", t->dialogs.back().title);
    t->onPopupClosed(113, 0);  // the tool box follows once the dialog is gone
    EXPECT_EQ((std::vector<int>{kUnregister, kHangup, kMosOff}), shownTools()) << "MOS running";
    tool(kMosOff);
    EXPECT_EQ((std::vector<int>{kUnregister, kHangup}), shownTools());
    // After MOS Off neither MOS tool is shown. The next unit of the connected call brings MOS On
    // back, which the list on the Trace sub-tab then includes.
    parse(phoneUnit(3, 2, 6));
    // Clear is offered on the Trace sub-tab alone.
    EXPECT_EQ(0, t->onTabChangeNotify(103, 2));
    pump();
    EXPECT_EQ((std::vector<int>{kUnregister, kHangup, kClear, kMosOn}), shownTools());
    EXPECT_EQ(0, t->onTabChangeNotify(102, 1));
    tool(kHangup);
    parse(phoneUnit(3, 2, 8));  // the daemon: call disconnected
    EXPECT_EQ((std::vector<int>{kUnregister, kCall}), shownTools()) << "hung up";
    // Unregister first puts up dialog 105, and the list is compared once that dialog has closed.
    tool(kUnregister);
    EXPECT_EQ(105, t->dialogs.back().id);
    t->onPopupClosed(105, 0);
    EXPECT_EQ(std::vector<int>{kRegister}, shownTools()) << "unregistered";
    EXPECT_EQ(1, phone()->headphone());
    for (int id : shownTools())
        EXPECT_NE(kMosView, id) << "never";
    // Another tab of the page: no VoIP tool at all.
    EXPECT_EQ(0, m_voipPage->onTabChangeNotify(105, 0));
    pump();
    EXPECT_EQ(std::vector<int>{}, shownTools());
}

TEST_F(VoipTab, TheCheckModeOffersStartAndNoPhoneTools)
{
    ASSERT_NE(nullptr, openVoip(eVoipCheck));
    EXPECT_EQ(std::vector<int>{}, shownTools());
    EXPECT_EQ((std::vector<int>{30305}), visibleButtons()) << "Start, and no Disconnect";
}

TEST_F(VoipTab, EachEngineCodeShowsItsDialog)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    // Values of the dialog's button argument, as SDialog records them: -1 shows no button, so such
    // a dialog relies on its timeout or on being closed by code.
    const int none = -1, ok = 0, okCancel = 1;
    // Codes 31, 36 and 37 have a test of their own, since they need a caller or close another
    // dialog. Several codes share an id: 39 to 41 use 114 and 43 to 45 use 116, so the answer
    // handler for an id serves all of its codes.
    const struct {
        int code, id;
        const char* title;
        const char* text;
        int buttons, timeout;
    } cases[] = {
        {33, 106, "Warning", "MOS is running, please turn off first.", ok, 0},
        {34, 107, "Warning", "Please plug in the USB dongle!\nOr replug in if it was previously\nplugged in!", okCancel,
         0},
        {35, 108, "Information", "Please wait, turning off headphone...", none, 5},
        {38, 112, "Information", "Can not change codec when the phone is on!", none, 4},
        {39, 114, "Warning", "User name and Password is empty,\ndo you want to continue?", okCancel, 0},
        {40, 114, "Warning", "User name is empty,\ndo you want to continue?", okCancel, 0},
        {41, 114, "Warning", "Password is empty,\ndo you want to continue?", okCancel, 0},
        {42, 115, "Warning", "Please enter a jitter buffer limit\nbetween 40ms and 500ms!", ok, 0},
        {43, 116, "Warning", "Please enter a Test Duration limit\nbetween 1s and 300s!", ok, 0},
        {44, 116, "Warning", "Please enter a Test Duration limit\nbetween 1min and 300min!", ok, 0},
        {45, 116, "Warning", "Please enter a Session Timer\nbetween 90 and 600s!", ok, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Emptied for each code, so that entry 0 is this code's dialog and a second one would
        // break the count.
        t->dialogs.clear();
        t->onSpecialData1(c.code, nullptr);
        ASSERT_EQ(1u, t->dialogs.size());
        const SDialog& d = t->dialogs[0];
        EXPECT_EQ(c.id, d.id);
        EXPECT_EQ(c.title, d.title);
        EXPECT_EQ(c.text, d.text);
        EXPECT_EQ(c.buttons, d.buttons);
        EXPECT_EQ(c.timeout, d.timeout);
        EXPECT_TRUE(d.owned);
    }
    t->dialogs.clear();
    // 30 and 46 are the neighbours just outside the range. The closed list is checked too, because
    // codes such as 36 act by closing a dialog without opening one.
    for (int code : {30, 32, 46, 0, -1})
        t->onSpecialData1(code, nullptr);
    EXPECT_TRUE(t->dialogs.empty()) << "codes outside 31 to 45, and 32, are ignored";
    EXPECT_TRUE(t->closed.empty());
}

TEST_F(VoipTab, TheCallerAndTheHeadSetCodes)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    phone()->set_autoanswer(1);
    // This caller takes the whole path: the unit is parsed, the engine posts 31, and the dialog's
    // text is the address from the unit. The codes further down are handed to the tab directly.
    stVoipRetUnit call = phoneUnit(4, 0, 0);
    call.set_incoming_call("sip:alice@10.0.0.9");
    parse(call);
    ASSERT_EQ(1u, t->dialogs.size()) << "31 as the engine posted it";
    EXPECT_EQ(102, t->dialogs[0].id);
    EXPECT_EQ("Incoming...", t->dialogs[0].title);
    EXPECT_EQ("sip:alice@10.0.0.9", t->dialogs[0].text);
    EXPECT_EQ(1, t->dialogs[0].buttons);

    t->dialogs.clear();
    // 109 is the "loading USB" dialog that OK on 107 puts up. Code 36 takes it away and shows
    // nothing in its place.
    t->onSpecialData1(36, nullptr);
    EXPECT_EQ(std::vector<int>{109}, t->closed);
    EXPECT_TRUE(t->dialogs.empty());

    t->closed.clear();
    // Set to 0 first, so that the 1 checked at the end can come only from the handling of code 37,
    // which also replaces dialog 109 by the error.
    phone()->set_headphone(0);
    t->onSpecialData1(37, nullptr);
    EXPECT_EQ(std::vector<int>{109}, t->closed);
    ASSERT_EQ(1u, t->dialogs.size());
    EXPECT_EQ(111, t->dialogs[0].id);
    EXPECT_EQ("Voice device error, please unregister\nand replug in the USB headphone!", t->dialogs[0].text);
    EXPECT_EQ(1, phone()->headphone()) << "Off";
}

TEST_F(VoipTab, DialogAnswers)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(0, engine()->Register(0));
    // Takes out the commands queued so far. A later newCommands() then returns just what the step
    // under test has sent.
    newCommands();

    // A call is accepted beforehand so that answer 2 has something to hang up; state 1 is also the
    // state of a registered phone without a call.
    engine()->incomingCallAccept();
    t->onPopupClosed(102, 2);
    EXPECT_EQ(1, engine()->getCallState()) << "not OK hangs up";
    t->onPopupClosed(102, 1);
    EXPECT_EQ(2, engine()->getCallState()) << "OK accepts";
    newCommands();

    t->dialogs.clear();
    // OK on the dongle request sends the head set command and puts up the wait dialog without
    // buttons. It goes when code 36 or 37 arrives or its timeout of 100 runs out.
    t->onPopupClosed(107, 1);
    EXPECT_EQ(std::vector<int>{eVoipCmdHeadsetOn}, newCommands());
    ASSERT_EQ(1u, t->dialogs.size());
    EXPECT_EQ(109, t->dialogs[0].id);
    EXPECT_EQ("Please wait, loading USB...", t->dialogs[0].text);
    EXPECT_EQ(100, t->dialogs[0].timeout);
    EXPECT_EQ(-1, t->dialogs[0].buttons);

    // Back to 0 before each answer, because the one before has left it at 1 and the next check
    // would pass without any effect.
    phone()->set_headphone(0);
    t->onPopupClosed(107, 2);
    EXPECT_EQ(1, phone()->headphone());
    phone()->set_headphone(0);
    t->onPopupClosed(108, 0);
    EXPECT_EQ(1, phone()->headphone());

    // Registering is possible only from the unregistered state, so the registration from the top
    // of the test is ended first.
    engine()->UnRegister();
    newCommands();
    ASSERT_TRUE(engine()->isAbleVoIPRegister());
    t->onPopupClosed(114, 2);
    EXPECT_TRUE(engine()->isAbleVoIPRegister()) << "not OK: no registration";
    // User name and password are still empty here. OK must skip the check for them, or the same
    // warning would come up again instead of a registration. The tab also moves to the Status
    // sub-tab.
    t->onPopupClosed(114, 1);
    EXPECT_TRUE(engine()->isAbleVoIPUnregister()) << "OK registers without the checks";
    EXPECT_EQ(CKestaIpTools_VoIP::IDC_STATUS, subTab());
}

TEST_F(VoipTab, ACallWithoutAPeerDoesNothing)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(0, engine()->Register(0));
    newCommands();
    // The phone is registered, so the missing peer is the one thing that can stop the call. It
    // must fail before a command goes out and leave the call state at 1.
    phone()->set_peeraddr("");
    EXPECT_EQ(-1, t->voipCall());
    EXPECT_EQ(std::vector<int>{}, newCommands());
    EXPECT_EQ(1, engine()->getCallState());
}

TEST_F(VoipTab, TraceAndDtmfOnlyInThePhoneMode)
{
    for (int mode : {eVoipCheck, eVoipIpPhone}) {
        SCOPED_TRACE(mode);
        CProbeVoip* t = openVoip(mode);
        ASSERT_NE(nullptr, t);
        const bool phone = mode == eVoipIpPhone;
        // The return value is 0 even when the mode refuses the change, so it can't tell the two
        // cases apart. The sub-tab can: the check mode stays on 101 for both ids.
        EXPECT_EQ(0, t->onTabChangeNotify(103, 2));
        EXPECT_EQ(phone ? 103 : 101, t->currentSubTab());
        EXPECT_EQ(0, t->onTabChangeNotify(104, 3));
        EXPECT_EQ(phone ? 104 : 101, t->currentSubTab());
        // Word 10 of the UI settings keeps the current sub-tab. A refused change must not be
        // stored there either.
        EXPECT_EQ(phone ? 104 : 101, m_net->getUISettings()->words[10]);
        m_voipPage->closePage(1);
        settle();
    }
}

// A language switch copies a module's block over the table; texts written
// into the slots stand in for one here.
TEST_F(VoipTab, TheTabAndToolTextsAreTheStringTables)
{
    // The table is global to the process, so a full copy is kept and written back at the end;
    // later tests compare against the English texts.
    const std::unique_ptr<SQuorStrTable> english(new SQuorStrTable(g_QuorStrTable));
    // Each size is the room of that slot in the table. Clear has 16 bytes where the others have
    // 32, and snprintf cuts at that limit so the neighbouring text isn't overwritten.
    const struct {
        const char* slot;
        int size;
    } slots[] = {{g_strIPTLTabSetup, 32},  {g_strIPTLTabStatus, 32},  {g_strVoipTabTrace, 32}, {g_strVoipTabDtmf, 32},
                 {g_strVoipRegister, 32},  {g_strVoipUnregister, 32}, {g_strVoipCall, 32},     {g_strVoipHangup, 32},
                 {g_strVoipMosOnTool, 32}, {g_strVoipMosOffTool, 32}, {g_strVoipMosView, 32},  {g_strVoipClear, 16}};
    for (const auto& s : slots) {
        // The new text is built in a string first because the slot is both source and target, and
        // snprintf must not read from the buffer it writes.
        const std::string text = std::string("de:") + s.slot;
        std::snprintf(const_cast<char*>(s.slot), static_cast<size_t>(s.size), "%s", text.c_str());
    }
    // Opened after the texts were changed, so every caption has to come from the table. The stored
    // sub-tab 104 brings up the DTMF page straight away for its title.
    CProbeVoip* t = openVoip(eVoipIpPhone, 104);
    ASSERT_NE(nullptr, t);
    std::vector<std::string> tabs;
    for (int i = 0; i < t->getTabCount(); ++i) {
        _QUORCTRL_TABCONTROLITEM item{};
        if (t->getTabDataByIndex(&item, i) == 0)
            tabs.push_back(item.text ? item.text : "");
    }
    EXPECT_EQ((std::vector<std::string>{"de:Setup", "de:Status", "de:Trace", "de:DTMF"}), tabs);
    char text[64] = "";
    CWnd* dtmf = t->getChild(104);
    ASSERT_NE(nullptr, dtmf);
    ASSERT_NE(nullptr, dtmf->getChild(CKestaIpTools_DTMFVoIP::IDC_TITLE));
    dtmf->getChild(CKestaIpTools_DTMFVoIP::IDC_TITLE)->getCaption(text, sizeof text);
    EXPECT_STREQ("de:DTMF", text);
    const struct {
        int id;
        const char* caption;
    } tools[] = {{kRegister, "de:Register"}, {kUnregister, "de:Unregister"}, {kCall, "de:Call"},
                 {kHangup, "de:Hang up"},    {kClear, "de:Clear"},           {kMosOn, "de:MOS On"},
                 {kMosOff, "de:MOS Off"},    {kMosView, "de:MOS View"}};
    // The phone isn't registered, so just Register is visible. The other buttons exist all the
    // same and can be found by id.
    for (const auto& c : tools) {
        SCOPED_TRACE(c.id);
        CWnd* button = box()->getChild(c.id);
        ASSERT_NE(nullptr, button);
        text[0] = '\0';
        button->getCaption(text, sizeof text);
        EXPECT_STREQ(c.caption, text);
    }
    // The page is closed while the changed texts are still in place, and the table is put back
    // after that.
    m_voipPage->closePage(1);
    settle();
    g_QuorStrTable = *english;
}

TEST_F(VoipTab, TheLastSubTabAndTheModeAreRestored)
{
    // The stored id is taken up as it is: the check mode opens on 103, although a tab change to
    // 103 is refused there. With 0, which is no sub-tab, the tab falls back to 101.
    const struct {
        int mode, stored, shown;
    } cases[] = {{eVoipIpPhone, 104, 104}, {eVoipCheck, 103, 103}, {eVoipClient, 102, 102}, {eVoipIpPhone, 0, 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CProbeVoip* t = openVoip(c.mode, c.stored);
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(c.mode, engine()->getCurrentMode());
        // The tab's record, the control's selection and the stored word must all agree after
        // opening.
        EXPECT_EQ(c.shown, t->currentSubTab());
        EXPECT_EQ(c.shown, subTab());
        EXPECT_EQ(c.shown, m_net->getUISettings()->words[10]);
        m_voipPage->closePage(1);
        settle();
    }
}

TEST_F(VoipTab, ALeftOverEngineOfOursIsEndedBeforeTheTabOpens)
{
    // A process of a name of this test alone, so that nothing else is hit.
    const std::string name = "vtab" + std::to_string(::getpid() % 100000);
    // A copy of sleep under the new name makes a harmless process that the lookup by name can
    // find. The name has at most nine characters, within the 15 that Linux keeps for a process
    // name.
    const std::string program = m_root.path() + "/" + name;
    std::filesystem::copy_file("/bin/sleep", program);
    ::chmod(program.c_str(), 0755);
    const pid_t child = ::fork();
    // The child must not run on into the test code: it becomes the renamed program, or leaves
    // through _exit if that fails, which skips the parent's exit handlers.
    if (child == 0) {
        ::execl(program.c_str(), name.c_str(), "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    // Until exec has happened the child still carries the test program's name. Opening the tab
    // earlier could miss it, so the test waits until the lookup returns this pid.
    ASSERT_TRUE(voiptest::eventually([&] { return qo_get_pidof(name.c_str()) == child; }));
    // The engine name is a static pointer into the local string. It is put back right after
    // opening and before the checks, so a failed check can't leave it dangling.
    const char* kept = CKestaNetTestClient_voip::g_szVoipEngineName;
    CKestaNetTestClient_voip::g_szVoipEngineName = name.c_str();
    CProbeVoip* t = openVoip(eVoipIpPhone);
    CKestaNetTestClient_voip::g_szVoipEngineName = kept;
    EXPECT_NE(nullptr, t) << "the tab opens";
    int status = 0;
    // Collects the killed child, which would otherwise remain as a zombie. Left alone, sleep would
    // end normally after 30 seconds, so SIGKILL as the cause shows that opening the tab ended it.
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(VoipTab, ClosingWhileRegisteredUnregistersAndWaits)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(0, engine()->Register(0));
    newCommands();
    // onClose() blocks its caller while the unregistration is under way, so the time is taken
    // around the call. steady_clock doesn't jump when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    t->onClose();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(std::vector<int>{eVoipCmdUnregisterSip}, newCommands());
    ASSERT_EQ(1u, t->dialogs.size());
    EXPECT_EQ(33104, t->dialogs[0].id);
    EXPECT_EQ("Unregistering...", t->dialogs[0].title);
    EXPECT_EQ("Please wait until the \nunregister is finished.", t->dialogs[0].text);
    EXPECT_EQ(10, t->dialogs[0].timeout);
    // Unlike the dialogs of the engine codes, this one isn't tied to the tab.
    EXPECT_FALSE(t->dialogs[0].owned) << "no owner";
    EXPECT_GE(waited, std::chrono::milliseconds(2000));
    EXPECT_FALSE(engine()->isTesting());
}

TEST_F(VoipTab, ClosingWhileTestingStops)
{
    CProbeVoip* t = openVoip(eVoipClient);
    ASSERT_NE(nullptr, t);
    // The values have to pass the start checks or startTest() would not begin: a server, a
    // duration, and a jitter buffer within the 40 to 500 ms that the warning of code 42 names.
    voipStoresOf(t->getVoipClient()).clientSetup->set_serveraddr("10.1.1.1");
    voipStoresOf(t->getVoipClient()).clientSetup->set_duration(10);
    voipStoresOf(t->getVoipClient()).clientSetup->set_jitter(100);
    t->startTest();
    ASSERT_TRUE(engine()->isTesting());
    // With argument 0 a running test keeps the tab open; with 1 it may close all the same.
    EXPECT_EQ(0, t->isAbleClose(0));
    EXPECT_EQ(1, t->isAbleClose(1));
    EXPECT_EQ(CKestaIpTools_VoIP::IDC_STATUS, t->currentSubTab()) << "the result table";
    newCommands();
    const auto start = std::chrono::steady_clock::now();
    t->CloseVoip2();
    // The limit lies below the two seconds that closing a registered phone takes, so falling into
    // that wait would show. The empty dialog list says the same: no notice to wait is put up.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << "no wait";
    EXPECT_FALSE(engine()->isTesting());
    EXPECT_TRUE(t->dialogs.empty());
}

TEST_F(VoipTab, ReportDataHandsItsWorkToTheWindowThread)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    // Opening the tab may have refreshed it already, so the refreshes are counted from here.
    const int before = t->refreshes;
    // A burst of units on another thread, nothing dispatched meanwhile.
    CVoipEngine* e = engine();
    std::thread parser([e] {
        for (int i = 0; i < 50; ++i) {
            const stVoipRetUnit u = phoneUnit(1, 0, 0);
            e->ParsePackage(u.wire, stVoipRetUnit::kSize);
        }
    });
    // The thread is joined before anything is pumped, so all 50 units have arrived while the
    // window thread has handled none. Any report run counted now would have happened on the parser
    // thread.
    parser.join();
    EXPECT_EQ(0, t->reportRuns) << "nothing ran on the parser thread";
    pump();
    EXPECT_EQ(1, t->reportRuns) << "one post for the burst";
    EXPECT_EQ(std::this_thread::get_id(), t->reportThread);
    EXPECT_EQ(before + 1, t->refreshes);
    // The run has to clear the mark of a pending post. If it stayed set, the first burst would be
    // shown and no later unit would.
    parse(phoneUnit(1, 0, 0));
    EXPECT_EQ(2, t->reportRuns) << "the next unit posts again";
}

// ---- saving ----

class VoipSaving : public VoipTab {
protected:
    CStoreOBJ_base* saving(std::string* name)
    {
        // Starts as "x" so that an empty name in a test means getSavingOBJ() wrote it, not that
        // the buffer was left untouched.
        char buf[256] = "x";
        CStoreOBJ_base* s = tab()->getSavingOBJ(buf, sizeof buf);
        *name = buf;
        return s;
    }
    static void putTrace(int i, const std::string& header, const std::string& message)
    {
        // A slot has four bytes in front, then 80 for the header and 1200 for the message. The
        // ready mark is set last, when both texts are in place.
        uint8_t* slot = g_traceMsg + i * VOIP_TRACE_SLOT_SIZE;
        std::memset(slot + 4, 'z', VOIP_TRACE_SLOT_SIZE - 4);  // unterminated past the texts
        // The + 1 copies the terminating null where there is room. A header of 100 characters
        // fills all 80 bytes and leaves none, so the reader has to stop at the end of the field by
        // itself.
        std::memcpy(slot + 4, header.c_str(), std::min<size_t>(header.size() + 1, 80));
        std::memcpy(slot + 84, message.c_str(), std::min<size_t>(message.size() + 1, 1200));
        voipSetSlotReady(slot, 1);
    }
};

TEST_F(VoipSaving, EachModeHandsItsResult)
{
    // The result getters are kept as member pointers and called on the client of the freshly
    // opened tab, because each round has its own. The server mode has nothing to save: a null
    // object and an empty name.
    const struct {
        int mode;
        const char* name;
        CStoreOBJ_base* (CKestaNetTestClient_voip::*result)();
    } cases[] = {
        {eVoipCheck, "VoIP Check Result", &CKestaNetTestClient_voip::getResultOBJ_check},
        {eVoipClient, "VoIP Client Result", &CKestaNetTestClient_voip::getResultOBJ_client},
        {eVoipHadrel, "VoIP Hadrel Client Result", &CKestaNetTestClient_voip::getResultOBJ_hadrel},
        {eVoipServer, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NE(nullptr, openVoip(c.mode));
        std::string name;
        CStoreOBJ_base* s = saving(&name);
        EXPECT_EQ(c.result ? (tab()->getVoipClient()->*c.result)() : nullptr, s);
        EXPECT_EQ(c.name, name);
        m_voipPage->closePage(1);
        settle();
    }
}

TEST_F(VoipSaving, ThePhoneResultHoldsTheTraceOfASipPhone)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone));
    stIPC_VOIP_PhoneResult* record = voipStoresOf(tab()->getVoipClient()).ipphoneResult;
    ASSERT_NE(nullptr, record);
    std::string name;

    // Only SIP has a message trace. With H.323 the result is handed over without one, and
    // trace_num stays at -1.
    engine()->setCurrentProtocol(1);  // H.323
    EXPECT_EQ(tab()->getVoipClient()->getResultOBJ_ipphone(), saving(&name));
    EXPECT_EQ("VoIP IPPhone Result", name);
    EXPECT_EQ(-1, record->trace_num()) << "no trace entries";

    engine()->setCurrentProtocol(0);  // SIP
    ASSERT_NE(nullptr, g_traceMsg);
    // With SIP an empty trace means there is nothing to save, so neither an object nor a name
    // comes back.
    EXPECT_EQ(nullptr, saving(&name)) << "no message";
    EXPECT_EQ("", name);
    // Slots 0, 1 and 3 are filled. The walk ends at the first slot that isn't ready, so slot 3
    // stays out although it holds a message.
    putTrace(0, "INVITE", "INVITE sip:bob SIP/2.0");
    putTrace(1, std::string(100, 'h'), "200 OK");
    putTrace(3, "lost", "after a gap");
    // Saving twice must give the same two entries. If the second save appended to the record, the
    // count would be 4.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(tab()->getVoipClient()->getResultOBJ_ipphone(), saving(&name));
        EXPECT_EQ(2, record->trace_num()) << "slots 0 and 1, once";
        EXPECT_EQ("INVITE", record->traces(0)->header());
        EXPECT_EQ("INVITE sip:bob SIP/2.0", record->traces(0)->message());
        EXPECT_EQ(std::string(79, 'h'), record->traces(1)->header()) << "within its field";
        EXPECT_EQ("200 OK", record->traces(1)->message());
        EXPECT_EQ("", record->traces(2)->header());
    }
}

TEST_F(VoipSaving, TheSetupGoesWithTheResultByItsType)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone));
    CKestaNetTestClient_voip* c = tab()->getVoipClient();
    // The struct holds pointers to the client's own records, so what is set through s is what
    // saving reads, and changes made by saving can be seen through s.
    const SVoipStores s = voipStoresOf(c);
    s.checkSetup->set_serveraddr("10.0.0.1");
    s.clientSetup->set_serveraddr("10.0.0.2");
    s.hadrelSetup->set_serveraddr("10.0.0.3");
    s.ipphoneSetup->set_username("bob");
    // The stored setup says 0 and the engine 1. Saving first writes the engine's protocol into the
    // setup and then copies it, so both end at 1.
    s.ipphoneSetup->set_portocol(0);
    engine()->setCurrentProtocol(1);
    // The result's store type picks the setup, not the mode: all four are saved here while the
    // phone mode is open.
    struct Case {
        int type;
        CStoreOBJ_base* result;
    } cases[] = {{12300, c->getResultOBJ_check()},
                 {12301, c->getResultOBJ_client()},
                 {12304, c->getResultOBJ_hadrel()},
                 {12303, c->getResultOBJ_ipphone()}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        ASSERT_NE(nullptr, k.result);
        EXPECT_EQ(k.type, k.result->getStoreType());
        EXPECT_EQ(0, tab()->saveResultBegin(k.result, "r"));
    }
    // What each result keeps is its setup copy, compared through a fresh save.
    auto* check = dynamic_cast<CKestaResult_IpVoIP_Check*>(c->getResultOBJ_check());
    // The concrete types are needed because setupOf() derives from the class it is given to reach
    // the member.
    auto* client = dynamic_cast<CKestaResult_IpVoIP_Client*>(c->getResultOBJ_client());
    auto* hadrel = dynamic_cast<CKestaResult_IpVoIP_Hadrel*>(c->getResultOBJ_hadrel());
    auto* phone = dynamic_cast<CKestaResult_IpVoIP_IPPhone*>(c->getResultOBJ_ipphone());
    ASSERT_TRUE(check && client && hadrel && phone);
    // Each setup was given a different address, so a result that had received another mode's setup
    // would show it here.
    EXPECT_EQ("10.0.0.1", setupOf(check).serveraddr());
    EXPECT_EQ("10.0.0.2", setupOf(client).serveraddr());
    EXPECT_EQ("10.0.0.3", setupOf(hadrel).serveraddr());
    EXPECT_EQ("bob", setupOf(phone).username());
    EXPECT_EQ(1, setupOf(phone).portocol()) << "the engine's protocol first";
    EXPECT_EQ(1, s.ipphoneSetup->portocol());
}

}  // namespace
