// feldan's files in the module directory over its remote port: loads that
// fail or come while a test runs change nothing, the calibration and
// recordings folders are no target, saves that no planted link redirects and
// that a kill never leaves half done, the modes of what it makes, names that
// are refused, and a start date that cannot be converted.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::CTempDir;
using feldantest::Eventually;
using Replies = std::vector<std::string>;

using feldantest::kOk;

// A file that is missing or cannot be opened reads as an empty string, the same as an empty file.
// Callers that need to tell the two apart check the path or the size themselves.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so the
// text is in the file before the next remote command is sent.
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// lstat looks at the entry itself, so a symbolic link is not judged by its target. A missing path
// gives 0, which equals none of the modes the tests expect.
mode_t ModeOf(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Gives the names in a folder without . and .., in a set so that comparisons do not depend on the
// order readdir returns. A folder that cannot be opened looks like an empty one.
std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..")
                names.insert(n);
        }
        ::closedir(d);
    }
    return names;
}

// The text with the value of the line naming key replaced.
std::string WithValue(const std::string& text, const std::string& key, const std::string& value)
{
    // The spaces around the key keep a longer key from matching: " TX:ERROR " is not found in a
    // line naming TX:ERROR:RATE. The value is what follows the last space of the line, so
    // "BoolParam TX:ERROR V C 1" with the value 0 becomes "BoolParam TX:ERROR V C 0".
    const size_t at = text.find(" " + key + " ");
    const size_t end = text.find('\n', at);
    const size_t last = text.rfind(' ', end);
    // A key that is not there leaves the text whole. A damaged case built from it would then load,
    // and the test expecting a refusal would fail.
    if (at == std::string::npos || end == std::string::npos)
        return text;
    return text.substr(0, last + 1) + value + text.substr(end);
}

std::string WithoutEndLine(const std::string& text, const std::string& endLine)
{
    // Cuts at the last occurrence and drops whatever follows it, so the body stays complete and
    // just the closing line is gone.
    const size_t at = text.rfind(endLine);
    return at == std::string::npos ? text : text.substr(0, at);
}

class FeldanFiles : public feldantest::FeldanSession {
protected:
    // Remote commands name files relative to the module directory; this gives the test's own path
    // to the same file.
    std::string Path(const std::string& name) const { return temp.Path() + "/" + name; }

    // Every setting the engine holds, as the configuration it saves.
    std::string Settings()
    {
        // This leaves state.cfg in the module directory, so a test that compares the whole
        // directory listing must not call Settings before it. The check is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(feldan->Remote(":CONFIG:SAVE \"state.cfg\";"), kOk);
        return ReadBytes(Path("state.cfg"));
    }

    // Checks the reply alone: the reason first, then FAIL. That nothing changed on disk or in the
    // settings is for the caller to check.
    void ExpectRefused(const std::string& line, const std::string& reply)
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(feldan->Remote(line), (Replies{reply, "FAIL"}));
    }
};

