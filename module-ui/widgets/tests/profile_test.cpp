// The profile list and profile files in a temporary module directory over a
// parameter manager without USB area standing as port 0's: the first
// "Profile1" (again after the only profile goes), "Save As" through the
// keyboard, names that may and may not be profiles, what is listed (no dot
// files, no 32-byte names, no links, no more names than the list holds),
// Delete and Load only on listed names, a refused load changing nothing, and
// the HTML copy beside the file, written by the setup report's hook.
#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Rule.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "module-ui/widgets/CGuiProfile.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace widgetstest;

namespace {

// Refuses exactly one value, 9. A case can thus hand LoadProfile a file that is well formed but
// that the engine must turn down.
class CNoNine : public CRule {
public:
    // The rule registers itself with the parameter, which must therefore exist already; the
    // fixture declares m_level before m_rule for that.
    explicit CNoNine(CUint8Parameter* p) : CRule("No nine"), m_p(p) { p->Register(this); }
    // ReadNew gives the value proposed in the running transaction; Read would give the one still
    // in force, and the 9 would pass unseen.
    bool Vote(uint8_t group) override { return m_p->ReadNew(group) != 9; }

private:
    CUint8Parameter* m_p;
};

// The setup report as the report library would set it: one line naming the port.
int testReport(int port, FILE* stream)
{
    // fprintf answers the number of characters written, or a negative number on error, which
    // becomes the hook's 0 for success and -1 for failure.
    return std::fprintf(stream, "setup report of port %d\n", port) > 0 ? 0 : -1;
}
// Writes nothing and fails, so the case without a report can check that a failing hook ends the
// same way as no hook.
int failedReport(int, FILE*)
{
    return -1;
}

// Each case gets its own module directory and parameters. The manager slot, the report hook and
// the module directory are global to the process, so SetUp sets them and TearDown puts them back.
class ProfileTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_root = m_dir.Path() + "/module";
        ASSERT_EQ(0, mkdir(m_root.c_str(), 0700));
        SetRemoteModuleDirectory(m_root.c_str());
        // The slot outlives the case, so its old content is kept for TearDown.
        m_saved = ppParameterManager[0];
        // SaveProfile and LoadProfile are static and are given only a port number; through this
        // slot port 0 means the fixture's parameters.
        ppParameterManager[0] = &m_manager;
        CGuiProfile::setSetupReport(testReport);
        m_page = new fwtest::CTestMain("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 400, 240, 41101, m_frame, WS_VISIBLE, 0));
    }
    // The page goes before the frame it stands on, and the global slot is restored before
    // m_manager is destroyed with the fixture's members.
    void TearDown() override
    {
        m_page->destroyWindow(0);
        delete m_page;
        ppParameterManager[0] = m_saved;
        CGuiProfile::setSetupReport(nullptr);
        SetRemoteModuleDirectory(nullptr);
        FrameFixture::TearDown();
    }
    std::string Path(const std::string& name) const { return m_root + "/prof/" + name; }
    bool Exists(const std::string& path) const
    {
        struct stat st {};
        // lstat looks at the name itself and does not follow a link, so a link counts as existing
        // whatever it points to.
        return lstat(path.c_str(), &st) == 0;
    }
    void Touch(const std::string& name, const std::string& text = "x")
    {
        // CreatePath must answer 1 for a folder that is already there too, because cases call
        // Touch several times in a row.
        ASSERT_EQ(1, CGuiProfile::CreatePath("prof"));
        std::ofstream(Path(name)) << text;
    }
    // A set, because the order of the list is not under test. It would also swallow duplicates,
    // which is why cases check getNameCount beside it.
    std::set<std::string> Listed(CGuiProfile& w)
    {
        std::set<std::string> out;
        for (int i = 0; i < w.getNameCount(); ++i)
            out.insert(w.getName(i));
        return out;
    }
    // Creates the widget on the page and lets its first refresh run. That refresh may write
    // Profile1 and print, hence the capture; taken() drops the commands queued so far.
    void Show(CGuiProfile* w)
    {
        testing::internal::CaptureStdout();
        ASSERT_EQ(1, w->createWindow(0, 60, 400, 40, 4002, m_page));
        pump();
        testing::internal::GetCapturedStdout();
        taken();
    }
    // Chooses a combo box item by index and refreshes at once. With n names, items 0 to n-1 load,
    // n+1 is Save As and n+2 is Delete. googletest allows one stdout capture at a time, so the
    // caller must have none open.
    void Pick(CGuiProfile* w, int item)
    {
        testing::internal::CaptureStdout();
        w->onCommand(CGuiProfile::CONTROL_ID, static_cast<unsigned>(item), nullptr);
        w->updateData();
        testing::internal::GetCapturedStdout();
    }

