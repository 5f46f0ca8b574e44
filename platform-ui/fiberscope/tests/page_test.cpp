// The fiber scope page on the kit's memory screen: the drivers once per
// visit, Capture with and without a device, saves that take the next free
// number across visits, the capture killed and reaped whenever its tab goes,
// the Setup tab's fields and the tool box's buttons by tab and state.
#include "platform-ui/fiberscope/KestaFS_Capture.h"
#include "platform-ui/fiberscope/KestaFS_Device.h"
#include "platform-ui/fiberscope/KestaFS_Setup.h"
#include "platform-ui/fiberscope/KestaFS_ToolBox.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "platform-ui/fiberscope/tests/support/FsShellTest.h"

#include "gui/framework/CMainFrame.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fstest;

namespace {

using Page = CKestaFiberScopePage;
using Capture = CKestaFS_Capture;
// Compared whole with the popup's text, so the two blanks between the sentences count.
constexpr const char* kNoScope =
    "No Fiber Scope USB is detected.  Please make sure your Fiber Scope USB is properly connected to the unit.";

// Adds only the start of a capture to the shell fixture. The checks in startCapture are fatal ones
// inside a helper, so a failure leaves the helper while the calling test runs on; later failures
// in the same test may simply follow from that one.
class ScopePage : public FsShellTest {
protected:
    // Capture, then waits for the first picture in the capture file.
    void startCapture(CWnd* tab)
    {
        ASSERT_NE(nullptr, tab);
        // The process id is read with no settle() in between, so the command must have started the
        // capture by the time it returns.
        tab->onCommand(30601, 0, nullptr);
        ASSERT_GT(Capture::capturePid(), 0);
        // Save copies this file, so a test that saved before it exists would see a failed save
        // instead of the case it is after.
        ASSERT_TRUE(waitForFile("/home/root/kesta-rslt/fiberscope/fscapture.raw"));
    }
};

// Puts a missing path, a regular file and a character device in turn behind /dev/video0. A refusal
// must print one and the same message on both stdout and stderr, and a usable device must print
// nothing on either.
TEST_F(ScopePage, TheDeviceCheckTellsMissingNotADeviceAndUsable)
{
    m_root.put("/plain", "x");
    const struct {
        const char* what;
        const char* link;  // the device's path is a link to it; null: nothing there
        int result;
        const char* printed;
    } cases[] = {
        {"missing", nullptr, -1, "Cannot identify '%s': 2, No such file or directory\n"},
        {"a regular file", "plain", -2, "%s is no device\n"},
        {"a character device", "/dev/null", 0, ""},
    };
    const std::string device = m_root.file("/dev/video0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // symlink() fails when its path exists, so the link of the former case has to go first. In
        // the first round there is nothing to remove, which does no harm.
        unlink(device.c_str());
        // A target with a leading slash is linked as it stands, so /dev/null is the system's own
        // device. Another one is looked up under the test root, so "plain" becomes the file put
        // there above.
        if (c.link)
            symlink(c.link[0] == '/' ? c.link : m_root.file(std::string("/") + c.link).c_str(), device.c_str());
        // The empty format of the last case gives an empty string, so the same two comparisons
        // also prove silence.
        char expected[512];
        std::snprintf(expected, sizeof expected, c.printed, device.c_str());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.result, open_device());
        EXPECT_EQ(expected, testing::internal::GetCapturedStdout());
        EXPECT_EQ(expected, testing::internal::GetCapturedStderr());
    }
}

// The node must pass the device check and then fail to open, which needs a real character device
// closed to the current user. Where there is none the test skips.
TEST_F(ScopePage, ADeviceThatCannotBeOpenedIsMinusThree)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root opens any node";
    // A character device this user may not open.
    const char* node = nullptr;
    // There is no break, so the last match in the list is the one used. access() fails as soon as
    // either reading or writing is denied.
    for (const char* n : {"/dev/mem", "/dev/kmem", "/dev/port", "/dev/tty0", "/dev/console"}) {
        struct stat st;
        if (stat(n, &st) == 0 && S_ISCHR(st.st_mode) && access(n, R_OK | W_OK) != 0)
            node = n;
    }
    if (!node)
        GTEST_SKIP() << "no closed character device here";
    const std::string device = m_root.file("/dev/video0");
    symlink(node, device.c_str());
    // Only the start of the message is compared, because the error after it depends on which node
    // was found and why it is closed.
    testing::internal::CaptureStdout();
    EXPECT_EQ(-3, open_device());
    EXPECT_EQ(0u, testing::internal::GetCapturedStdout().find("Cannot open '" + device + "': "));
}