TEST_F(FeldanFiles, FailedConfigurationLoadsLeaveEverySettingAsItWas)
{
    Start();
    // The saved file holds SDH and 20 minutes, while the engine is then moved to PDH and 30
    // seconds. A load that failed after taking over part of the file would therefore show up as a
    // difference in Settings.
    ASSERT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM4;:TRIG TIMED,20,MIN;"), kOk);
    ASSERT_EQ(feldan->Remote(":CONFIG:SAVE \"good.cfg\";"), kOk);
    const std::string good = ReadBytes(Path("good.cfg"));
    // The edited.cfg case changes this key, so it has to be in the saved file.
    ASSERT_NE(good.find("TRIG:STOP:TIME"), std::string::npos) << good;
    ASSERT_EQ(feldan->Remote(":RX:LINE PDH;:TRIG TIMED,30,SEC;"), kOk);
    const std::string before = Settings();

    // The foreign text is given its length of 10 because a plain C string would end at the first
    // zero byte. Its literal is split after \x7f because the E that follows is a hex digit and
    // would be read as part of the escape.
    const struct {
        const char* name;
        std::string text;
        size_t refusals;  // left in the error log by the load's vote
    } damaged[] = {
        {"cut.cfg", good.substr(0, good.size() / 2), 0},
        {"noend.cfg", WithoutEndLine(good, "OrsaConfig End\n"), 0},
        {"header.cfg", "OrsaConfig Start2\n", 0},
        {"foreign.cfg",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10) +
             "not a configuration",
         0},
        {"edited.cfg", WithValue(good, "TRIG:STOP:TIME", "100"), 1},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        WriteFile(Path(d.name), d.text);
        EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"" + std::string(d.name) + "\";"),
                  (Replies{"Config load failed", "FAIL"}));
        EXPECT_EQ(Settings(), before);
        EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{std::to_string(d.refusals) + ";", "OK"}));
        // Reading the entry empties the log again, so the count expected of a following case
        // starts from zero.
        if (d.refusals > 0)
            feldan->Remote(":ERROR:LOG?;");
    }
    // The time reads back with minutes and seconds as its last two fields: 30,SEC gives 0/0:0:30
    // and 20,MIN gives 0/0:20:0.
    EXPECT_EQ(feldan->Remote(":RX:LINE?;:TRIG?;"), (Replies{"PDH;", "TIMED,0/0:0:30;", "OK"}));

    // The whole file loads.
    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"good.cfg\";"), kOk);
    EXPECT_EQ(feldan->Remote(":RX:LINE?;:RX:SDH:RATE?;:TRIG?;"), (Replies{"SDH;", "STM4;", "TIMED,0/0:20:0;", "OK"}));
}

TEST_F(FeldanFiles, ResultSetLoadsNeedBothFilesWhole)
{
    Start();
    ASSERT_EQ(mkdir(Path("run1").c_str(), 0755), 0);
    // As with the configurations, the set holds 20 minutes and the engine is moved to 30 seconds
    // before the damaged loads, so a setup taken over despite a bad result file would be seen.
    ASSERT_EQ(feldan->Remote(":TRIG TIMED,20,MIN;"), kOk);
    ASSERT_EQ(feldan->Remote(":RX:RESULT:SAVE \"run1\";"), kOk);
    const std::string setup = ReadBytes(Path("run1/setup"));
    const std::string result = ReadBytes(Path("run1/result"));
    ASSERT_EQ(feldan->Remote(":TRIG TIMED,30,SEC;"), kOk);
    const std::string before = Settings();

    const struct {
        const char* what;
        const char* file;
        std::string text;  // empty: the file is removed
    } damaged[] = {
        {"no setup", "setup", ""},
        {"no result", "result", ""},
        {"setup cut", "setup", setup.substr(0, setup.size() / 2)},
        {"setup start line only", "setup", "OrsaConfig Start2\n"},
        {"setup the vote refuses", "setup", WithValue(setup, "TRIG:STOP:TIME", "100")},
        {"result without its end line", "result", WithoutEndLine(result, "OrsaResult End\n")},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        // Both files are put back whole in each round, so a round has exactly one damaged or
        // missing file and the refusal can be traced to it.
        WriteFile(Path("run1/setup"), setup);
        WriteFile(Path("run1/result"), result);
        const std::string damagedPath = Path(std::string("run1/") + d.file);
        if (d.text.empty())
            ASSERT_EQ(unlink(damagedPath.c_str()), 0);
        else
            WriteFile(damagedPath, d.text);
        EXPECT_EQ(feldan->Remote(":RX:RESULT:LOAD \"run1\";"), (Replies{"Result load failed", "FAIL"}));
        EXPECT_EQ(Settings(), before);
        // Empties the error log between rounds, reading until the reply is a bare semicolon. The
        // limit of 10 keeps a log that does not run empty from hanging the test.
        for (int i = 0; i < 10 && feldan->Remote(":ERROR:LOG?;") != Replies{";", "OK"}; ++i) {
        }
    }

    // The same set loads once both files are whole, which shows that the refusals above came from
    // the damage and not from the set.
    WriteFile(Path("run1/setup"), setup);
    WriteFile(Path("run1/result"), result);
    EXPECT_EQ(feldan->Remote(":RX:RESULT:LOAD \"run1\";"), kOk);
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (Replies{"TIMED,0/0:20:0;", "OK"}));
}

