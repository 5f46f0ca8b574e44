// --help of the programs and the scripts that start them: the usage on
// standard output, exit 0, and nothing started or written.

#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <string>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::CLineClient;
using feldantest::CTempDir;
using feldantest::Seconds;

// An application index no other run uses, so its frame-buffer FIFO and
// remote port show whether anything was started.
constexpr int kAppIndex = 4711;

// One case of the suite: a program or script, its own arguments put ahead of --help, and texts
// that must each occur somewhere in its output.
struct SHelpCase {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    std::vector<const char*> said;  // texts the usage holds
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the struct's raw bytes.
void PrintTo(const SHelpCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every entry below the folder, as relative paths.
void Entries(const std::string& root, const std::string& below, std::vector<std::string>* found)
{
    // The recursion enters every entry without asking its type: opendir fails on a plain file,
    // which ends that branch. A missing root likewise yields an empty list.
    DIR* dir = ::opendir((root + below).c_str());
    if (dir == nullptr)
        return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        // Following these two would recurse without end.
        if (name == "." || name == "..")
            continue;
        found->push_back(below + "/" + name);
        Entries(root, below + "/" + name, found);
    }
    ::closedir(dir);
}

class Help : public ::testing::TestWithParam<SHelpCase> {
protected:
    // GoogleTest builds a new fixture for each case, so no case sees what another wrote.
    CTempDir home;
};

TEST_P(Help, PrintsTheUsageAndStartsNothing)
{
    const SHelpCase& c = GetParam();
    // Here /tmp/.qtvfb_ctl-0-4711. A FIFO left by an earlier run is unlinked first, as it would
    // fail the check at the end.
    const std::string fifo = "/tmp/.qtvfb_ctl-0-" + std::to_string(kAppIndex);
    ::unlink(fifo.c_str());
    CFeldan run(home.Path() + "/module");
    run.SetProgram(c.program);
    run.SetEnv("HOME", home.Path());
    run.SetEnv("OSTRUM_RUN_DIR", home.Path() + "/run");
    run.SetEnv("KESTA_FAKEROOT", home.Path());
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--appindex", std::to_string(kAppIndex), "--help"});
    ASSERT_TRUE(run.Start(args, false));
    const int status = run.WaitExit(Seconds(20));
    // WEXITSTATUS means something only after a normal exit, so a timeout or a death by signal
    // stops the test here.
    ASSERT_TRUE(status != -1 && WIFEXITED(status)) << status << run.Error();
    EXPECT_EQ(WEXITSTATUS(status), 0) << run.Error();
    const std::string out = run.Output();
    for (const char* text : c.said)
        EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
    EXPECT_EQ(run.Error(), "");

    // Nothing written under the home folder or the root, no frame buffer,
    // no remote port, no USB server.
    std::vector<std::string> written;
    // HOME, the run folder and the fake root all lie in this one folder, so a single walk covers
    // them.
    Entries(home.Path(), "", &written);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(written.empty()) << written.front();
    struct stat st;
    EXPECT_NE(::lstat(fifo.c_str(), &st), 0) << fifo;
    CLineClient probe;
    // 27015 + 4711 = 31726, which fits the 16-bit port; a much larger index would wrap.
    EXPECT_FALSE(probe.Connect(static_cast<uint16_t>(27015 + kAppIndex), Seconds(0)));
    EXPECT_FALSE(probe.Connect(run.UsbPort(), Seconds(0)));
}

const std::string kScripts = std::string(OSTRUM_SOURCE_DIR) + "/scripts/";

// The trailing space in "OSTRUM_USB_SERVER " and "OSTRUM_FB " keeps longer variable names such as
// OSTRUM_FB_DISPLAY from satisfying the check. The case names become part of the test names, so
// they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Programs, Help,
    ::testing::Values(
        SHelpCase{"Feldan",
                  FELDAN_PROGRAM,
                  {},
                  {"Usage: feldan [OPTION]...", "OSTRUM_USB_SERVER ", "the USB server program feldan starts",
                   "OSTRUM_USB_SERVER_PORT", "OSTRUM_USB_SERVER_CONTROL_PORT", "OSTRUM_USB_SERVER_LOOP",
                   "OSTRUM_MODULE_DIR", "the module folder", "OSTRUM_REMOTE_BIND",
                   "by\n                              default every address"}},
        SHelpCase{"Ostrum",
                  OSTRUM_PROGRAM,
                  {"--testmode", "dual"},
                  {"Usage: ostrum [OPTION]...", "--appindex N", "--serial SN", "OSTRUM_FB ", "OSTRUM_FB_DISPLAY",
                   "OSTRUM_FB_HEADLESS", "KESTA_FAKEROOT", "OSTRUM_LAYOUT_FILE"}},
        SHelpCase{"RunUi", kScripts + "run-ui", {"--display", "3"}, {"scripts/run-ui [--x11] [--display D]"}},
        SHelpCase{"PlatformDemo",
                  kScripts + "platform-demo",
                  {"--display", "3"},
                  {"scripts/platform-demo [--appindex N] [--display D]"}}),
    [](const ::testing::TestParamInfo<SHelpCase>& i) { return std::string(i.param.name); });

}  // namespace