// With a driver program that doesn't exist, no /dev/video0 appears, and Capture must end in the
// error popup without a process or a changed state.
TEST_F(ScopePage, WithoutADeviceCaptureShowsTheErrorAndStartsNothing)
{
    g_stKestaFSSettings.insmod = "/usr/local/bin/missing-insmod";
    ASSERT_NE(nullptr, openPage());
    CWnd* tab = enterTab(Page::TAB_CAPTURE);
    ASSERT_NE(nullptr, tab);
    // Entering the tab puts up a note under the same id, 30072. It is closed so that the popup
    // read below can only come from the Capture command.
    closePopups();
    tab->onCommand(30601, 0, nullptr);
    settle();
    EXPECT_EQ("Error", popupTitle(30072));
    EXPECT_EQ(kNoScope, popupText(30072));
    EXPECT_EQ(-1, Capture::capturePid());
    EXPECT_EQ(0, g_bFSCapturing);
    // The tool box's rule is asked with the live globals: after the failed start, Stop (30606)
    // stays hidden and Capture (30601) stays on offer.
    EXPECT_FALSE(CKestaFS_ToolBox::isShown(30606, g_FSFocusTabId, g_bFSCapturing, g_FSCheckedFiles));
    EXPECT_TRUE(CKestaFS_ToolBox::isShown(30601, g_FSFocusTabId, g_bFSCapturing, g_FSCheckedFiles));
}

TEST_F(ScopePage, TheDriversLoadOncePerVisitAndUnloadWhenThePageGoes)
{
    g_stKestaFSSettings.insmod = loggingProgram("insmod", FS_INSMOD_BIN);
    g_stKestaFSSettings.rmmod = loggingProgram("rmmod", FS_RMMOD_BIN);
    ASSERT_NE(nullptr, openPage());
    EXPECT_TRUE(lines("/drivers.log").empty()) << "nothing before the Capture tab";
    ASSERT_NE(nullptr, enterTab(Page::TAB_CAPTURE));
    EXPECT_EQ("Information", popupTitle(30072));
    EXPECT_EQ("Loading ...", popupText(30072));
    EXPECT_EQ(std::vector<std::string>{"insmod"}, lines("/drivers.log"));
    struct stat st;
    EXPECT_EQ(0, stat(m_root.file("/dev/video0").c_str(), &st)) << "the device is there";
    // Without this the first note would still be found when the tab is entered again, and the
    // check for no second note would fail.
    closePopups();
    ASSERT_NE(nullptr, enterTab(Page::TAB_SETUP));
    ASSERT_NE(nullptr, enterTab(Page::TAB_CAPTURE));
    EXPECT_EQ("", popupText(30072)) << "no second note";
    EXPECT_EQ(std::vector<std::string>{"insmod"}, lines("/drivers.log"));
    closePage();
    EXPECT_EQ((std::vector<std::string>{"insmod", "rmmod"}), lines("/drivers.log"));
    // lstat() doesn't follow links, so this also fails on a link left behind with its target gone.
    EXPECT_NE(0, lstat(m_root.file("/dev/video0").c_str(), &st)) << "the device went";
    EXPECT_EQ(101, g_FSFocusTabId);
    // The second visit has to load again: what was loaded belongs to the page object, not to the
    // whole program run.
    ASSERT_NE(nullptr, openPage());
    ASSERT_NE(nullptr, enterTab(Page::TAB_CAPTURE));
    EXPECT_EQ((std::vector<std::string>{"insmod", "rmmod", "insmod"}), lines("/drivers.log"));
}

