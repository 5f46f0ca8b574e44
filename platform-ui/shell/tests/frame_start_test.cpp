// The platform frame's start: the daemons' addresses, the pid file, the UI
// scheme beside other GUI programs or alone, the settings flags of a frame
// without a module and the global-settings segment.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaClient.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace shelltest;

namespace {

// Writes an address as host:port, turning the port from network to host order, so the tests can
// compare plain strings.
std::string text(const sockaddr_in& a)
{
    char host[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a.sin_addr, host, sizeof host);
    return std::string(host) + ":" + std::to_string(ntohs(a.sin_port));
}

}  // namespace

TEST(FrameAddresses, DefaultsAndTheNetworkDaemonOnTheEngineHost)
{
    guitest::CKitSession kit;
    ASSERT_TRUE(kit.ok());
    struct {
        uint32_t engine;
        int enginePort;
        uint32_t network;
        int networkPort;
        const char* wantEngine;
        const char* wantNetwork;
    } const cases[] = {
        {0, 0, 0, 0, "127.0.0.1:6001", "127.0.0.1:6011"},
        {0x0A000005, 0, 0, 0, "10.0.0.5:6001", "10.0.0.5:6011"},
        {0x0A000005, 7001, 0, -3, "10.0.0.5:7001", "10.0.0.5:6011"},
        {0x0A000005, 7001, 0x0A000009, 7011, "10.0.0.5:7001", "10.0.0.9:7011"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wantEngine);
        // The frame lives for one round of the loop. It sets the global pointer when it is made
        // and clears it when it goes, which the check after the loop relies on.
        CKestaMainFrame frame("frame", c.engine, c.enginePort, c.network, c.networkPort);
        EXPECT_EQ(c.wantEngine, text(frame.ipc().engineAddr()));
        EXPECT_EQ(c.wantNetwork, text(frame.ipc().networkAddr()));
        EXPECT_EQ("0.0.0.0:0", text(frame.ipc().localAddr()));
        EXPECT_EQ(&frame, CKestaMainFrame::g_pKestaMainFrame);
    }
    EXPECT_EQ(nullptr, CKestaMainFrame::g_pKestaMainFrame);
}

