// The Captured Files tab on the kit's memory screen: pages of six, marks and
// the tool box, kind and name changes that rename without replacing, Delete,
// Clear All and the comparison through the display program.
#include "platform-ui/fiberscope/KestaFS_FCompareDlg.h"
#include "platform-ui/fiberscope/KestaFS_Files.h"
#include "platform-ui/fiberscope/KestaFS_ToolBox.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "platform-ui/fiberscope/tests/support/FsShellTest.h"

#include "gui/framework/CHorizSpinBox.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace fstest;

namespace {

using Files = CKestaFS_Files;
using Page = CKestaFiberScopePage;

// Drives the tab through its own entry points, onCommand for presses and onMaintain(1) after a
// spin change, then reads captions and visibility back. open writes the pictures before the page
// opens, so that the tab's first listing has them.
class FilesTab : public FsShellTest {
protected:
    // The tab with the named pictures (kind None) in the directory.
    Files* open(const std::vector<std::string>& names)
    {
        for (const std::string& n : names)
            putPicture(n + "_None.raw", n);
        if (!openPage())
            return nullptr;
        return dynamic_cast<Files*>(enterTab(Page::TAB_FILES));
    }
    CHorizSpinBox* spin(Files* tab) { return dynamic_cast<CHorizSpinBox*>(tab->getChild(Files::IDC_PAGE)); }
    void toPage(Files* tab, int index)
    {
        spin(tab)->setCurIndex(index);
        tab->onMaintain(1);
    }
    // The names shown on the current screen page, row by row.
    std::vector<std::string> rows(Files* tab)
    {
        // Hidden rows are skipped, so a short page gives a short vector and the comparison view an
        // empty one.
        std::vector<std::string> shown;
        for (int r = 0; r < Files::ROWS; ++r)
            if (visible(tab, Files::IDC_NAME + r))
                shown.push_back(caption(tab, Files::IDC_NAME + r));
        return shown;
    }
    void mark(Files* tab, int row) { tab->onCommand(Files::IDC_MARK + row, 0, nullptr); }
    static std::vector<std::string> letters(int n)
    {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i)
            v.push_back(std::string(1, static_cast<char>('A' + i)));
        return v;
    }
};

// Seven pictures at six a page make two pages, and the second holds 7 - 6 = 1, so its second row
// must be hidden, mark and kind box included.
TEST_F(FilesTab, SevenPicturesMakeTwoPagesTheSecondWithOneRow)
{
    Files* tab = open(letters(7));
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(7, tab->count());
    EXPECT_EQ(2, tab->pages());
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D", "E", "F"}), rows(tab));
    int size = 0;
    spin(tab)->getSize(&size);
    EXPECT_EQ(2, size);
    toPage(tab, 1);
    EXPECT_EQ(std::vector<std::string>{"G"}, rows(tab));
    EXPECT_FALSE(visible(tab, Files::IDC_MARK + 1));
    EXPECT_FALSE(visible(tab, Files::IDC_KIND + 1));
}

// P000 to P100 are 101 names; FS_MAX_PICTURES cuts the list at 100, so P099 is the last one and
// P100 is left out. Sixteen full pages hold 96 pictures and the 17th holds 4.
TEST_F(FilesTab, AHundredAndOnePicturesListTheFirstHundred)
{
    std::vector<std::string> names;
    for (int i = 0; i < 101; ++i) {
        char n[16];
        std::snprintf(n, sizeof n, "P%03d", i);
        names.push_back(n);
    }
    Files* tab = open(names);
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(100, tab->count());
    EXPECT_EQ(17, tab->pages());
    EXPECT_STREQ("P099", tab->list().back().name);
}