TEST_F(ScopePage, ADriverProgramThatHangsIsKilledAtItsLimit)
{
    // exec puts sleep in the shell's place, so a kill of the started process hits the sleeper
    // itself and leaves no child running.
    m_root.put("/usr/local/bin/hang", "#!/bin/sh\nexec sleep 30\n");
    chmod(m_root.file("/usr/local/bin/hang").c_str(), 0700);
    g_stKestaFSSettings.insmod = "/usr/local/bin/hang";
    g_stKestaFSSettings.driverWaitMs = 200;
    ASSERT_NE(nullptr, openPage());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_NE(nullptr, enterTab(Page::TAB_CAPTURE));
    // The limit is 200 ms and the program would sleep for 30 s, so a bound of 5 s tells a kill
    // from a full wait and leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The flag is 1 although the program was killed and made no device, so it records that loading
    // was tried, not that it worked.
    EXPECT_EQ(1, page()->isDriversLoaded());
}

// Saves 1 and 2 fall in one visit and save 3 in the next. The sequence is a global that closing
// the page must leave alone, so it goes from 1 to 2, 3 and, after the last save, 4.
TEST_F(ScopePage, TwoSavesThenANewVisitTakeTheNextNumbers)
{
    ASSERT_NE(nullptr, openPage());
    CWnd* tab = enterTab(Page::TAB_CAPTURE);
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        startCapture(tab);
        EXPECT_EQ(1, g_bFSCapturing);
        // Has to be read before Save, which ends the capture; afterwards the id could no longer be
        // asked for.
        const int pid = Capture::capturePid();
        tab->onCommand(30605, 0, nullptr);
        // A killed child that nobody waited for still answers to its id, so false here proves that
        // it was reaped too.
        EXPECT_FALSE(processThere(pid)) << "killed and reaped";
        EXPECT_EQ(0, g_bFSCapturing);
        const std::string name = "Cap" + std::to_string(n) + "_None.raw";
        EXPECT_EQ(name + " saved", caption(tab, Capture::IDC_STATUS));
        EXPECT_TRUE(visible(tab, Capture::IDC_STATUS));
        EXPECT_EQ(0, access((dir() + name).c_str(), F_OK));
    }
    closePage();
    ASSERT_NE(nullptr, openPage());
    tab = enterTab(Page::TAB_CAPTURE);
    startCapture(tab);
    tab->onCommand(30605, 0, nullptr);
    EXPECT_EQ("Cap3_None.raw saved", caption(tab, Capture::IDC_STATUS));
    // fscapture.raw is still there after three saves, so Save copies the capture file and doesn't
    // move it.
    EXPECT_EQ((std::vector<std::string>{"Cap1_None.raw", "Cap2_None.raw", "Cap3_None.raw", "fscapture.raw"}),
              entries());
    EXPECT_EQ(4, m_gFSProfile__sequence);
}

// The pictures on disk are of other kinds than the one Save writes. From sequence 1 the save must
// pass 1 (held by After) and 2 (held by Before), take 3 and leave 4.
TEST_F(ScopePage, ANumberAnyKindHoldsIsSkipped)
{
    putPicture("Cap1_After.raw");
    putPicture("Cap2_Before.raw");
    ASSERT_NE(nullptr, openPage());
    CWnd* tab = enterTab(Page::TAB_CAPTURE);
    startCapture(tab);
    tab->onCommand(30605, 0, nullptr);
    EXPECT_EQ("Cap3_None.raw saved", caption(tab, Capture::IDC_STATUS));
    EXPECT_EQ(4, m_gFSProfile__sequence);
}

// Fails a save twice, first for want of a source and then for want of a writable directory. A
// failed save must use up no number, so both messages name Cap1.
TEST_F(ScopePage, AFailedSaveSaysSoAndKeepsTheSequence)
{
    ASSERT_NE(nullptr, openPage());
    CWnd* tab = enterTab(Page::TAB_CAPTURE);
    ASSERT_NE(nullptr, tab);
    // Save with no capture file: nothing to copy.
    tab->onCommand(30605, 0, nullptr);
    EXPECT_EQ("Cap1_None.raw save failed", caption(tab, Capture::IDC_STATUS));
    EXPECT_TRUE(visible(tab, Capture::IDC_STATUS));
    EXPECT_EQ(1, m_gFSProfile__sequence);
    // Directory permissions don't stop root, so the second half would save successfully there.
    if (geteuid() != 0) {
        startCapture(tab);
        // 0500 still lets the directory be listed but no file be created in it. TearDown() gives
        // the write permission back.
        chmod(dir().c_str(), 0500);
        tab->onCommand(30605, 0, nullptr);
        EXPECT_EQ("Cap1_None.raw save failed", caption(tab, Capture::IDC_STATUS));
        EXPECT_EQ(1, m_gFSProfile__sequence);
    }
    // A loop rather than a fixed list, because the directory is empty of captures when the second
    // half was left out.
    for (const std::string& e : entries())
        EXPECT_EQ("fscapture.raw", e) << "no picture and no temporary left";
}

