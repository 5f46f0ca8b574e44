// The frame's signals and language: the remembered language loaded at the
// start, switches that rewrite lang.env and remake the mark only on a
// change, a language without module changing nothing; exit and power-off
// signals, the hiding switch, children that are not the app-switch child,
// and signals arriving while the frame paints.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaClient.h"
#include "gui/scheme/HideUIApp.h"
#include "gui/scheme/UIScheme.h"
#include "store/KestaStoreManager.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace shelltest;

namespace {

// Copies the language modules into the root's module folder.
void installModules(const CShellRoot& root)
{
    // These three codes are the ones with a module; the refusal tests rely on every other code
    // having none.
    for (const char* lang : {"de", "fr", "en"}) {
        const std::string name = std::string("kesta_strtable_") + lang + "_table.so";
        std::ifstream in(std::string(SHELL_LANG_DIR) + "/" + name, std::ios::binary);
        std::ofstream out(root.file("/usr/local/kesta/lib/" + name), std::ios::binary);
        out << in.rdbuf();
    }
}

// Tells whether a file was replaced: a new file put in its place normally has another inode.
// Writing in place would keep the number, so the tests compare the content as well. A missing file
// gives 0, and lstat looks at a link itself, not at its target.
ino_t inodeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class Language : public ShellTest {
protected:
    // The modules have to be in place before the frame starts, because the frame loads its
    // language then.
    void prepare() override { installModules(m_root); }
    std::string env() const { return m_root.file("/tmp/var/etc/lang.env"); }
    std::string mark() const { return m_root.file("/tmp/var/etc/lang.mark"); }
};

class RememberedGerman : public Language {
protected:
    void prepare() override
    {
        // The modules come first, so that the remembered "de" can really be loaded. The inode is
        // taken after the file is written and before the frame has seen it.
        Language::prepare();
        m_root.put("/tmp/var/etc/lang.env", "de");
        m_inode = inodeOf(env());
    }
    ino_t m_inode = 0;
};

TEST_F(RememberedGerman, IsLoadedAtTheStartAndTheFileLeftAlone)
{
    EXPECT_STREQ("de", g_stUIScheme.langCode);
    EXPECT_STREQ("de", g_pKestaStoreManager->getLangAbbr());
    for (PLOGFONT f : g_stUIScheme.fonts)
        EXPECT_NE(nullptr, f);
    EXPECT_EQ(m_inode, inodeOf(env()));
    EXPECT_EQ("de", m_root.read("/tmp/var/etc/lang.env"));
    // Loading the remembered language is no change, so no mark is made.
    EXPECT_FALSE(guitest::exists(mark()));
    EXPECT_EQ(1, CKestaStoreManager::g_bMiniGUIInit);
}

TEST_F(Language, ASwitchRewritesTheFileAndRemakesTheMarkOnlyOnAChange)
{
    EXPECT_STREQ("en", g_stUIScheme.langCode) << "no file: English";
    ASSERT_EQ(0, m_frame->switchLanguage("fr"));
    EXPECT_STREQ("fr", g_stUIScheme.langCode);
    // The file holds the bare code; a newline behind it would fail this comparison.
    EXPECT_EQ("fr", m_root.read("/tmp/var/etc/lang.env"));
    struct stat st {};
    ASSERT_EQ(0, stat(env().c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    ASSERT_EQ(0, stat(mark().c_str(), &st));
    // With the usual umask of 022 a plain create could not give the group write access, so this
    // checks the final mode and not just the one asked for.
    EXPECT_EQ(0664u, st.st_mode & 0777);
    // Both inodes are taken after the real switch. The second switch to "fr" also returns 0 but
    // must leave both files as they are.
    const ino_t envInode = inodeOf(env()), markInode = inodeOf(mark());
    ASSERT_EQ(0, m_frame->switchLanguage("fr"));
    EXPECT_EQ(envInode, inodeOf(env()));
    EXPECT_EQ(markInode, inodeOf(mark()));
}

TEST_F(Language, OneWithoutModuleChangesNothing)
{
    // German first, because the frame starts in English: a failed switch that fell back to the
    // default would otherwise go unseen.
    ASSERT_EQ(0, m_frame->switchLanguage("de"));
    const ino_t envInode = inodeOf(env());
    // "xy" has the right form but no module, "EN" differs from an installed code only in case, and
    // the last two have the wrong length.
    for (const char* code : {"xy", "EN", "toolong", "d"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(-1, m_frame->switchLanguage(code));
        EXPECT_STREQ("de", g_stUIScheme.langCode);
        EXPECT_EQ("de", m_root.read("/tmp/var/etc/lang.env"));
        EXPECT_EQ(envInode, inodeOf(env()));
    }
}

class BadLanguageFile : public Language {
protected:
    void prepare() override
    {
        Language::prepare();
        // A remembered value that is no language code at all. The start must not fail on it but
        // come up in English.
        m_root.put("/tmp/var/etc/lang.env", "../x");
    }
};

TEST_F(BadLanguageFile, ReadsEnglish)
{
    EXPECT_STREQ("en", g_stUIScheme.langCode);
}

// ---- signals ----

class Signals : public ShellTest {
protected:
    // One receive step: the loop's part of a signal.
    void step() { m_frame->onReceiveIPC(100000); }
};

TEST_F(Signals, PowerOffEndsTheLoopWithTheFlagAndTermWithout)
{
    struct {
        int signo;
        int halted;
    } const cases[] = {{SIGIO, 1}, {SIGTERM, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signo);
        // Each case gets a frame of its own, since shutting down is final for the frame it happens
        // to.
        closeFrame();
        openFrame();
        ASSERT_FALSE(m_frame->isShuttingDown());
        // raise() returns only after the handler has run, but the tests look for the effect after
        // the next receive step.
        ASSERT_EQ(0, raise(c.signo));
        step();
        EXPECT_TRUE(m_frame->isShuttingDown());
        EXPECT_FALSE(guitest::exists(m_root.file("/tmp/var/run/uid.pid")));
        // The frame is already shutting down, so exec() comes back instead of staying in its loop.
        // Afterwards halted tells a power-off from a plain end.
        m_frame->exec(0);
        EXPECT_EQ(c.halted, m_frame->halted);
    }
}

TEST_F(Signals, UserOneHidesAndShowsAgain)
{
    ASSERT_EQ(0, g_bHideUIApp);
    raise(SIGUSR1);
    step();
    EXPECT_EQ(1, g_bHideUIApp);
    raise(SIGUSR1);
    step();
    EXPECT_EQ(0, g_bHideUIApp);
}

TEST_F(Signals, AnUnrelatedChildKeepsTheAppSwitchChild)
{
    // The app-switch child does nothing but wait until it is killed, so it cannot end by itself
    // during the first half of the test.
    const pid_t app = fork();
    if (app == 0) {
        pause();
        // _exit() and not exit(), so that the child does not run the exit handlers it inherited
        // from the test program.
        _exit(0);
    }
    m_frame->setAppSwitchChild(app);
    const pid_t other = fork();
    if (other == 0)
        _exit(0);
    // The test reaps this child itself, before the frame takes a step. The frame is then left with
    // a child signal that has nothing to do with the app-switch child.
    ASSERT_EQ(other, waitpid(other, nullptr, 0));
    step();
    EXPECT_EQ(app, m_frame->getAppSwitchChild());
    kill(app, SIGKILL);
    // The end of the killed child takes a moment to arrive, hence up to 100 steps and not a single
    // one.
    for (int i = 0; i < 100 && m_frame->getAppSwitchChild() != -1; ++i)
        step();
    EXPECT_EQ(-1, m_frame->getAppSwitchChild());
    // waitpid() fails because there is no such child left to wait for: the frame has collected it.
    EXPECT_EQ(-1, waitpid(app, nullptr, WNOHANG)) << "already reaped";
}

TEST_F(Signals, ArriveWhilePainting)
{
    // Both values are shared with the sender thread, so they are atomic.
    std::atomic<bool> done{false};
    std::atomic<int> sent{0};
    std::thread sender([&] {
        while (!done) {
            // kill() addresses the whole process, so the signal may land in either thread; raise()
            // elsewhere in these tests addresses the calling thread.
            kill(getpid(), SIGUSR1);
            ++sent;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // Paint until the sender has had its turn, however busy the machine.
    for (int i = 0; i < 200 || sent.load() < 20; ++i) {
        // The whole frame is made dirty in each round, so that pump() has something to paint while
        // signals come in.
        m_frame->invalidateRect(nullptr, 1, 0);
        pump();
        m_frame->onReceiveIPC(0);
    }
    // Set before join(), or the sender would never leave its loop.
    done = true;
    sender.join();
    EXPECT_GT(sent.load(), 0);
    // Signals of one kind that wait together come as one; afterwards each
    // still switches once.
    for (int i = 0; i < 5; ++i)
        step();
    // Merged signals leave it open whether the switch ended on or off. The check is therefore
    // against the value just read, after the five steps have cleared what was pending.
    const int before = g_bHideUIApp;
    raise(SIGUSR1);
    step();
    EXPECT_EQ(before ? 0 : 1, g_bHideUIApp);
}

}  // namespace