    std::string m_root;
    CParamManager* m_saved = nullptr;
    fwtest::CTestMain* m_page = nullptr;
    CErrorLogger m_logger;
    // Members are built in the order declared: the logger before the manager that points to it,
    // the manager before its parameters. They are destroyed the other way round.
    CParamManager m_manager{nullptr, &m_logger};
    // Starts at 3, the value a case expects back from a profile saved before any Commit.
    CUint8Parameter m_level{&m_manager, "LEVEL", nullptr, 3, 255, 0};
    CNoNine m_rule{&m_level};
    // The current name has a manager of its own, apart from the settings in port 0's slot, so
    // loading a profile's settings is not mixed up with the name being tested.
    CParamManager m_names{nullptr, &m_logger};
    CStringParameter m_current{&m_names, nullptr, nullptr, "Profile1"};
};

TEST_F(ProfileTest, NamesThatMayNameAProfile)
{
    // The last two names mark the length limit: 31 characters are accepted, 32 are not.
    const struct {
        const char* name;
        bool ok;
    } cases[] = {{"lab1", true},
                 {"a/b", false},
                 {"..", false},
                 {".x", false},
                 {"", false},
                 {"Save", true},
                 {"a\nb", false},
                 {"0123456789012345678901234567890", true},
                 {"01234567890123456789012345678901", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ok, CGuiProfile::isProfileName(c.name));
    }
    // The static calls must check names themselves, since no widget stands before them here. The
    // third save has a good name but a folder that climbs out of the module directory.
    EXPECT_EQ(0, CGuiProfile::SaveProfile("prof", "a/b", 0, 0));
    EXPECT_EQ(0, CGuiProfile::SaveProfile("prof", "..", 0, 0));
    EXPECT_EQ(0, CGuiProfile::SaveProfile("../x", "a", 0, 0));
    EXPECT_EQ(-1, CGuiProfile::DeleteProfile("prof", ".."));
}

TEST_F(ProfileTest, AnEmptyDirectoryGetsProfile1)
{
    CGuiProfile w(0, "prof", &m_current, 0);
    Show(&w);
    EXPECT_EQ((std::set<std::string>{"Profile1"}), Listed(w));
    // One name and the three fixed items after it make 4.
    EXPECT_EQ(4, w.getItemCount());
    ASSERT_NE(nullptr, w.getComboBox());
    EXPECT_EQ(4, w.getComboBox()->getCount());
    EXPECT_TRUE(Exists(Path("Profile1")));
    EXPECT_TRUE(Exists(m_root + "/html-files/prof/Profile1.html")) << "the HTML copy beside the file";
    EXPECT_STREQ("Profile1", m_current.Read(0));
}

TEST_F(ProfileTest, SaveAndLoadBringBackTheSettings)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(1, CGuiProfile::SaveProfile("prof", "lab1", 0, 0));
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStdout().find("fileName=" + m_root + "/html-files/prof/lab1.html"));
    std::ifstream html(m_root + "/html-files/prof/lab1.html");
    std::stringstream text;
    text << html.rdbuf();
    // The whole text is compared, so the copy holds what the hook wrote for port 0 and nothing
    // else.
    EXPECT_EQ("setup report of port 0\n", text.str());
    // Moves LEVEL away from the saved 3; without this the load could do nothing and still pass.
    ASSERT_TRUE(Commit(&m_level, uint8_t(7)));
    EXPECT_EQ(1, CGuiProfile::LoadProfile("prof", "lab1", 0, 0));
    EXPECT_EQ(3, m_level.Read(0));
}