// Covers each way out in turn: the Stop button, entering the Capture tab again, changing to
// another tab and closing the page.
TEST_F(ScopePage, StopAndLeavingTheTabKillTheCapture)
{
    ASSERT_NE(nullptr, openPage());
    CWnd* tab = enterTab(Page::TAB_CAPTURE);
    startCapture(tab);
    int pid = Capture::capturePid();
    tab->onCommand(30606, 0, nullptr);
    EXPECT_FALSE(processThere(pid));
    EXPECT_EQ(0, g_bFSCapturing);
    // TAB_CAPTURE comes first on purpose: entering the tab that is already open must end the
    // capture as well.
    const int leaves[] = {Page::TAB_CAPTURE, Page::TAB_FILES, Page::TAB_SETUP};
    for (int next : leaves) {
        SCOPED_TRACE(next);
        // Entering a tab may replace its child window, so the pointer is fetched anew in each
        // round and not kept from the last one.
        tab = enterTab(Page::TAB_CAPTURE);
        startCapture(tab);
        pid = Capture::capturePid();
        CWnd* now = enterTab(next);
        ASSERT_NE(nullptr, now);
        EXPECT_FALSE(processThere(pid)) << "the tab's child is remade, the capture killed";
        EXPECT_EQ(0, g_bFSCapturing);
        // Focus ids run in step with the tab ids from 101 for Setup; Capture, the next one, gives
        // 102.
        EXPECT_EQ(next - Page::TAB_SETUP + 101, g_FSFocusTabId);
    }
    tab = enterTab(Page::TAB_CAPTURE);
    startCapture(tab);
    pid = Capture::capturePid();
    closePage();
    EXPECT_FALSE(processThere(pid)) << "the page went";
}

TEST_F(ScopePage, CommandsPassToTheTabThatHandlesThem)
{
    ASSERT_NE(nullptr, openPage());
    CWnd* tab = enterTab(Page::TAB_CAPTURE);
    ASSERT_NE(nullptr, tab);
    // The command goes to the page here, not to the tab as in the other tests, and has to reach
    // the same handler.
    page()->onCommand(30601, 0, nullptr);
    settle();
    EXPECT_GT(Capture::capturePid(), 0);
    page()->onCommand(30606, 0, nullptr);
    settle();
    EXPECT_EQ(-1, Capture::capturePid());
    // Clear All is answered with its question even while the Capture tab is open, where the tool
    // box doesn't offer the button.
    page()->onCommand(30603, 0, nullptr);
    settle();
    EXPECT_EQ("Are you sure you want to delete all captured files?", popupText(30072));
    closePopups();
    char nav[64] = "";
    EXPECT_EQ(1, page()->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Home -> Tools -> Fiber Scope", nav);
    EXPECT_EQ(31104, page()->getMenuEntryID());
}

TEST_F(ScopePage, SetupTakesThePrefixAndTheStartingNumber)
{
    ASSERT_NE(nullptr, openPage());
    // The Setup child exists as soon as the page is open; no tab change is needed to get it.
    CWnd* tab = page()->getChild(Page::IDC_SETUP);
    ASSERT_NE(nullptr, tab);
    auto* setup = dynamic_cast<CKestaFS_Setup*>(tab);
    ASSERT_NE(nullptr, setup);
    EXPECT_EQ("Cap", caption(tab, CKestaFS_Setup::IDC_PREFIX));
    EXPECT_EQ("1", caption(tab, CKestaFS_Setup::IDC_STARTING));
    const struct {
        const char* typed;
        const char* prefix;
    } prefixes[] = {{"Fiber", "Fiber"}, {"a/b", "Fiber"}, {"tab\there", "Fiber"}};
    // The order matters: the two refused prefixes must bring the field back to "Fiber", the last
    // one accepted, and not to the initial "Cap".
    for (const auto& p : prefixes) {
        SCOPED_TRACE(p.typed);
        tab->getChild(CKestaFS_Setup::IDC_PREFIX)->setCaption(p.typed);
        setup->onCommand(CKestaFS_Setup::IDC_PREFIX, 61201, nullptr);
        EXPECT_STREQ(p.prefix, g_FSProfile__prefix);
        EXPECT_EQ(p.prefix, caption(tab, CKestaFS_Setup::IDC_PREFIX));
    }
    const std::string longPrefix(100, 'p');
    // An overlong prefix is cut and not refused: of 100 characters the first 79 stay.
    tab->getChild(CKestaFS_Setup::IDC_PREFIX)->setCaption(longPrefix.c_str());
    setup->onCommand(CKestaFS_Setup::IDC_PREFIX, 61201, nullptr);
    EXPECT_EQ(longPrefix.substr(0, 79), g_FSProfile__prefix);
    // Leading digits count and the rest is dropped, so "12abc" gives 12. Text with no digit in
    // front gives 0, and a number too large for int32_t stops at 2147483647 instead of wrapping
    // round.
    const struct {
        const char* text;
        int32_t number;
    } numbers[] = {{"12abc", 12}, {"abc", 0}, {"7", 7}, {"99999999999", 2147483647}, {"", 0}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.text);
        EXPECT_EQ(n.number, CKestaFS_Setup::parseStarting(n.text));
    }
    // A new starting number also moves the sequence, so the next save tries 12 first.
    tab->getChild(CKestaFS_Setup::IDC_STARTING)->setCaption("12");
    setup->onCommand(CKestaFS_Setup::IDC_STARTING, 61201, nullptr);
    EXPECT_EQ(12, m_gFSProfile__starting);
    EXPECT_EQ(12, m_gFSProfile__sequence);
    setup->onCommand(CKestaFS_Setup::IDC_FORMAT, 0, nullptr);
    EXPECT_EQ(0, setup->formatIndex());
}