TEST_F(FeldanFiles, LoadsWhileATestRunsAreRefusedAndTheTestGoesOn)
{
    Start();
    ASSERT_EQ(mkdir(Path("run1").c_str(), 0755), 0);
    ASSERT_EQ(feldan->Remote(":TRIG TIMED,20,MIN;"), kOk);
    // The files are saved before the start and load again after the stop, so the refusals in
    // between can only be due to the running test.
    ASSERT_EQ(feldan->Remote(":CONFIG:SAVE \"good.cfg\";:RX:RESULT:SAVE \"run1\";"), kOk);
    // CONT keeps the test from ending by itself while the loads are tried, and it differs from the
    // saved 20 minutes, so a load that slipped through would change the reply to :TRIG?.
    ASSERT_EQ(feldan->Remote(":TRIG CONT;:RX:RESULT:ADD \"ETIM:CNT\";"), kOk);
    ASSERT_EQ(feldan->Remote(":START;"), kOk);
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    const std::string before = Settings();

    ExpectRefused(":CONFIG:LOAD \"good.cfg\";", "Can't load whilst running");
    ExpectRefused(":RX:RESULT:LOAD \"run1\";", "Can't load whilst running");
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(feldan->Remote(":STATUS?;:TRIG?;"), (Replies{"1;", "CONT;", "OK"}));
    // The test still counts its seconds.
    auto elapsed = [&] {
        const Replies r = feldan->Remote(":RX:RESULT?;");
        // The 9 is the length of "ETIM:CNT,", and atol stops at the first character after the
        // digits: "ETIM:CNT,12;" gives 12. A reply of another shape gives -1.
        return r.size() == 2 && r[0].rfind("ETIM:CNT,", 0) == 0 ? std::atol(r[0].c_str() + 9) : -1L;
    };
    const long first = elapsed();
    EXPECT_TRUE(Eventually([&] { return elapsed() > first; }));

    ASSERT_EQ(feldan->Remote(":STOP;"), kOk);
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"good.cfg\";"), kOk);
    // Moves the trigger away from what the configuration load just set, so the 20 minutes read at
    // the end must come from the result set.
    EXPECT_EQ(feldan->Remote(":TRIG CONT;"), kOk);
    EXPECT_EQ(feldan->Remote(":RX:RESULT:LOAD \"run1\";"), kOk);
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (Replies{"TIMED,0/0:20:0;", "OK"}));
}