TEST_F(ProfileTest, WithoutASetupReportNoCopyAndTheSaveAnswersZero)
{
    // The cast gives both list entries one type; a bare nullptr beside a function would leave the
    // loop's list without a deducible type.
    for (CGuiProfile::SetupReportFn report : {static_cast<CGuiProfile::SetupReportFn>(nullptr), failedReport}) {
        SCOPED_TRACE(report ? "a report that fails" : "no report");
        CGuiProfile::setSetupReport(report);
        testing::internal::CaptureStdout();
        EXPECT_EQ(0, CGuiProfile::SaveProfile("prof", "lab2", 0, 0));
        EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("HTML copy not written"));
        EXPECT_FALSE(Exists(m_root + "/html-files/prof/lab2.html"));
    }
}

TEST_F(ProfileTest, ARefusedOrCutProfileChangesNothing)
{
    // Saves an 8, a single digit that can be swapped for the refused 9 without changing the length
    // of the file.
    ASSERT_TRUE(Commit(&m_level, uint8_t(9 - 1)));
    ASSERT_EQ(1, CGuiProfile::SaveProfile("prof", "good", 0, 0));
    std::ifstream in(Path("good"));
    std::stringstream text;
    text << in.rdbuf();
    std::string refused = text.str();
    const size_t at = refused.find("LEVEL");
    ASSERT_NE(std::string::npos, at);
    // Finds the first 8 after the word LEVEL and changes it in a copy, because replace works in
    // place and the untouched text is needed for the next file.
    Touch("bad", std::string(refused).replace(refused.find('8', at), 1, "9"));
    // Keeps the text up to and including the five letters of LEVEL, so the file ends before the
    // value.
    Touch("cut", refused.substr(0, at + 5));
    // 5 is neither the saved 8 nor the refused 9, so a load that took over even part of a file
    // would show.
    ASSERT_TRUE(Commit(&m_level, uint8_t(5)));
    EXPECT_EQ(0, CGuiProfile::LoadProfile("prof", "bad", 0, 0));
    EXPECT_EQ(5, m_level.Read(0));
    EXPECT_EQ(0, CGuiProfile::LoadProfile("prof", "cut", 0, 0));
    EXPECT_EQ(5, m_level.Read(0));
    EXPECT_EQ(0, CGuiProfile::LoadProfile("prof", "missing", 0, 0));
}

TEST_F(ProfileTest, OnlyPlainRegularFilesAreListed)
{
    Touch("lab1");
    Touch(".hidden");
    Touch(std::string(40, 'n'));
    Touch(std::string(32, 'm'));
    // The longest name that is still listed, one character shorter than the one above.
    Touch(std::string(31, 'k'));
    ASSERT_EQ(0, symlink("/etc/passwd", Path("link").c_str()));
    ASSERT_EQ(0, mkdir(Path("sub").c_str(), 0700));
    CGuiProfile w(0, "prof", &m_current, 0);
    Show(&w);
    EXPECT_EQ((std::set<std::string>{"lab1", std::string(31, 'k')}), Listed(w));
    EXPECT_EQ(-1, CGuiProfile::DeleteProfile("prof", "link"));
    EXPECT_TRUE(Exists(Path("link"))) << "a link is never removed through";
    EXPECT_EQ(0, CGuiProfile::LoadProfile("prof", "link", 0, 0));
}