TEST_F(ScopePage, TheToolBoxShowsTheButtonsOfTheTabAndItsState)
{
    // Capture, Stop, Delete, Clear All, Compare, Save.
    const int buttons[] = {30601, 30606, 30602, 30603, 30604, 30605};
    // The columns of shown follow the order of buttons. On tab 103 Delete needs at least one
    // checked file, Compare exactly two, and Clear All none; a running capture changes nothing
    // there. Tabs 101 and 0 show no button whatever the state.
    const struct {
        int tab, capturing, checked;
        int shown[6];
    } cases[] = {
        {102, 0, 0, {1, 0, 0, 0, 0, 0}}, {102, 1, 0, {0, 1, 0, 0, 0, 1}}, {103, 0, 0, {0, 0, 0, 1, 0, 0}},
        {103, 0, 1, {0, 0, 1, 1, 0, 0}}, {103, 0, 2, {0, 0, 1, 1, 1, 0}}, {103, 0, 3, {0, 0, 1, 1, 0, 0}},
        {103, 1, 2, {0, 0, 1, 1, 1, 0}}, {101, 1, 2, {0, 0, 0, 0, 0, 0}}, {0, 0, 0, {0, 0, 0, 0, 0, 0}},
    };
    ASSERT_NE(nullptr, openPage());
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, dynamic_cast<CKestaFS_ToolBox*>(box));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.capturing) + " " + std::to_string(c.checked));
        // The state is set by hand, with no real capture or checked file; resetToolBox() then has
        // to bring the buttons into line with it.
        g_FSFocusTabId = c.tab;
        g_bFSCapturing = c.capturing;
        g_FSCheckedFiles = c.checked;
        m_frame->resetToolBox(-1);
        settle();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(buttons[i]);
            // Checks the rule by itself and then the real button, so a failure tells a wrong rule
            // from a tool box that didn't follow it.
            EXPECT_EQ(c.shown[i], CKestaFS_ToolBox::isShown(buttons[i], c.tab, c.capturing, c.checked));
            EXPECT_EQ(c.shown[i] != 0, visible(box, buttons[i]));
        }
    }
    g_bFSCapturing = 0;
    g_FSCheckedFiles = 0;
}

}  // namespace