// A result set saved while error injection and alarm generation ran, both
// stopped since, is loaded to be looked at: it brings its results and
// settings back with both stopped, their type, flow and rate as saved, and
// nothing of theirs goes onto the line. A configuration saved the same way
// brings back all it holds, the run switches with it.
TEST_F(FeldanFiles, AResultSetComesBackWithWhatTransmitsStopped)
{
    Start();
    const std::string runs = ":TX:ERROR?;:TX:ALARM?;";
    const std::string settings =
        ":TX:ERROR:MODE?;:TX:ERROR:FLOW?;:TX:ERROR:RATE?;:TX:ALARM:MODE?;:TX:ALARM:PDH:TYPE?;:TX:ALARM:FLOW?;";
    const Replies saved = {"PATT;", "RATE;", "1E-4;", "PDH;", "2M:AIS;", "CONT;", "OK"};
    ASSERT_EQ(mkdir(Path("old").c_str(), 0755), 0);
    ASSERT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:ERROR:MODE PATT;:TX:ERROR:FLOW RATE;"
                             ":TX:ERROR:RATE 1E-4;:TX:ALARM:MODE PDH;:TX:ALARM:PDH:TYPE 2M:AIS;:TX:ALARM:FLOW CONT;"),
              kOk);
    ASSERT_EQ(feldan->Remote(":TX:ERROR START;:TX:ALARM START;"), kOk);
    ASSERT_EQ(feldan->Remote(runs), (Replies{"TRUE;", "TRUE;", "OK"}));
    ASSERT_EQ(feldan->Remote(":RX:RESULT:SAVE \"old\";:CONFIG:SAVE \"old.cfg\";"), kOk);
    // Makes sure both files really hold the two switches as on. Otherwise finding them stopped
    // after the load would prove nothing.
    for (const char* name : {"old/setup", "old.cfg"}) {
        const std::string text = ReadBytes(Path(name));
        for (const char* line : {"BoolParam TX:ERROR V C 1\n", "BoolParam TX:ALARM V C 1\n"})
            ASSERT_NE(text.find(line), std::string::npos) << name << " saved running: " << line << text;
    }
    // Rate and flow are changed as well as stopped, so the load has something to bring back; the
    // check two lines down confirms that the settings now differ from the saved ones.
    ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;:TX:ALARM STOP;:TX:ERROR:RATE 1E-6;:TX:ALARM:FLOW CNT;"), kOk);
    ASSERT_EQ(feldan->Remote(runs), (Replies{"FALSE;", "FALSE;", "OK"}));
    ASSERT_NE(feldan->Remote(settings), saved);

    EXPECT_EQ(feldan->Remote(":RX:RESULT:LOAD \"old\";"), kOk);
    EXPECT_EQ(feldan->Remote(runs), (Replies{"FALSE;", "FALSE;", "OK"}));
    EXPECT_EQ(feldan->Remote(settings), saved);
    // The module's error generator 1 is not in rate mode and the pattern's
    // error insertion (transmit 0xD02 bit 2) is off.
    EXPECT_NE(feldan->Control("errgen 0 1").find(" rate=0 "), std::string::npos) << feldan->Control("errgen 0 1");
    EXPECT_EQ(feldan->Control("written 0x0D02"), "ok 0x00\n");

    // Started by the user, the injection goes out as the set holds it.
    ASSERT_EQ(feldan->Remote(":TX:ERROR START;"), kOk);
    EXPECT_TRUE(Eventually([&] { return feldan->Control("errgen 0 1").find(" rate=1 ") != std::string::npos; }))
        << feldan->Control("errgen 0 1");
    // Bit 2 set alone reads as 0x04. The module takes the setting some time after the command is
    // answered, so both checks are retried.
    EXPECT_TRUE(Eventually([&] { return feldan->Control("written 0x0D02") == "ok 0x04\n"; }))
        << feldan->Control("written 0x0D02");
    ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;"), kOk);

    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"old.cfg\";"), kOk);
    EXPECT_EQ(feldan->Remote(runs), (Replies{"TRUE;", "TRUE;", "OK"}));
    EXPECT_EQ(feldan->Remote(settings), saved);
}