TEST_F(FilesTab, MarksCountAndDriveTheToolBox)
{
    Files* tab = open(letters(5));
    ASSERT_NE(nullptr, tab);
    // The marks carry over from step to step: rows 0, 2 and 3 bring the count to 3, then pressing
    // 3, 0 and 2 again takes it back to 0. Delete shows from one mark on, compare at exactly two.
    const struct {
        int row;
        int checked;
        bool del, compare;
    } steps[] = {{0, 1, true, false}, {2, 2, true, true},  {3, 3, true, false},
                 {3, 2, true, true},  {0, 1, true, false}, {2, 0, false, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.row) + " " + std::to_string(s.checked));
        mark(tab, s.row);
        EXPECT_EQ(s.checked, g_FSCheckedFiles);
        EXPECT_EQ(s.del, CKestaFS_ToolBox::isShown(30602, g_FSFocusTabId, g_bFSCapturing, g_FSCheckedFiles) == 1);
        EXPECT_EQ(s.compare, CKestaFS_ToolBox::isShown(30604, g_FSFocusTabId, g_bFSCapturing, g_FSCheckedFiles) == 1);
    }
    mark(tab, 5);  // no picture in row 6
    EXPECT_EQ(0, g_FSCheckedFiles);
}

// First a change to a free name, then one to a name already taken. The refused one must leave the
// list entry's kind, A_None.raw and the bytes of A_After.raw as they were.
TEST_F(FilesTab, AKindChangeRenamesTheFileAndNeverReplacesOne)
{
    Files* tab = open(letters(8));
    ASSERT_NE(nullptr, tab);
    toPage(tab, 1);
    // Row 2 of page 2: the 8th picture.
    tab->onCommand(Files::IDC_KIND + 1, 2, nullptr);
    EXPECT_EQ(0, access((dir() + "H_After.raw").c_str(), F_OK));
    EXPECT_NE(0, access((dir() + "H_None.raw").c_str(), F_OK));
    EXPECT_EQ(2, tab->list()[7].kind);
    // A_After.raw is there: the rename is refused and the row stays.
    putPicture("A_After.raw", "other");
    toPage(tab, 0);
    tab->onCommand(Files::IDC_KIND, 2, nullptr);
    settle();
    EXPECT_NE("", popupText(30073));
    EXPECT_EQ(0, tab->list()[0].kind);
    // An existence check could not tell a replaced file from an untouched one, so the contents are
    // compared.
    std::ifstream none(dir() + "A_None.raw"), after(dir() + "A_After.raw");
    std::string a, b;
    none >> a;
    after >> b;
    EXPECT_EQ("A", a);
    EXPECT_EQ("other", b);
}

// The cases build on one another: now holds the last accepted name, so the refusal after "Fiber 1"
// must fall back to "Fiber 1" and not to "A". "B" is refused because B_None.raw exists. List,
// caption and file are checked together, since a rename has to keep all three in step.
TEST_F(FilesTab, ANewNameRenamesTheFileAndANameWithASlashIsRefused)
{
    Files* tab = open(letters(2));
    ASSERT_NE(nullptr, tab);
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"a/b", false}, {"line\nbreak", false}, {"Fiber 1", true}, {"B", false}};
    std::string now = "A";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A dialog left open would let the popupText check below see the previous case's message.
        closePopups();
        tab->getChild(Files::IDC_NAME)->setCaption(c.typed);
        EXPECT_EQ(0, tab->onCommand(Files::IDC_NAME, 61201, nullptr));
        settle();
        if (c.taken)
            now = c.typed;
        EXPECT_EQ(c.taken, popupText(30073).empty());
        EXPECT_EQ(now, tab->list()[0].name);
        EXPECT_EQ(now, caption(tab, Files::IDC_NAME));
        EXPECT_EQ(0, access((dir() + now + "_None.raw").c_str(), F_OK));
    }
    EXPECT_EQ((std::vector<std::string>{"B_None.raw", "Fiber 1_None.raw"}), entries());
}

