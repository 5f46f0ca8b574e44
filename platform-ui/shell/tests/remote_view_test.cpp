// The remote-view pipes and marks, the touch-input switch and the software
// switch: FIFOs made where missing and nothing else opened, the marks of
// this and of all applications, the two lines of a switch request.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "gui/kit-ext/GuiPrograms.h"
#include "gui/kit-ext/KitOptions.h"
#include "platform-ui/shell/frame/KestaMarkWatch.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace shelltest;

namespace {

class RemoteView : public ShellTest {
protected:
    std::string qomg() const { return m_root.file("/var/lib/qomg"); }
    std::string app() const { return qomg() + "/app0"; }
    static bool isFifo(const std::string& path)
    {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    static int modeOf(const std::string& path)
    {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
    }
};

TEST_F(RemoteView, InitMakesBothPipesAndOpensThem)
{
    EXPECT_TRUE(isFifo(app() + "/pipe-gui2vnc"));
    EXPECT_TRUE(isFifo(qomg() + "/pipe-gui2vnc-all"));
    EXPECT_EQ(0666, modeOf(app() + "/pipe-gui2vnc"));
    EXPECT_GT(m_frame->vncPipeApp(), 0);
    EXPECT_GT(m_frame->vncPipeAll(), 0);
    m_frame->disconnectVncIPC();
    EXPECT_EQ(-1, m_frame->vncPipeApp());
    EXPECT_EQ(-1, m_frame->vncPipeAll());
}

TEST_F(RemoteView, AFileOrALinkAtAPipesPlaceIsNotOpened)
{
    m_frame->disconnectVncIPC();
    unlink((app() + "/pipe-gui2vnc").c_str());
    unlink((qomg() + "/pipe-gui2vnc-all").c_str());
    m_root.put("/var/lib/qomg/app0/pipe-gui2vnc", "keep");
    m_root.put("/elsewhere/target", "");
    unlink(m_root.file("/elsewhere/target").c_str());
    ASSERT_EQ(0, symlink(m_root.file("/elsewhere/target").c_str(), (qomg() + "/pipe-gui2vnc-all").c_str()));
    EXPECT_EQ(0, m_frame->connectVncIPC());
    EXPECT_EQ(-1, m_frame->vncPipeApp());
    EXPECT_EQ(-1, m_frame->vncPipeAll());
    EXPECT_EQ("keep", m_root.read("/var/lib/qomg/app0/pipe-gui2vnc"));
    EXPECT_FALSE(guitest::exists(m_root.file("/elsewhere/target"))) << "nothing made through the link";
}

TEST_F(RemoteView, TheMarksOfThisAndOfAllApplications)
{
    ASSERT_NE(nullptr, quorspec_mg_global);
    const uint32_t active = qospec_mg_global_word(quorspec_mg_global, 2);
    m_root.put("/var/lib/qomg/vnc-mark-all", "");
    qospec_mg_global_set_word(quorspec_mg_global, 2, 3);
    m_frame->onMaintain_vnc();
    EXPECT_EQ(0, m_frame->vncMarkAll()) << "another application is active";
    EXPECT_EQ(0, m_frame->vncMarkApp());
    qospec_mg_global_set_word(quorspec_mg_global, 2, 0);
    m_frame->onMaintain_vnc();
    EXPECT_EQ(1, m_frame->vncMarkAll());
    m_root.put("/var/lib/qomg/app0/vnc-mark", "");
    unlink((qomg() + "/vnc-mark-all").c_str());
    m_frame->onMaintain_vnc();
    EXPECT_EQ(1, m_frame->vncMarkApp());
    EXPECT_EQ(0, m_frame->vncMarkAll());
    qospec_mg_global_set_word(quorspec_mg_global, 2, active);
}

TEST_F(RemoteView, TheMarkWatchFollowsTheMarksAcrossLooksAndAFolderMadeAgain)
{
    CKestaMarkWatch watch;
    const auto look = [&](int index) {
        bool mine = true, ofAll = true;
        watch.look(m_root.path().c_str(), index, "vnc-mark", "vnc-mark-all", &mine, &ofAll);
        return std::make_pair(mine, ofAll);
    };
    using P = std::pair<bool, bool>;
    EXPECT_EQ(look(0), P(false, false));
    const struct {
        const char* what;
        std::function<void()> change;
        P marks;
    } steps[] = {
        {"this application's mark made", [&] { m_root.put("/var/lib/qomg/app0/vnc-mark", ""); }, {true, false}},
        {"the mark of all made", [&] { m_root.put("/var/lib/qomg/vnc-mark-all", ""); }, {true, true}},
        {"other files come and go",
         [&] {
             m_root.put("/var/lib/qomg/app0/dlg-info", "with_dialog: 1\n");
             m_root.put("/var/lib/qomg/other", "");
             unlink((qomg() + "/other").c_str());
         },
         {true, true}},
        {"this application's mark removed", [&] { unlink((app() + "/vnc-mark").c_str()); }, {false, true}},
        {"a mark renamed in",
         [&] {
             m_root.put("/var/lib/qomg/app0/new", "");
             rename((app() + "/new").c_str(), (app() + "/vnc-mark").c_str());
         },
         {true, true}},
        {"the folder made again without the mark",
         [&] {
             for (const char* name : {"/vnc-mark", "/dlg-info", "/pipe-gui2vnc"})
                 unlink((app() + name).c_str());
             ASSERT_EQ(0, rmdir(app().c_str()));
             ASSERT_EQ(0, mkdir(app().c_str(), 0755));
         },
         {false, true}},
        {"a mark in the new folder", [&] { m_root.put("/var/lib/qomg/app0/vnc-mark", ""); }, {true, true}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // A folder that went is walked to again at the look after it.
        look(0);
        EXPECT_EQ(look(0), step.marks);
    }
    EXPECT_EQ(look(7), P(false, false)) << "without the application's folder neither mark is reached";
    EXPECT_EQ(look(0), P(true, true)) << "and the walk goes to the folder of the index asked for";
}

TEST_F(RemoteView, TheTouchSwitchWithAndWithoutTheOptionBlock)
{
    ASSERT_NE(nullptr, quorspec_mg_opts);
    m_frame->switchKestaTSInput(0);
    EXPECT_EQ(1, quorspec_mg_opts[2]);
    m_frame->switchKestaTSInput(1);
    EXPECT_EQ(0, quorspec_mg_opts[2]);
    int32_t* block = quorspec_mg_opts;
    quorspec_mg_opts = nullptr;
    EXPECT_EQ(0, m_frame->switchKestaTSInput(0)) << "nothing to switch";
    quorspec_mg_opts = block;
    EXPECT_EQ(0, quorspec_mg_opts[2]);
}

class SoftwareSwitch : public RemoteView {
protected:
    void SetUp() override
    {
        RemoteView::SetUp();
        m_path = m_root.file("/var/dev/swswitch");
        mkdir(m_root.file("/var/dev").c_str(), 0700);
    }
    void TearDown() override
    {
        if (m_reader >= 0)
            close(m_reader);
        RemoteView::TearDown();
    }
    void makeFifo()
    {
        ASSERT_EQ(0, mkfifo(m_path.c_str(), 0600));
        m_reader = open(m_path.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(m_reader, 0);
    }
    std::string drain()
    {
        std::string got;
        char buf[512];
        ssize_t n;
        while ((n = read(m_reader, buf, sizeof buf)) > 0)
            got.append(buf, static_cast<size_t>(n));
        return got;
    }
    std::string m_path;
    int m_reader = -1;
};

TEST_F(SoftwareSwitch, ARequestWritesExactlyTheTwoLines)
{
    makeFifo();
    m_frame->gotoSWExec("FMT-SD3");
    EXPECT_EQ("NEW_SOFTWARE=\"FMT-SD3\"\nSWITCH_TYPE=\"SWITCH\"\n", drain());
}

TEST_F(SoftwareSwitch, NamesThatWouldBreakTheLineOpenNothing)
{
    makeFifo();
    for (const char* name : {"", "a\"b", "a\\b", "a\nNEW_SOFTWARE=\"x\"", "tab\there"}) {
        SCOPED_TRACE(name);
        m_frame->gotoSWExec(name);
        EXPECT_EQ("", drain());
    }
    m_frame->gotoSWExec(nullptr);
    EXPECT_EQ("", drain());
}

TEST_F(SoftwareSwitch, AFileOrALinkAtThePathIsRefused)
{
    m_root.put("/var/dev/swswitch", "keep");
    m_frame->gotoSWExec("FMT-SD3");
    EXPECT_EQ("keep", m_root.read("/var/dev/swswitch"));
    unlink(m_path.c_str());
    const std::string real = m_root.file("/var/dev/real-fifo");
    ASSERT_EQ(0, mkfifo(real.c_str(), 0600));
    m_reader = open(real.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_EQ(0, symlink(real.c_str(), m_path.c_str()));
    m_frame->gotoSWExec("FMT-SD3");
    EXPECT_EQ("", drain()) << "the link is not followed";
    unlink(m_path.c_str());
    m_frame->gotoSWExec("FMT-SD3");
    EXPECT_FALSE(guitest::exists(m_path)) << "no file made";
}

}  // namespace
