// Names in the module directory that stand for no regular file: a FIFO, a
// folder, a link to a FIFO, a link leading out of the folder, in place of a
// configuration or of a result set's "setup" or "result". Each load and save
// answers FAIL with its reason at once and changes nothing, the line goes on
// serving, and a quit after them ends feldan within its bound.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using feldantest::CTempDir;
using feldantest::kOk;
using Replies = std::vector<std::string>;

// A file that cannot be opened reads as an empty string with no error, so a missing file shows up
// only where the text is compared with something non-empty.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsFifo(const std::string& path)
{
    struct stat st;
    // lstat looks at the name itself and follows no link: a link to a FIFO gives false, and so
    // does a regular file put in the FIFO's place.
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// The name becomes the suffix of the test's name, so it must be unique among the cases and hold
// only letters, digits or underscores.
struct SNonRegularCase {
    const char* name;
    bool quitLine;  // ":quit;" rather than SIGTERM
};

// The session fixture takes no parameter, so WithParamInterface is mixed in to let TEST_P and
// GetParam work on it.
class FeldanNonRegular : public feldantest::FeldanSession, public ::testing::WithParamInterface<SNonRegularCase> {
protected:
    std::string Path(const std::string& name) const { return temp.Path() + "/" + name; }

    // Every setting the engine holds, as the configuration it saves.
    std::string Settings()
    {
        // Each call overwrites state.cfg. The check is an EXPECT because ASSERT cannot be used in
        // a function that returns a value; after a failed save the text may be that of an earlier
        // one, but the test has then failed already.
        EXPECT_EQ(feldan->Remote(":CONFIG:SAVE \"state.cfg\";"), kOk);
        return ReadText(Path("state.cfg"));
    }

    // A result set whose file is replaced by what make puts there.
    void PlantSet(const std::string& set, const char* file, const std::string& setup, const std::string& result,
                  const std::function<int(const std::string&)>& make)
    {
        // Both files are written whole before one is replaced, so only the planted name can be the
        // cause of a refusal. The unnamed streams close at the end of their statements, before the
        // unlink. make reports success as 0, like mkfifo, mkdir and symlink.
        ASSERT_EQ(mkdir(Path(set).c_str(), 0755), 0);
        std::ofstream(Path(set + "/setup"), std::ios::binary) << setup;
        std::ofstream(Path(set + "/result"), std::ios::binary) << result;
        const std::string at = Path(set + "/" + file);
        ASSERT_EQ(unlink(at.c_str()), 0);
        ASSERT_EQ(make(at), 0) << at;
    }

    // A second temporary directory, holding the targets of the links that lead out.
    CTempDir outside;
};

TEST_P(FeldanNonRegular, LoadsAndSavesRefuseItAtOnceAndTheQuitEndsInTheBound)
{
    Start();
    // A good set and a good configuration, to copy and to link to.
    ASSERT_EQ(mkdir(Path("good").c_str(), 0755), 0);
    // Twenty minutes marks the good set and configuration; the trigger is later set to 30 seconds,
    // so a load that takes effect can be seen.
    ASSERT_EQ(feldan->Remote(":TRIG TIMED,20,MIN;"), kOk);
    ASSERT_EQ(feldan->Remote(":RX:RESULT:SAVE \"good\";:CONFIG:SAVE \"good.cfg\";"), kOk);
    const std::string setup = ReadText(Path("good/setup"));
    const std::string result = ReadText(Path("good/result"));
    // The files outside hold valid saved text, so a refusal cannot be blamed on their contents.
    std::ofstream(outside.Path() + "/far.cfg", std::ios::binary) << setup;
    ASSERT_EQ(mkdir((outside.Path() + "/far").c_str(), 0755), 0);
    std::ofstream(outside.Path() + "/far/setup", std::ios::binary) << setup;
    std::ofstream(outside.Path() + "/far/result", std::ios::binary) << result;

    // No process holds the other end of this FIFO, so a plain blocking open of it would wait
    // without end.
    ASSERT_EQ(mkfifo(Path("pipe.cfg").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(Path("folder.cfg").c_str(), 0755), 0);
    // The relative target resolves beside the link, inside the module directory, so the expected
    // reason is the file's kind and not its place.
    ASSERT_EQ(symlink("pipe.cfg", Path("to-pipe.cfg").c_str()), 0);
    ASSERT_EQ(symlink((outside.Path() + "/far.cfg").c_str(), Path("far.cfg").c_str()), 0);
    ASSERT_EQ(symlink((outside.Path() + "/far").c_str(), Path("far").c_str()), 0);
    const auto fifo = [](const std::string& at) { return mkfifo(at.c_str(), 0644); };
    const auto folder = [](const std::string& at) { return mkdir(at.c_str(), 0755); };
    // The link lies in a set's own folder, where a bare "pipe.cfg" would point to nothing; hence
    // the full path.
    const auto toPipe = [&](const std::string& at) { return symlink(Path("pipe.cfg").c_str(), at.c_str()); };
    // Keeps the last part of the name: ".../setup-far/setup" links to "far/setup" in the outside
    // directory.
    const auto far = [&](const std::string& at) {
        return symlink((outside.Path() + "/far/" + at.substr(at.rfind('/') + 1)).c_str(), at.c_str());
    };
    PlantSet("setup-fifo", "setup", setup, result, fifo);
    PlantSet("result-fifo", "result", setup, result, fifo);
    PlantSet("setup-folder", "setup", setup, result, folder);
    PlantSet("setup-to-pipe", "setup", setup, result, toPipe);
    PlantSet("result-to-pipe", "result", setup, result, toPipe);
    PlantSet("setup-far", "setup", setup, result, far);
    PlantSet("result-far", "result", setup, result, far);

    // Moves the live settings away from those saved in "good", so that even a partly applied load
    // would differ from the text taken here.
    ASSERT_EQ(feldan->Remote(":TRIG TIMED,30,SEC;"), kOk);
    const std::string before = Settings();

    const std::string notRegular = " refused: not a regular file";
    const std::string outsideWhy = " refused: leads outside the module directory";
    // A file in a set that links outside is also reported as not regular; only a configuration or
    // a whole set that is such a link gets the outside reason.
    const auto setFile = [](const char* set, const char* file) {
        return "Result load \"" + std::string(set) + "\" refused: \"" + file + "\" is not a regular file";
    };
    const struct {
        std::string line;
        std::string reply;
    } refused[] = {
        {":CONFIG:LOAD \"pipe.cfg\";", "Config load \"pipe.cfg\"" + notRegular},
        {":CONFIG:LOAD \"folder.cfg\";", "Config load \"folder.cfg\"" + notRegular},
        {":CONFIG:LOAD \"to-pipe.cfg\";", "Config load \"to-pipe.cfg\"" + notRegular},
        {":CONFIG:LOAD \"far.cfg\";", "Config load \"far.cfg\"" + outsideWhy},
        {":RX:RESULT:LOAD \"setup-fifo\";", setFile("setup-fifo", "setup")},
        {":RX:RESULT:LOAD \"result-fifo\";", setFile("result-fifo", "result")},
        {":RX:RESULT:LOAD \"setup-folder\";", setFile("setup-folder", "setup")},
        {":RX:RESULT:LOAD \"setup-to-pipe\";", setFile("setup-to-pipe", "setup")},
        {":RX:RESULT:LOAD \"result-to-pipe\";", setFile("result-to-pipe", "result")},
        {":RX:RESULT:LOAD \"setup-far\";", setFile("setup-far", "setup")},
        {":RX:RESULT:LOAD \"result-far\";", setFile("result-far", "result")},
        {":RX:RESULT:LOAD \"pipe.cfg\";", "Result load \"pipe.cfg\" refused: no such directory"},
        {":RX:RESULT:LOAD \"far\";", "Result load \"far\"" + outsideWhy},
        {":CONFIG:SAVE \"pipe.cfg\";", "Config save \"pipe.cfg\"" + notRegular},
        {":CONFIG:SAVE \"folder.cfg\";", "Config save \"folder.cfg\"" + notRegular},
        {":RX:RESULT:SAVE \"pipe.cfg\";", "Result save \"pipe.cfg\" refused: no such directory"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(feldan->Remote(r.line), (Replies{r.reply, "FAIL"}));
        // The line serves the next line at once, with nothing changed.
        EXPECT_EQ(feldan->Remote(":VER?;"), (Replies{"X86 Debug;", "OK"}));
        // Settings saves a file itself, so every round also shows that a good save still works
        // after the refusal.
        EXPECT_EQ(Settings(), before);
    }
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
    // A save that replaced the name with a new file would leave a regular file here.
    for (const char* name : {"pipe.cfg", "setup-fifo/setup", "result-fifo/result"})
        EXPECT_TRUE(IsFifo(Path(name))) << name;
    EXPECT_EQ(ReadText(outside.Path() + "/far.cfg"), setup);

    // A whole set and file still load.
    EXPECT_EQ(feldan->Remote(":RX:RESULT:LOAD \"good\";"), kOk);
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (Replies{"TIMED,0/0:20:0;", "OK"}));
    // Undoes what loading the set restored; otherwise the next query would read 20 minutes whether
    // or not the configuration was loaded.
    ASSERT_EQ(feldan->Remote(":TRIG TIMED,30,SEC;"), kOk);
    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"good.cfg\";"), kOk);
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (Replies{"TIMED,0/0:20:0;", "OK"}));

    QuitWithinBound(GetParam().quitLine);
}

INSTANTIATE_TEST_SUITE_P(Quits, FeldanNonRegular,
                         ::testing::Values(SNonRegularCase{"Sigterm", false}, SNonRegularCase{"QuitLine", true}),
                         [](const ::testing::TestParamInfo<SNonRegularCase>& info) { return info.param.name; });

}  // namespace