TEST_F(FeldanFiles, TheCalibrationAndRecordingsFoldersAreNoTarget)
{
    Start();
    const std::string calibration = ReadBytes(Path("dac.conf/SN1_port1"));
    // ReadBytes gives an empty string for a missing file, and two empty strings would compare
    // equal later. The size check makes sure there is real content to compare.
    ASSERT_EQ(calibration.size(), 512u);
    // The recording folder has to exist, so that a refusal cannot be put down to a missing path.
    ASSERT_EQ(mkdir(Path("mtie-results").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path("mtie-results/rec1").c_str(), 0755), 0);

    const struct {
        const char* line;
        const char* reply;
    } refused[] = {
        {":CONFIG:SAVE \"dac.conf/SN1_port1\";",
         "Config save \"dac.conf/SN1_port1\" refused: in the engine's own folder dac.conf"},
        {":CONFIG:LOAD \"dac.conf/SN1_port1\";",
         "Config load \"dac.conf/SN1_port1\" refused: in the engine's own folder dac.conf"},
        {":CONFIG:SAVE \"dac.conf/new.cfg\";",
         "Config save \"dac.conf/new.cfg\" refused: in the engine's own folder dac.conf"},
        {":CONFIG:SAVE \"mtie-results/rec1/setup\";",
         "Config save \"mtie-results/rec1/setup\" refused: in the engine's own folder mtie-results"},
        {":RX:RESULT:SAVE \"dac.conf\";", "Result save \"dac.conf\" refused: in the engine's own folder dac.conf"},
        {":RX:RESULT:LOAD \"dac.conf\";", "Result load \"dac.conf\" refused: in the engine's own folder dac.conf"},
        {":RX:RESULT:SAVE \"mtie-results/rec1\";",
         "Result save \"mtie-results/rec1\" refused: in the engine's own folder mtie-results"},
    };
    for (const auto& r : refused)
        ExpectRefused(r.line, r.reply);
    EXPECT_EQ(ReadBytes(Path("dac.conf/SN1_port1")), calibration);
    // The exact listing shows that the refused new.cfg was not created, nor a setup or result file
    // for the refused result set.
    EXPECT_EQ(Entries(Path("dac.conf")), std::set<std::string>{"SN1_port1"});
    EXPECT_TRUE(Entries(Path("mtie-results/rec1")).empty());
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

TEST_F(FeldanFiles, LinksPlantedAtTheTemporaryNamesRedirectNothing)
{
    Start();
    // The link targets lie in a second temporary directory, outside the one feldan works in. Hard
    // links need both directories on the same file system.
    CTempDir outside;
    WriteFile(outside.Path() + "/victim", "victim\n");
    WriteFile(outside.Path() + "/target", "target\n");
    ASSERT_EQ(mkdir(Path("run1").c_str(), 0755), 0);
    // A hard link and a symbolic link to files outside at the names a save
    // used to write first.
    ASSERT_EQ(link((outside.Path() + "/victim").c_str(), Path("now.cfg.tmp").c_str()), 0);
    ASSERT_EQ(symlink((outside.Path() + "/target").c_str(), Path("other.cfg.tmp").c_str()), 0);
    ASSERT_EQ(link((outside.Path() + "/victim").c_str(), Path("run1/result.tmp").c_str()), 0);
    ASSERT_EQ(symlink((outside.Path() + "/target").c_str(), Path("run1/setup.tmp").c_str()), 0);

    // The first round creates the files and the second replaces existing ones, which may take a
    // different path.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(feldan->Remote(":CONFIG:SAVE \"now.cfg\";"), kOk);
        EXPECT_EQ(feldan->Remote(":CONFIG:SAVE \"other.cfg\";"), kOk);
        EXPECT_EQ(feldan->Remote(":RX:RESULT:SAVE \"run1\";"), kOk);
    }
    // A hard link shares its content with the victim, and opening a symbolic link for writing
    // opens its target, so a save that wrote through either name would change these texts.
    EXPECT_EQ(ReadBytes(outside.Path() + "/victim"), "victim\n");
    EXPECT_EQ(ReadBytes(outside.Path() + "/target"), "target\n");
    // The result file has other start and end lines and is left out here; the result load below
    // covers it.
    for (const char* name : {"now.cfg", "other.cfg", "run1/setup"}) {
        const std::string text = ReadBytes(Path(name));
        EXPECT_EQ(text.rfind("OrsaConfig Start2\n", 0), 0u) << name;
        EXPECT_NE(text.find("OrsaConfig End\n"), std::string::npos) << name;
    }
    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"now.cfg\";"), kOk);
    EXPECT_EQ(feldan->Remote(":RX:RESULT:LOAD \"run1\";"), kOk);
}

// True once every thread of the process is stopped (a snapshot of its files
// is then what a kill at that moment would leave).
bool AllStopped(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    bool any = false;
    for (const std::string& task : Entries(tasks)) {
        const std::string stat = ReadBytes(tasks + "/" + task + "/stat");
        // The stat line reads like "812 (feldan) T 1", with the state two characters after the
        // closing bracket. The name may itself hold brackets or spaces, so the last bracket is
        // searched for.
        const size_t close = stat.rfind(')');
        // A thread that ended between the listing and the read gives an empty text and is skipped.
        if (close == std::string::npos || close + 2 >= stat.size())
            continue;
        const char state = stat[close + 2];
        if (state != 'T' && state != 't')
            return false;
        any = true;
    }
    // False when no thread could be read, so a process that is gone does not count as stopped.
    return any;
}

// Runs its action once: at Now, or at the end of the scope.
class CJoinAtEnd {
public:
    explicit CJoinAtEnd(std::function<void()> action) : m_action(std::move(action)) {}
    // A failed ASSERT returns from the test early, and the destructor still runs the action then.
    ~CJoinAtEnd() { Now(); }
    CJoinAtEnd(const CJoinAtEnd&) = delete;
    CJoinAtEnd& operator=(const CJoinAtEnd&) = delete;
    void Now()
    {
        if (m_action)
            m_action();
        // Clearing the action makes a second call do nothing, so the destructor is harmless after
        // Now.
        m_action = nullptr;
    }

private:
    std::function<void()> m_action;
};