TEST(FrameAddresses, StackNumberOfZeroToNinetyNine)
{
    guitest::CKitSession kit;
    ASSERT_TRUE(kit.ok());
    // The whole text must be a number from 0 to 99, and anything else counts as 0. "3x" gives 0
    // and not 3, so a number with a tail is not cut short.
    struct {
        const char* value;
        int want;
    } const cases[] = {{nullptr, 0}, {"", 0}, {"5", 5}, {"99", 99}, {"100", 0}, {"-1", 0}, {"3x", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            setenv("QUORAPP_IN_STACK", c.value, 1);
        else
            unsetenv("QUORAPP_IN_STACK");
        CKestaMainFrame frame("frame");
        EXPECT_EQ(c.want, frame.getAppStackNum());
    }
    // The environment belongs to the whole process, so the variable is removed again for the tests
    // that follow.
    unsetenv("QUORAPP_IN_STACK");
}

// ---- pid file ----

class PidFile : public ShellTest {
protected:
    // The index is static and outlives a test. Setting it here even to 0 undoes the 2 that
    // PidFileOfIndexTwo leaves behind.
    void prepare() override { CKestaClient::g_iAppIndex = m_index; }
    int m_index = 0;
};

class PidFileOfIndexTwo : public PidFile {
protected:
    void prepare() override
    {
        // Set before the base's prepare(), which copies it into the client.
        m_index = 2;
        PidFile::prepare();
    }
};

TEST_F(PidFileOfIndexTwo, HoldsTheProcessIdWithoutNewlineAndGoesAtTheEnd)
{
    // The exact comparison also shows that no newline follows the number.
    EXPECT_EQ(std::to_string(getpid()), m_root.read("/tmp/var/run/uid-2.pid"));
    struct stat st {};
    ASSERT_EQ(0, stat(m_root.file("/tmp/var/run/uid-2.pid").c_str(), &st));
    EXPECT_EQ(0644u, st.st_mode & 0777);
    m_frame->exitExec(0);
    EXPECT_FALSE(guitest::exists(m_root.file("/tmp/var/run/uid-2.pid")));
}

TEST_F(PidFile, OfIndexZeroIsUidPid)
{
    EXPECT_EQ(std::to_string(getpid()), m_root.read("/tmp/var/run/uid.pid"));
    EXPECT_FALSE(guitest::exists(m_root.file("/tmp/var/run/uid-0.pid")));
}

class PidFileLink : public ShellTest {
protected:
    void prepare() override
    {
        // The link's target does not exist. Writing through the link would create it, which is how
        // the test notices that the link was followed.
        ASSERT_EQ(0, symlink(m_root.file("/victim").c_str(), m_root.file("/tmp/var/run/uid.pid").c_str()));
    }
};

TEST_F(PidFileLink, IsNeverFollowedNorRemoved)
{
    EXPECT_FALSE(guitest::exists(m_root.file("/victim")));
    m_frame->exitExec(0);
    struct stat st {};
    // lstat() sees the link itself; stat() would fail here because the target is missing.
    EXPECT_EQ(0, lstat(m_root.file("/tmp/var/run/uid.pid").c_str(), &st)) << "the link stays";
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(PidFile, RebootMakesTheFlagAndEndsWithPowerOff)
{
    // reboot() returns to the caller with the shutdown already begun and the pid file gone. The
    // flag lies in /var/run, while the pid file was in /tmp/var/run.
    EXPECT_EQ(0, m_frame->reboot());
    struct stat st {};
    ASSERT_EQ(0, stat(m_root.file("/var/run/reboot-flag").c_str(), &st));
    EXPECT_EQ(0664u, st.st_mode & 0777);
    EXPECT_TRUE(m_frame->isShuttingDown());
    EXPECT_FALSE(guitest::exists(m_root.file("/tmp/var/run/uid.pid")));
}

// ---- UI scheme ----

class SchemeAlone : public ShellTest {};

TEST_F(SchemeAlone, HasNoAppBarAWideTextAndNoBottomBar)
{
    EXPECT_EQ(0, g_stUIScheme.appBarWidth);
    // 140 more than the 240 beside other GUI programs, exactly the width of the app bar that is
    // missing here.
    EXPECT_EQ(380, g_stUIScheme.topBarTextWidth);
    EXPECT_EQ(0, g_stUIScheme.bottomBarHeight);
    EXPECT_EQ(nullptr, m_frame->getAppBar());
    EXPECT_EQ(nullptr, m_frame->getBottomBar());
    EXPECT_STREQ("RCTB_BUTTONGREEN_3states.png", g_stUIScheme.greenButtonImage);
    EXPECT_STREQ("", g_stUIScheme.topBarSkin);
    EXPECT_EQ(280, g_stUIScheme.toolsItemWidth);
    EXPECT_EQ(80, g_stUIScheme.toolsItemHeight);
    EXPECT_EQ(m_root.path() + "/home/kesta", std::string(g_stUIScheme.homeFolder));
    EXPECT_EQ(59, KESTA_SCANCODE_SAVE);
    EXPECT_EQ(-1, KESTA_SCANCODE_APP);
}

class SchemeBesideOtherGUI : public ShellTest {
protected:
    // The file is empty: its presence alone makes the frame count as running beside other GUI
    // programs. It has to be there before the frame starts.
    void prepare() override { m_root.put("/usr/local/lib/mgmark-switch", ""); }
};

TEST_F(SchemeBesideOtherGUI, HasTheAppBarAndANarrowText)
{
    EXPECT_EQ(140, g_stUIScheme.appBarWidth);
    EXPECT_EQ(240, g_stUIScheme.topBarTextWidth);
    EXPECT_EQ(0, g_stUIScheme.bottomBarHeight);
    EXPECT_EQ(1, m_frame->isWithOtherGUI());
}

// ---- settings flags ----

class SettingsWithoutModule : public ShellTest {
protected:
    void prepare() override { m_seqPages = true; }
};

// Without a module the platform's own settings are the only ones, so the loaded flag by itself
// ends the boot phase. The test sets the flags through the frame's pointers, in the way the boot
// page sets the loaded flag through its parameter.
TEST_F(SettingsWithoutModule, LoadedWithThePlatformsAndSavedFirstAtShutdown)
{
    EXPECT_EQ(1, m_frame->isAbleLoadKestaSetting());
    EXPECT_EQ(0, m_frame->isAbleLoadModuleSetting());
    EXPECT_EQ(1, m_frame->isBootingUp());
    EXPECT_EQ(0, m_frame->isSettingLoaded());
    *m_frame->loadedFlag() = 1;
    EXPECT_EQ(1, m_frame->isSettingLoaded());
    EXPECT_EQ(0, m_frame->isAbleLoadKestaSetting());
    EXPECT_EQ(0, m_frame->isBootingUp());
    EXPECT_EQ(1, m_frame->isNeedSaveSetting());
    EXPECT_EQ(0, m_frame->isAbleSaveKestaSetting()) << "not while running";
    // Saving becomes possible only once the shutdown has begun. With no module to go first, it is
    // the platform's turn at once.
    m_frame->exitExec(0);
    EXPECT_EQ(0, m_frame->isAbleSaveModuleSetting());
    EXPECT_EQ(1, m_frame->isAbleSaveKestaSetting());
    *m_frame->savedFlag() = 1;
    // Once saved, the settings are not offered for saving again.
    EXPECT_EQ(0, m_frame->isAbleSaveKestaSetting());
    EXPECT_EQ(1, m_frame->isSettingSaved());
}

class SettingsWithModule : public ShellTest {
protected:
    void prepare() override
    {
        m_seqPages = true;
        m_withModule = 1;
    }
};

// With a module, each phase has two steps. At boot the platform's loaded flag only opens the way
// for the module's settings, and the whole counts as loaded after setModuleLoaded(1). At shutdown
// the order is reversed: the platform's settings must wait until the module's are saved.
TEST_F(SettingsWithModule, TheModulesGoSecondAtBootAndFirstAtShutdown)
{
    *m_frame->loadedFlag() = 1;
    EXPECT_EQ(0, m_frame->isSettingLoaded());
    EXPECT_EQ(1, m_frame->isAbleLoadModuleSetting());
    m_frame->setModuleLoaded(1);
    EXPECT_EQ(1, m_frame->isSettingLoaded());
    m_frame->exitExec(0);
    EXPECT_EQ(1, m_frame->isAbleSaveModuleSetting());
    EXPECT_EQ(0, m_frame->isAbleSaveKestaSetting());
    m_frame->setModuleSaved(1);
    EXPECT_EQ(1, m_frame->isAbleSaveKestaSetting());
}

// ---- global settings ----

class GlobalSegment : public ShellTest {};

TEST_F(GlobalSegment, TheStandInsIsAttached)
{
    ASSERT_NE(nullptr, CKestaClient::g_buffGlobalSetting);
    // ftok() derives the key from the existing file and the letter 'V'. Both must match what the
    // frame uses, or another segment would be looked up.
    const key_t key = ftok(m_root.file("/usr/local/kesta/share/res/keys/global").c_str(), 'V');
    // Without IPC_CREAT and with size 0 this only finds an existing segment and never makes one.
    const int id = shmget(key, 0, 0);
    ASSERT_NE(-1, id);
    auto* other = static_cast<unsigned char*>(shmat(id, nullptr, 0));
    // shmat() reports failure as -1, not as null.
    ASSERT_NE(reinterpret_cast<void*>(-1), other);
    // Written through an attachment of the test's own and read through the client's pointer. The
    // value appears there only if both map the same segment.
    other[1000] = 0x5A;
    EXPECT_EQ(0x5A, reinterpret_cast<unsigned char*>(CKestaClient::g_buffGlobalSetting)[1000]);
    shmdt(other);
}

// A key file of the test's own with a segment too small for the record.
class SmallGlobalSegment : public ShellTest {
protected:
    void prepare() override
    {
        // The stand-in made the key file; its segment is replaced by a small one.
        const std::string key = m_root.file("/usr/local/kesta/share/res/keys/global");
        m_daemons->Stop();
        m_root.put("/usr/local/kesta/share/res/keys/global", "");
        m_id = shmget(ftok(key.c_str(), 'V'), 512, IPC_CREAT | IPC_EXCL | 0600);
        ASSERT_NE(-1, m_id);
    }
    void TearDown() override
    {
        // The frame goes first and the segment after it. A System V segment outlives its process,
        // so it has to be removed explicitly.
        ShellTest::TearDown();
        if (m_id != -1)
            shmctl(m_id, IPC_RMID, nullptr);
    }
    int m_id = -1;
};

TEST_F(SmallGlobalSegment, IsRefusedForThePrivateBlock)
{
    // The segment is refused, yet the client still has a global-settings store to work with, the
    // private one.
    EXPECT_EQ(nullptr, CKestaClient::g_buffGlobalSetting);
    ASSERT_NE(nullptr, g_pKestaClient);
    EXPECT_NE(nullptr, g_pKestaClient->getStore_GlobalSetting());
}