// What stands at a profile's name once it was listed may be no regular file:
// a FIFO (with no writer), a folder or a link to a FIFO is refused at once,
// says so, and changes nothing; a save over a FIFO leaves it standing.
TEST_F(ProfileTest, ANameThatIsNoRegularFileIsRefusedAtOnce)
{
    ASSERT_TRUE(Commit(&m_level, uint8_t(5)));
    ASSERT_EQ(1, CGuiProfile::CreatePath("prof"));
    // A plain open for reading would block on a FIFO until a writer came, so a load that opened it
    // that way would hang the case.
    ASSERT_EQ(0, mkfifo(Path("pipe").c_str(), 0600));
    ASSERT_EQ(0, mkdir(Path("folder").c_str(), 0700));
    ASSERT_EQ(0, symlink(Path("pipe").c_str(), Path("to-pipe").c_str()));
    for (const char* name : {"pipe", "folder", "to-pipe"}) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStdout();
        EXPECT_EQ(0, CGuiProfile::LoadProfile("prof", name, 0, 0));
        // Compared as a whole: one message, and no further output from a load that went on.
        EXPECT_EQ("profile " + std::string(name) + ": not a regular file\n", testing::internal::GetCapturedStdout());
        EXPECT_EQ(5, m_level.Read(0));
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, CGuiProfile::SaveProfile("prof", "pipe", 0, 0));
    testing::internal::GetCapturedStdout();
    struct stat st {};
    ASSERT_EQ(0, lstat(Path("pipe").c_str(), &st));
    // Writing a new file and renaming it over the name would have left a regular file here.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ProfileTest, DeleteActsOnlyOnAListedName)
{
    Touch("lab1");
    Touch("lab2");
    CGuiProfile w(0, "prof", &m_current, 0);
    Show(&w);
    const int names = w.getNameCount();
    ASSERT_EQ(2, names);
    // The parameter began as Profile1, which is not in this folder, so the first refresh must
    // already have moved it to a listed name.
    const std::string current = m_current.Read(0);
    ASSERT_TRUE(Listed(w).count(current));

    // A name nobody listed (set behind the widget) deletes nothing.
    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&m_current, "lab9", 0));
    // The file is made after the widget read the folder: it exists on disk but not in the list,
    // and the list is what counts for Delete.
    Touch("lab9");
    // Calls onCommand without a refresh, which would put lab9 in the list. With 2 names Delete is
    // item 4.
    w.onCommand(CGuiProfile::CONTROL_ID, static_cast<unsigned>(names + 2), nullptr);
    EXPECT_TRUE(Exists(Path("lab9")));
    w.updateData();
    EXPECT_EQ(3, w.getNameCount());

    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&m_current, "", 0));
    // The refresh found lab9, so Delete has moved from item 4 to item 5.
    w.onCommand(CGuiProfile::CONTROL_ID, static_cast<unsigned>(w.getNameCount() + 2), nullptr);
    EXPECT_EQ(3, w.getNameCount()) << "an empty name deletes nothing";
    EXPECT_TRUE(Exists(Path("lab1")) && Exists(Path("lab2")) && Exists(Path("lab9")));

    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&m_current, "lab2", 0));
    Pick(&w, w.getNameCount() + 2);
    EXPECT_FALSE(Exists(Path("lab2")));
    EXPECT_EQ(2, w.getNameCount());
    EXPECT_TRUE(Listed(w).count(m_current.Read(0))) << "the next refresh makes a listed name current";
}

TEST_F(ProfileTest, PickingANameLoadsIt)
{
    ASSERT_EQ(1, CGuiProfile::SaveProfile("prof", "Save", 0, 0));
    ASSERT_TRUE(Commit(&m_level, uint8_t(7)));
    CGuiProfile w(0, "prof", &m_current, 0);
    Show(&w);
    ASSERT_EQ(1, w.getNameCount());
    Pick(&w, 0);
    EXPECT_EQ(3, m_level.Read(0)) << "a profile named Save loads like any other";
    EXPECT_STREQ("Save", m_current.Read(0));
}