bool WaitStopped(pid_t pid)
{
    // SIGSTOP takes effect some time after it is sent, so the threads are polled until they have
    // stopped, for at most 20 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!AllStopped(pid)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

bool Framed(const std::string& text, const std::string& start, const std::string& end)
{
    // The size test comes first: it keeps the subtraction from wrapping below zero and the two
    // lines from overlapping. With the configuration's lines of 18 and 15 characters, a text under
    // 33 fails, an empty one included.
    return text.size() >= start.size() + end.size() && text.compare(0, start.size(), start) == 0 &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(FeldanFiles, AResultSetIsNeverHalfSavedAndAKilledSaveLeavesNothingBehind)
{
    Start();
    ASSERT_EQ(mkdir(Path("run1").c_str(), 0755), 0);
    ASSERT_EQ(feldan->Remote(":RX:RESULT:SAVE \"run1\";"), kOk);

    // Saves one after another while the process is stopped at random moments:
    // each time both files are whole and the result was written after the
    // setup, so both come from the same save.
    std::atomic<bool> saving{true};
    std::atomic<int> saves{0};
    // While this thread runs, it alone sends remote commands; the test's thread uses just signals
    // and the process id. The loop also ends at the first reply that is not OK, as after the kill
    // below.
    std::thread client([&] {
        while (saving && feldan->Remote(":RX:RESULT:SAVE \"run1\";") == kOk)
            ++saves;
    });
    // However the test ends, feldan runs on and the client is joined before
    // anything goes.
    CJoinAtEnd joinClient([&] {
        // The order matters: the flag is cleared so that no further save begins, then the process
        // is continued so that a save in progress can be answered, and then the client is joined.
        // Joining while feldan is stopped could wait on a reply that does not come.
        saving = false;
        feldan->Signal(SIGCONT);
        if (client.joinable())
            client.join();
    });
    // The fixed seed repeats the same pauses of 0 to 4000 microseconds, though where they hit a
    // save still varies from run to run.
    std::mt19937 random(43);
    std::uniform_int_distribution<int> pause(0, 4000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int samples = 0;
    // Goes on until there are at least 150 samples and 50 finished saves, or 60 seconds have
    // passed. The two checks after the loop tell which way it ended.
    while ((samples < 150 || saves < 50) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        const pid_t pid = feldan->Pid();
        ASSERT_GT(pid, 0);
        feldan->Signal(SIGSTOP);
        ASSERT_TRUE(WaitStopped(pid));
        ++samples;
        const std::string setup = ReadBytes(Path("run1/setup"));
        const std::string result = ReadBytes(Path("run1/result"));
        struct stat setupStat;
        struct stat resultStat;
        const bool both =
            stat(Path("run1/setup").c_str(), &setupStat) == 0 && stat(Path("run1/result").c_str(), &resultStat) == 0;
        // Everything is read by now, so feldan can go on before the samples are judged.
        feldan->Signal(SIGCONT);
        // An ASSERT, because the times compared below are filled in only if both stat calls
        // succeeded.
        ASSERT_TRUE(both) << samples;
        EXPECT_TRUE(Framed(setup, "OrsaConfig Start2\n", "OrsaConfig End\n")) << samples;
        EXPECT_TRUE(Framed(result, "OrsaResult Start\n", "OrsaResult End\n")) << samples;
        const auto written = [](const struct stat& st) {
            // Both files of one save can fall in the same second, so the nanoseconds are needed to
            // see their order.
            return std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
        };
        // A setup from save 8 beside a result from save 7 would be newer than it and fail here.
        // Equal times pass, since file times may be too coarse to separate the two writes.
        ASSERT_GE(written(resultStat), written(setupStat)) << "a setup newer than its results, sample " << samples;
    }
    EXPECT_GE(samples, 150);
    EXPECT_GE(saves, 50);

    // Killed while saving: the next save of the name leaves the set alone.
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    feldan->Signal(SIGKILL);
    // The client still uses the feldan object, so it has to be joined before that object is
    // replaced.
    joinClient.Now();
    EXPECT_NE(feldan->WaitExit(), -1);
    // The new process works in the same directory and so meets whatever the killed one left there.
    feldan.reset(new CFeldan(temp.Path()));
    Start();
    EXPECT_EQ(feldan->Remote(":RX:RESULT:LOAD \"run1\";"), kOk);
    EXPECT_EQ(feldan->Remote(":RX:RESULT:SAVE \"run1\";"), kOk);
    // Exact listings, so a leftover temporary file in either folder would fail the test.
    EXPECT_EQ(Entries(temp.Path()), (std::set<std::string>{"dac.conf", "run1"}));
    EXPECT_EQ(Entries(Path("run1")), (std::set<std::string>{"setup", "result"}));
}

TEST_F(FeldanFiles, WhatItMakesHasItsOwnModeWhateverTheUmask)
{
    struct CUmask {
        explicit CUmask(mode_t mask) : saved(umask(mask)) {}
        ~CUmask() { umask(saved); }
        mode_t saved;
    };
    {
        // A child process inherits the umask, so it is cleared just around the start and put back
        // at the end of the scope. With a mask of 0 nothing trims the requested modes, and 0644
        // must then be feldan's own choice.
        CUmask open(0);
        Start();
    }
    // Made as 0700 on purpose: the save is expected to leave the folder at 0755.
    ASSERT_EQ(mkdir(Path("run1").c_str(), 0700), 0);
    EXPECT_EQ(feldan->Remote(":CONFIG:SAVE \"now.cfg\";"), kOk);
    EXPECT_EQ(feldan->Remote(":RX:RESULT:SAVE \"run1\";"), kOk);
    EXPECT_EQ(ModeOf(Path("dac.conf/SN1_port1")), 0644u);
    EXPECT_EQ(ModeOf(Path("now.cfg")), 0644u);
    EXPECT_EQ(ModeOf(Path("run1")), 0755u);
    EXPECT_EQ(ModeOf(Path("run1/setup")), 0644u);
    EXPECT_EQ(ModeOf(Path("run1/result")), 0644u);
}

TEST_F(FeldanFiles, NamesWithAQuoteOrAControlCharacterAreRefused)
{
    Start();
    const std::string why = " refused: name holds a double quote, a backslash or a control character";
    // The language has no escapes: the name arrives as q\ and the rest of the line is dropped.
    ExpectRefused(":CONFIG:SAVE \"q\\\"uote.cfg\";", "Config save \"q\\\"" + why);
    // The compiler turns these escapes into a real tab, bell and 0x01 byte, so the control
    // characters themselves are sent, and the reply is expected to repeat them unchanged.
    ExpectRefused(":CONFIG:SAVE \"tab\there.cfg\";", "Config save \"tab\there.cfg\"" + why);
    ExpectRefused(":CONFIG:LOAD \"bell\a.cfg\";", "Config load \"bell\a.cfg\"" + why);
    ExpectRefused(":RX:RESULT:SAVE \"run\x01\";", "Result save \"run\x01\"" + why);
    // The listing holds just the folder that was there from the start, so no refused save left a
    // file or folder behind.
    EXPECT_EQ(Entries(temp.Path()), std::set<std::string>{"dac.conf"});
}

TEST_F(FeldanFiles, StartDateThatCannotBeConvertedKeepsTheStartTimeAndTheLineGoesOn)
{
    Start();
    ASSERT_EQ(feldan->Remote(":TRIG AUTO,2030/6/1/12:0:0,10,SEC;"), kOk);
    ASSERT_EQ(feldan->Remote(":TRIG?;"), (Replies{"AUTO,2030/6/1/12:0:0,TIMED,0/0:0:10;", "OK"}));
    // Leaves the AUTO mode, so that finding it again at the end shows that the line with the bad
    // date set it.
    ASSERT_EQ(feldan->Remote(":TRIG CONT;"), kOk);
    // Past the 32-bit seconds: the mode and the run time are taken, the
    // start time stays, and the rest of the line runs.
    EXPECT_EQ(feldan->Remote(":TRIG AUTO,2200/1/1/0:0:0,20,SEC;:VER?;"), (Replies{"X86 Debug;", "OK"}));
    // The run time went from 10 to 20 seconds while the date is still the one from 2030. The year
    // 2200 lies past 32-bit seconds whether signed, which end in 2038, or unsigned, which end in
    // 2106.
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (Replies{"AUTO,2030/6/1/12:0:0,TIMED,0/0:0:20;", "OK"}));
}

}  // namespace