// When B and D go, C and E move up to positions 1 and 2. A mark left at position 1 would now
// select C for the next delete, so no mark may remain.
TEST_F(FilesTab, DeleteOfTwoOfFiveLeavesThreeUnmarked)
{
    Files* tab = open(letters(5));
    ASSERT_NE(nullptr, tab);
    mark(tab, 1);
    mark(tab, 3);
    tab->onCommand(30602, 0, nullptr);
    EXPECT_EQ(3, tab->count());
    EXPECT_EQ((std::vector<std::string>{"A", "C", "E"}), rows(tab));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tab->marked(i));
    EXPECT_EQ(0, g_FSCheckedFiles);
    EXPECT_EQ((std::vector<std::string>{"A_None.raw", "C_None.raw", "E_None.raw"}), entries());
    const int buttons[] = {30601, 30606, 30602, 30603, 30604, 30605};
    for (int b : buttons) {
        SCOPED_TRACE(b);
        EXPECT_EQ(b == 30603, CKestaFS_ToolBox::isShown(b, g_FSFocusTabId, g_bFSCapturing, g_FSCheckedFiles) == 1);
    }
}

// G is the sole picture on page 2, so deleting it leaves one page while the spin box stands at
// index 1. The tab has to bring index and size down together and draw page 1.
TEST_F(FilesTab, ASpinIndexBeyondTheLastPageShowsTheLastPage)
{
    Files* tab = open(letters(7));
    ASSERT_NE(nullptr, tab);
    toPage(tab, 1);
    mark(tab, 0);  // G
    tab->onCommand(30602, 0, nullptr);
    int index = -1, size = 0;
    spin(tab)->getCurIndex(&index);
    spin(tab)->getSize(&size);
    EXPECT_EQ(0, index);
    EXPECT_EQ(1, size);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D", "E", "F"}), rows(tab));
}

TEST_F(FilesTab, CompareShowsBothNamesRunsTheDisplayAndOkReturns)
{
    // Set before the press that starts the program, since a child takes its environment at its
    // start; the checks below need it still running when OK is pressed.
    setenv("FDISPLAY_STAY", "1", 1);
    Files* tab = open(letters(3));
    ASSERT_NE(nullptr, tab);
    mark(tab, 0);
    mark(tab, 2);
    const auto start = std::chrono::steady_clock::now();
    tab->onCommand(30604, 0, nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "the display is not waited for";
    const int pid = tab->displayPid();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(rows(tab).empty());
    EXPECT_EQ("A_None.raw", caption(tab, Files::IDC_FILE1));
    EXPECT_EQ("C_None.raw", caption(tab, Files::IDC_FILE2));
    for (int id : {Files::IDC_FILE1, Files::IDC_FILE2, Files::IDC_OK})
        EXPECT_TRUE(visible(tab, id));
    ASSERT_TRUE(waitForFile("/tmp/fdisplay.log"));
    // The file can exist before its line is written, so this waits for a line too, for at most 100
    // * 10 ms = 1 s.
    for (int i = 0; i < 100 && lines("/tmp/fdisplay.log").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(std::vector<std::string>{"fdisplay " + dir() + "A_None.raw " + dir() + "C_None.raw"},
              lines("/tmp/fdisplay.log"));
    tab->onTimer(1);
    EXPECT_EQ(pid, tab->displayPid()) << "the view stays while the program runs";
    tab->onCommand(Files::IDC_OK, 0, nullptr);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), rows(tab));
    EXPECT_FALSE(visible(tab, Files::IDC_OK));
    EXPECT_FALSE(processThere(pid)) << "stopped and reaped";
}

// The tab notices the program's end in onTimer, so the loop calls it by hand about every 10 ms, up
// to 500 times, and stops once displayPid is no longer positive. The rows must come back without
// an OK press.
TEST_F(FilesTab, TheComparisonEndsWithTheDisplayProgram)
{
    Files* tab = open(letters(2));
    ASSERT_NE(nullptr, tab);
    mark(tab, 0);
    mark(tab, 1);
    tab->onCommand(30604, 0, nullptr);
    const int pid = tab->displayPid();
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 500 && tab->displayPid() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        tab->onTimer(1);
    }
    EXPECT_EQ(-1, tab->displayPid());
    EXPECT_FALSE(processThere(pid));
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), rows(tab));
}