TEST_F(ProfileTest, SaveAsWithoutACurrentNameOffersProfile1)
{
    Touch("lab1");
    CGuiProfile w(0, "prof", &m_current, 0);
    Show(&w);
    ASSERT_EQ(1, w.getNameCount());
    // No refresh may come between this and the command, since a refresh would make lab1 current
    // again.
    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&m_current, "", 0));
    std::string offered, prompt;
    int steps = 0;
    // The keyboard dialog is modal, so it has to be operated from this hook while it is up.
    m_frame->ipc = [&](int) {
        auto* dialog = dynamic_cast<CSoftKBDDialog*>(CWnd::getModalDialog());
        if (!dialog)
            return;
        // Bounded, so that a dialog the keys never end fails the case instead of hanging it.
        if (++steps > 2000) {
            dialog->endDialog(0, 0);
            return;
        }
        const HWND kbd = dialog->getKBDControl();
        // Text and title are read before the key press, which may end the dialog.
        offered = guitest::keyboardText(kbd);
        prompt = guitest::keyboardState(kbd).title;
        guitest::press(kbd, guitest::keysOf("!"));
    };
    testing::internal::CaptureStdout();
    w.onCommand(CGuiProfile::CONTROL_ID, static_cast<unsigned>(w.getNameCount() + 1), nullptr);
    pump();
    testing::internal::GetCapturedStdout();
    // The hook refers to this case's local variables and must not outlive them.
    m_frame->ipc = nullptr;
    EXPECT_EQ("Profile1", offered);
    EXPECT_EQ("Need title for this", prompt);
    EXPECT_TRUE(Exists(Path("Profile1"))) << "confirming saves it";
    EXPECT_STREQ("Profile1", m_current.Read(0)) << "and makes it current";
    w.updateData();
    EXPECT_EQ((std::set<std::string>{"lab1", "Profile1"}), Listed(w));
    EXPECT_STREQ("Profile1", m_current.Read(0));
}

TEST_F(ProfileTest, DeletingTheOnlyProfileBringsProfile1BackWithTheCurrentSettings)
{
    CGuiProfile w(0, "prof", &m_current, 0);
    Show(&w);
    ASSERT_EQ((std::set<std::string>{"Profile1"}), Listed(w));
    ASSERT_TRUE(Commit(&m_level, uint8_t(7)));
    // Not Pick, because the state between the deletion and the refresh is checked as well.
    w.onCommand(CGuiProfile::CONTROL_ID, static_cast<unsigned>(w.getNameCount() + 2), nullptr);
    EXPECT_FALSE(Exists(Path("Profile1"))) << "deleted at once";
    testing::internal::CaptureStdout();
    w.updateData();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ((std::set<std::string>{"Profile1"}), Listed(w));
    EXPECT_EQ(4, w.getComboBox()->getCount());
    EXPECT_STREQ("Profile1", m_current.Read(0));
    // A third value, so the 7 read below can only come from the file written by the refresh.
    ASSERT_TRUE(Commit(&m_level, uint8_t(5)));
    EXPECT_EQ(1, CGuiProfile::LoadProfile("prof", "Profile1", 0, 0));
    EXPECT_EQ(7, m_level.Read(0)) << "the new one holds the settings of the refresh";
}

TEST_F(ProfileTest, AFolderOfMoreNamesThanTheListHoldsListsTheFirst125)
{
    std::set<std::string> files;
    for (int i = 0; i < 200; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "p%03d", i);
        Touch(name);
        files.insert(name);
    }
    CGuiProfile w(0, "prof", &m_current, 0);
    Show(&w);
    const std::set<std::string> listed = Listed(w);
    EXPECT_EQ(125u, listed.size());
    EXPECT_EQ(125, w.getNameCount());
    // std::includes needs both ranges sorted, which sets are.
    EXPECT_TRUE(std::includes(files.begin(), files.end(), listed.begin(), listed.end()));
    EXPECT_EQ(128, w.getItemCount());
    EXPECT_EQ(128, w.getComboBox()->getCount());
    EXPECT_TRUE(listed.count(m_current.Read(0))) << "a current name not listed gives way to a listed one";
    // Read before the deletion, after which the refresh makes another name current.
    const std::string current = m_current.Read(0);
    // 125 names put Delete at 125 + 2 = 127, the last of 128 items.
    Pick(&w, 127);
    EXPECT_FALSE(Exists(Path(current))) << "the last item is still Delete";
    EXPECT_EQ(125, w.getNameCount()) << "the 75 others fill the list again";
}

}  // namespace