// A failed start has to reach the user as a popup and leave the pid at -1, which kestaFS_reap and
// kestaFS_kill take as no program.
TEST_F(FilesTab, AMissingDisplayProgramIsReported)
{
    g_stKestaFSSettings.display = "/usr/local/bin/none";
    Files* tab = open(letters(2));
    ASSERT_NE(nullptr, tab);
    mark(tab, 0);
    mark(tab, 1);
    tab->onCommand(30604, 0, nullptr);
    settle();
    EXPECT_EQ("Cannot start the display program", popupText(30073));
    EXPECT_EQ(-1, tab->displayPid());
}

TEST_F(FilesTab, ClearAllEmptiesTheListAndLeavesALinksTargetAlone)
{
    m_root.put("/elsewhere.raw", "keep");
    // This name has no kind ending, so it is no picture, yet Clear All removes it like other
    // regular files with a "." inside the name.
    putPicture("fscapture.raw");
    Files* tab = open(letters(4));
    ASSERT_NE(nullptr, tab);
    // Planted after the tab was opened. Clear All must neither remove the link nor follow it to
    // the file outside the directory.
    symlink(m_root.file("/elsewhere.raw").c_str(), (dir() + "planted_None.raw").c_str());
    mark(tab, 1);
    // The page posts 30603 to the tab instead of calling it, hence the settle before the checks.
    page()->onPopupClosed(30072, 6);  // Yes to the page's question
    settle();
    EXPECT_EQ(0, tab->count());
    EXPECT_EQ(0, g_FSCheckedFiles);
    EXPECT_TRUE(rows(tab).empty());
    int index = -1, size = 0;
    spin(tab)->getCurIndex(&index);
    spin(tab)->getSize(&size);
    EXPECT_EQ(0, index);
    EXPECT_EQ(1, size);
    EXPECT_EQ(std::vector<std::string>{"planted_None.raw"}, entries());
    EXPECT_EQ("keep", m_root.read("/elsewhere.raw"));
}

// Code 7 is not the 6 that the page takes as Yes, so nothing may be posted. settle still runs, or
// a clear posted by mistake would go unseen.
TEST_F(FilesTab, NoAnswerButYesClearsAnything)
{
    Files* tab = open(letters(2));
    ASSERT_NE(nullptr, tab);
    page()->onPopupClosed(30072, 7);
    settle();
    EXPECT_EQ(2, tab->count());
    EXPECT_EQ(2u, entries().size());
}

class CompareDialog : public FsShellTest {};

// {101, 0} ends the dialog by its code alone and {1, 5} by its id alone, so each half of the
// condition is tested apart.
TEST_F(CompareDialog, ShowsBothNamesAndEndsWithOneOnOkOrAnyCodeZero)
{
    const struct {
        unsigned int id;
        unsigned int code;
    } presses[] = {{1, 0}, {101, 0}, {1, 5}};
    for (const auto& p : presses) {
        SCOPED_TRACE(std::to_string(p.id) + " " + std::to_string(p.code));
        std::string one, two;
        // modal returns only when the dialog has ended, so the captions are read and the press is
        // posted from this hook meanwhile. The string one doubles as a flag: once it is filled,
        // later steps return at once and a single press is posted.
        m_frame->onStep = [&] {
            auto* d = dynamic_cast<CKestaFS_FCompareDlg*>(CWnd::getModalDialog());
            if (!d || !one.empty())
                return;
            one = caption(d, CKestaFS_FCompareDlg::IDC_FILE1);
            two = caption(d, CKestaFS_FCompareDlg::IDC_FILE2);
            d->postWndMessage(d, MSG_COMMAND, static_cast<WPARAM>(p.id | (p.code << 16)), 0);
        };
        auto* dialog = new CKestaFS_FCompareDlg("Compare", "A_None.raw", "B_After.raw", m_frame);
        EXPECT_EQ(1, dialog->modal(30075, 0, 0, 0));
        // The hook holds references to locals of this loop pass, so it is cleared before they go
        // out of scope.
        m_frame->onStep = nullptr;
        EXPECT_EQ("A_None.raw", one);
        EXPECT_EQ("B_After.raw", two);
    }
}

}  // namespace
